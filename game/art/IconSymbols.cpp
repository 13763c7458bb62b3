#include <cmath>
#include <numbers>

#include "game/art/IconRecipe.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using namespace icon;

constexpr float kPi = std::numbers::pi_v<float>;
const Vector2 kCentre{0.5f, 0.5f};
const Color kWhite = Color::White();
const Color kGold = Color::FromBytes(255, 200, 40);
const Color kDeepGold = Color::FromBytes(205, 135, 20);
const Color kShadow = Color::FromBytes(0, 0, 0, 70);

void Coin(IconCell& cell) {
    cell.Fill(Circle({0.5f, 0.47f}, 0.42f), kShadow);
    cell.Fill(Circle(kCentre, 0.42f), kDeepGold);
    cell.Fill(Circle(kCentre, 0.34f), kGold);
    cell.Fill(Ring(kCentre, 0.27f, 0.012f), kDeepGold);
    cell.Fill(Star(kCentre, 0.2f, 0.09f), kDeepGold);
    cell.Fill(Intersect(Circle(kCentre, 0.34f), Circle({0.38f, 0.64f}, 0.16f)), Color::FromBytes(255, 240, 170, 120));
}

void FilledStar(IconCell& cell) {
    cell.Fill(Grow(Star({0.5f, 0.47f}, 0.44f, 0.2f), 0.02f), kShadow);
    cell.Fill(Grow(Star(kCentre, 0.44f, 0.2f), 0.02f), kDeepGold);
    cell.Fill(Star(kCentre, 0.4f, 0.18f), kGold);
    cell.Fill(Intersect(Star(kCentre, 0.4f, 0.18f), Box({0.3f, 0.75f}, {0.3f, 0.25f})),
              Color::FromBytes(255, 240, 160, 90));
}

void EmptyStar(IconCell& cell) {
    cell.Fill(Grow(Star(kCentre, 0.44f, 0.2f), 0.02f), Color::FromBytes(60, 60, 70, 200));
    cell.Fill(Outline(Star(kCentre, 0.42f, 0.19f), 0.025f), kWhite);
}

void Infinity(IconCell& cell) {
    cell.Fill(Union({Ring({0.33f, 0.5f}, 0.17f, 0.045f), Ring({0.67f, 0.5f}, 0.17f, 0.045f)}), kWhite);
}

void Clock(IconCell& cell) {
    cell.Fill(Ring(kCentre, 0.38f, 0.05f), kWhite);
    cell.Fill(Capsule(kCentre, {0.5f, 0.76f}, 0.035f), kWhite);
    cell.Fill(Capsule(kCentre, {0.69f, 0.42f}, 0.035f), kWhite);
    cell.Fill(Capsule({0.44f, 0.93f}, {0.56f, 0.93f}, 0.035f), kWhite);
}

void Lock(IconCell& cell) {
    const IconShape shackle = Intersect(Ring({0.5f, 0.58f}, 0.19f, 0.055f), Box({0.5f, 0.8f}, {0.3f, 0.22f}));
    const IconShape legs = Union({Box({0.31f, 0.52f}, {0.055f, 0.08f}), Box({0.69f, 0.52f}, {0.055f, 0.08f})});
    const IconShape body = Box({0.5f, 0.32f}, {0.3f, 0.22f}, 0.05f);
    const IconShape keyhole = Union({Circle({0.5f, 0.36f}, 0.06f), Box({0.5f, 0.26f}, {0.025f, 0.08f})});
    cell.Fill(Union({shackle, legs}), Color::FromBytes(200, 205, 215));
    cell.Fill(Subtract(body, keyhole), kGold);
}

void Heart(IconCell& cell) {
    const IconShape heart = Union({Circle({0.35f, 0.6f}, 0.19f), Circle({0.65f, 0.6f}, 0.19f),
                                   Polygon({{0.18f, 0.55f}, {0.5f, 0.14f}, {0.82f, 0.55f}, {0.5f, 0.62f}})});
    cell.Fill(heart, Color::FromBytes(230, 40, 60));
    cell.Fill(Intersect(heart, Circle({0.33f, 0.66f}, 0.08f)), Color::FromBytes(255, 160, 170, 150));
}

void Gift(IconCell& cell) {
    const Color red = Color::FromBytes(225, 45, 60);
    const Color ribbon = Color::FromBytes(255, 215, 60);
    cell.Fill(Box({0.5f, 0.32f}, {0.32f, 0.22f}, 0.02f), red);
    cell.Fill(Box({0.5f, 0.6f}, {0.37f, 0.08f}, 0.02f), Color::FromBytes(245, 70, 80));
    cell.Fill(Box({0.5f, 0.4f}, {0.06f, 0.3f}), ribbon);
    cell.Fill(Union({Rotate(Ring({0.37f, 0.78f}, 0.09f, 0.035f), {0.37f, 0.78f}, 0.3f),
                     Rotate(Ring({0.63f, 0.78f}, 0.09f, 0.035f), {0.63f, 0.78f}, -0.3f)}),
              ribbon);
}

void Video(IconCell& cell) {
    const IconShape screen = Box({0.44f, 0.5f}, {0.3f, 0.22f}, 0.06f);
    const IconShape lens = Polygon({{0.74f, 0.5f}, {0.92f, 0.68f}, {0.92f, 0.32f}});
    const IconShape play = Polygon({{0.36f, 0.62f}, {0.36f, 0.38f}, {0.56f, 0.5f}});
    cell.Fill(Subtract(Union({screen, lens}), play), kWhite);
}

void Ammo(IconCell& cell) {
    const IconShape tip = Union({Circle({0.5f, 0.66f}, 0.1f), Polygon({{0.4f, 0.66f}, {0.5f, 0.9f}, {0.6f, 0.66f}})});
    cell.Fill(Intersect(tip, Box({0.5f, 0.75f}, {0.1f, 0.17f})), Color::FromBytes(205, 120, 70));
    cell.Fill(Box({0.5f, 0.38f}, {0.11f, 0.25f}, 0.01f), Color::FromBytes(230, 180, 60));
    cell.Fill(Box({0.5f, 0.12f}, {0.125f, 0.025f}), Color::FromBytes(200, 150, 40));
    cell.Fill(Box({0.44f, 0.4f}, {0.025f, 0.2f}), Color::FromBytes(255, 225, 140, 160));
}

void Crosshair(IconCell& cell) {
    const IconShape ticks = Union({Box({0.5f, 0.14f}, {0.025f, 0.1f}), Box({0.5f, 0.86f}, {0.025f, 0.1f}),
                                   Box({0.14f, 0.5f}, {0.1f, 0.025f}), Box({0.86f, 0.5f}, {0.1f, 0.025f})});
    cell.Fill(Union({Ring(kCentre, 0.3f, 0.03f), ticks, Circle(kCentre, 0.04f)}), kWhite);
}

// The gun's aim pictures: white strokes, which the crosshair's tint colours, each inside a dark rim, which no tint
// lightens, so the mark reads on white cloud and on a dark wall alike. Every one leaves the middle open, so a small
// far target stays in sight under it.
constexpr float kAimRim = 0.035f;
const Color kAimRimColour = Color::FromBytes(0, 0, 0, 200);

void PaintAim(IconCell& cell, const IconShape& strokes) {
    cell.Fill(Grow(strokes, kAimRim), kAimRimColour);
    cell.Fill(strokes, kWhite);
}

// Four ticks pointing in at the open middle.
IconShape Ticks(float inner, float outer, float halfWidth) {
    const float middle = (inner + outer) * 0.5f;
    const float half = (outer - inner) * 0.5f;
    return Union({Box({0.5f, 0.5f - middle}, {halfWidth, half}), Box({0.5f, 0.5f + middle}, {halfWidth, half}),
                  Box({0.5f - middle, 0.5f}, {half, halfWidth}), Box({0.5f + middle, 0.5f}, {half, halfWidth})});
}

// Handguns: a ring with short ticks inside it.
void AimRing(IconCell& cell) { PaintAim(cell, Union({Ring(kCentre, 0.36f, 0.025f), Ticks(0.22f, 0.33f, 0.025f)})); }

// Rifles and machine guns: a cross of four bars with a wide gap.
void AimCross(IconCell& cell) { PaintAim(cell, Ticks(0.22f, 0.46f, 0.028f)); }

// The shotgun: a wide circle of four arcs, the spread of its shot.
void AimWide(IconCell& cell) {
    const IconShape gaps = Union({Box(kCentre, {0.5f, 0.06f}), Box(kCentre, {0.06f, 0.5f})});
    PaintAim(cell, Subtract(Ring(kCentre, 0.4f, 0.03f), gaps));
}

// The sniper: long fine bars and corner brackets round a small open square.
void AimFine(IconCell& cell) {
    const IconShape corner = Union({Box({0.3f, 0.36f}, {0.02f, 0.06f}), Box({0.36f, 0.3f}, {0.06f, 0.02f})});
    std::vector<IconShape> corners;
    for (int i = 0; i < 4; ++i) {
        corners.push_back(Rotate(corner, kCentre, kPi * 0.5f * static_cast<float>(i)));
    }
    corners.push_back(Ticks(0.2f, 0.47f, 0.016f));
    PaintAim(cell, Union(std::move(corners)));
}

// The rim of a scope's view: black all round a clear lens with a soft dark edge; stretched over the middle of
// the screen, with black beside it.
void ScopeLens(IconCell& cell) {
    const Color black = Color::FromBytes(0, 0, 0);
    cell.Fill(Subtract(Box(kCentre, {0.5f, 0.5f}), Circle(kCentre, 0.47f)), black);
    cell.Fill(Ring(kCentre, 0.46f, 0.02f), Color::FromBytes(0, 0, 0, 150));
    cell.Fill(Ring(kCentre, 0.43f, 0.02f), Color::FromBytes(0, 0, 0, 60));
}

void Tick(IconCell& cell) {
    const IconShape mark =
        Union({Capsule({0.2f, 0.52f}, {0.42f, 0.28f}, 0.07f), Capsule({0.42f, 0.28f}, {0.82f, 0.74f}, 0.07f)});
    cell.Fill(mark, Color::FromBytes(70, 210, 90));
}

void Cross(IconCell& cell) {
    const IconShape mark =
        Union({Capsule({0.25f, 0.25f}, {0.75f, 0.75f}, 0.07f), Capsule({0.25f, 0.75f}, {0.75f, 0.25f}, 0.07f)});
    cell.Fill(mark, Color::FromBytes(235, 60, 60));
}

void Arrow(IconCell& cell) {
    cell.Fill(Union({Box({0.4f, 0.5f}, {0.25f, 0.08f}), Polygon({{0.55f, 0.78f}, {0.9f, 0.5f}, {0.55f, 0.22f}})}),
              kWhite);
}

// The tutorial's pointers: a short shaft and a wide head, pointing at the control to press next.
IconShape Pointer(float turn) {
    return Rotate(Union({Box({0.5f, 0.7f}, {0.11f, 0.22f}), Polygon({{0.14f, 0.5f}, {0.86f, 0.5f}, {0.5f, 0.08f}})}),
                  kCentre, turn);
}

void PointDown(IconCell& cell) { cell.Fill(Pointer(0.0f), kWhite); }
void PointUp(IconCell& cell) { cell.Fill(Pointer(kPi), kWhite); }
void PointLeft(IconCell& cell) { cell.Fill(Pointer(-kPi / 2.0f), kWhite); }
void PointRight(IconCell& cell) { cell.Fill(Pointer(kPi / 2.0f), kWhite); }

// A plain ring: the selection round a pressed level, filled as it loads.
void SelectionRing(IconCell& cell) { cell.Fill(Ring(kCentre, 0.435f, 0.035f), kWhite); }

// A map pin pointing down at the level to play next.
void Pin(IconCell& cell) {
    const IconShape head = Circle({0.5f, 0.64f}, 0.26f);
    const IconShape point = Polygon({{0.27f, 0.55f}, {0.73f, 0.55f}, {0.5f, 0.06f}});
    cell.Fill(Subtract(Union({head, point}), Circle({0.5f, 0.64f}, 0.1f)), kWhite);
}

void Gear(IconCell& cell) {
    std::vector<IconShape> parts{Circle(kCentre, 0.3f)};
    for (int i = 0; i < 8; ++i) {
        parts.push_back(Rotate(Box({0.5f, 0.82f}, {0.075f, 0.1f}, 0.02f), kCentre, kPi * static_cast<float>(i) / 4.0f));
    }
    cell.Fill(Subtract(Union(std::move(parts)), Circle(kCentre, 0.12f)), kWhite);
}

void Home(IconCell& cell) {
    const IconShape roof = Polygon({{0.1f, 0.5f}, {0.5f, 0.88f}, {0.9f, 0.5f}});
    const IconShape walls = Box({0.5f, 0.32f}, {0.28f, 0.22f});
    const IconShape door = Box({0.5f, 0.2f}, {0.08f, 0.11f});
    cell.Fill(Subtract(Union({roof, walls}), door), kWhite);
}

void Pause(IconCell& cell) {
    cell.Fill(Union({Box({0.35f, 0.5f}, {0.09f, 0.32f}, 0.04f), Box({0.65f, 0.5f}, {0.09f, 0.32f}, 0.04f)}), kWhite);
}

// A circular arrow: play the level again.
void Retry(IconCell& cell) {
    const IconShape arc =
        Subtract(Ring(kCentre, 0.3f, 0.065f), Polygon({{0.5f, 0.5f}, {0.95f, 0.95f}, {0.95f, 0.45f}}));
    const IconShape head = Polygon({{0.6f, 0.93f}, {0.9f, 0.79f}, {0.64f, 0.6f}});
    cell.Fill(Union({arc, head}), kWhite);
}

// A plain white disc filling the cell: flashes, dots, and cut into quarters the corners of rounded cards.
void Disc(IconCell& cell) { cell.Fill(Circle(kCentre, 0.5f), kWhite); }

// A person with raised hands, the figure the player must spare.
void Hostage(IconCell& cell) {
    const Color shirt = Color::FromBytes(90, 160, 230);
    const Color skin = Color::FromBytes(240, 200, 160);
    cell.Fill(Capsule({0.3f, 0.52f}, {0.2f, 0.86f}, 0.05f), skin);
    cell.Fill(Capsule({0.7f, 0.52f}, {0.8f, 0.86f}, 0.05f), skin);
    cell.Fill(Box({0.5f, 0.34f}, {0.19f, 0.24f}, 0.08f), shirt);
    cell.Fill(Circle({0.5f, 0.72f}, 0.12f), skin);
    cell.Fill(Box({0.5f, 0.08f}, {0.14f, 0.06f}, 0.02f), Color::FromBytes(60, 70, 90));
}

}  // namespace

const std::vector<IconRecipe>& IconSymbolRecipes() {
    static const std::vector<IconRecipe> recipes{
        {"coin", Coin},
        {"star", FilledStar},
        {"star_empty", EmptyStar},
        {"infinity", Infinity},
        {"time", Clock},
        {"lock", Lock},
        {"heart", Heart},
        {"gift", Gift},
        {"video", Video},
        {"ammo", Ammo},
        {"crosshair", Crosshair},
        {"tick", Tick},
        {"cross", Cross},
        {"arrow", Arrow},
        {"settings", Gear},
        {"home", Home},
        {"pause", Pause},
        {"disc", Disc},
        {"hostage", Hostage},
        {"retry", Retry},
        {"scope_lens", ScopeLens},
        {"aim_ring", AimRing},
        {"aim_cross", AimCross},
        {"aim_wide", AimWide},
        {"aim_fine", AimFine},
        {"pin", Pin},
        {"ring", SelectionRing},
        {"point_down", PointDown},
        {"point_up", PointUp},
        {"point_left", PointLeft},
        {"point_right", PointRight},
    };
    return recipes;
}

}  // namespace game

/*
 * Paints eight round avatar icons and lists them by name for the icon sheet. Positions are
 * fractions of a square cell with y pointing up, so one recipe works at any cell size. Each
 * painter starts with Tile, then adds shapes from back to front, since every Fill goes over what
 * is already there; moving a line changes what hides what. Tile, Eyes and Smile hold the pieces
 * that several faces can share.
 */
#include "game/art/IconRecipe.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using namespace icon;

const Vector2 kAvatarCentre{0.5f, 0.5f};
const Color kInk = Color::FromBytes(30, 30, 40);
const Color kAvatarWhite = Color::White();

// Every avatar sits on a round tile of its own colour, so eight of them read apart at a glance.
void Tile(IconCell& cell, Color rim, Color face) {
    // The shadow goes first and sits 0.03 lower, so the rim covers all but a thin crescent at the
    // bottom. It reaches exactly y = 0, the cell's lower edge.
    cell.Fill(Circle({0.5f, 0.47f}, 0.47f), Color::FromBytes(0, 0, 0, 70));
    cell.Fill(Circle(kAvatarCentre, 0.47f), rim);
    // The smaller face leaves 0.05 of the rim colour showing around it.
    cell.Fill(Circle(kAvatarCentre, 0.42f), face);
}

// `spread` is the distance of each eye from the middle, x = 0.5. Both glints shift up and to the
// right, not mirrored, so the eyes look lit from one side. A glint's far edge is about 0.85 of the
// radius from the eye's centre, so it stays within the ink.
void Eyes(IconCell& cell, float y, float spread, float radius) {
    cell.Fill(Circle({0.5f - spread, y}, radius), kInk);
    cell.Fill(Circle({0.5f + spread, y}, radius), kInk);
    cell.Fill(Circle({0.5f - spread + radius * 0.35f, y + radius * 0.35f}, radius * 0.35f), kAvatarWhite);
    cell.Fill(Circle({0.5f + spread + radius * 0.35f, y + radius * 0.35f}, radius * 0.35f), kAvatarWhite);
}

// The box is centred one radius below the ring's centre, so the intersection keeps just the lower
// arc. `centre` is the middle of that circle, and the mouth itself appears about one radius
// beneath it.
void Smile(IconCell& cell, Vector2 centre, float radius, Color color) {
    cell.Fill(Intersect(Ring(centre, radius, 0.02f), Box({centre.x, centre.y - radius}, {radius, radius * 0.7f})),
              color);
}

// The hat is painted after the head to cover its top, which reaches 0.42 + 0.22 = 0.64. The red
// band comes last because it lies over the crown.
void Cowboy(IconCell& cell) {
    Tile(cell, Color::FromBytes(150, 90, 40), Color::FromBytes(90, 170, 220));
    cell.Fill(Circle({0.5f, 0.42f}, 0.22f), Color::FromBytes(240, 190, 150));
    Eyes(cell, 0.45f, 0.08f, 0.03f);
    Smile(cell, {0.5f, 0.38f}, 0.08f, kInk);
    const Color hat = Color::FromBytes(120, 70, 30);
    cell.Fill(Box({0.5f, 0.62f}, {0.34f, 0.035f}, 0.03f), hat);
    cell.Fill(Box({0.5f, 0.72f}, {0.16f, 0.1f}, 0.05f), hat);
    cell.Fill(Box({0.5f, 0.665f}, {0.16f, 0.02f}), Color::FromBytes(200, 50, 50));
}

// The white muzzle shares the chin point (0.5, 0.2) with the orange face, and the nose goes on
// last, just above that point.
void Fox(IconCell& cell) {
    Tile(cell, Color::FromBytes(60, 110, 60), Color::FromBytes(140, 210, 120));
    const Color fur = Color::FromBytes(235, 120, 40);
    cell.Fill(Polygon({{0.24f, 0.62f}, {0.3f, 0.86f}, {0.44f, 0.68f}}), fur);
    cell.Fill(Polygon({{0.56f, 0.68f}, {0.7f, 0.86f}, {0.76f, 0.62f}}), fur);
    cell.Fill(Polygon({{0.2f, 0.62f}, {0.8f, 0.62f}, {0.5f, 0.2f}}), fur);
    cell.Fill(Polygon({{0.3f, 0.46f}, {0.7f, 0.46f}, {0.5f, 0.2f}}), kAvatarWhite);
    Eyes(cell, 0.52f, 0.11f, 0.03f);
    cell.Fill(Circle({0.5f, 0.25f}, 0.04f), kInk);
}

void Bear(IconCell& cell) {
    Tile(cell, Color::FromBytes(90, 60, 130), Color::FromBytes(190, 160, 230));
    const Color fur = Color::FromBytes(130, 85, 50);
    cell.Fill(Circle({0.3f, 0.7f}, 0.09f), fur);
    cell.Fill(Circle({0.7f, 0.7f}, 0.09f), fur);
    cell.Fill(Circle({0.5f, 0.47f}, 0.25f), fur);
    cell.Fill(Circle({0.5f, 0.38f}, 0.1f), Color::FromBytes(215, 180, 140));
    cell.Fill(Circle({0.5f, 0.41f}, 0.035f), kInk);
    Eyes(cell, 0.52f, 0.09f, 0.03f);
}

// The face uses square eyes and a bar for a mouth in place of Eyes and Smile. The bulb follows the
// stem so that it caps its upper end.
void Robot(IconCell& cell) {
    Tile(cell, Color::FromBytes(40, 60, 90), Color::FromBytes(230, 200, 80));
    const Color metal = Color::FromBytes(180, 190, 205);
    cell.Fill(Capsule({0.5f, 0.7f}, {0.5f, 0.8f}, 0.02f), metal);
    cell.Fill(Circle({0.5f, 0.82f}, 0.04f), Color::FromBytes(230, 60, 60));
    cell.Fill(Box({0.5f, 0.46f}, {0.22f, 0.2f}, 0.05f), metal);
    cell.Fill(Box({0.4f, 0.52f}, {0.06f, 0.05f}, 0.02f), Color::FromBytes(60, 220, 255));
    cell.Fill(Box({0.6f, 0.52f}, {0.06f, 0.05f}, 0.02f), Color::FromBytes(60, 220, 255));
    cell.Fill(Box({0.5f, 0.36f}, {0.12f, 0.025f}, 0.01f), kInk);
}

// Large white discs need centred pupils, so Eyes is not used. The discs end 0.02 apart (0.49 and
// 0.51), and the beak's top at 0.42 stays just below them.
void Owl(IconCell& cell) {
    Tile(cell, Color::FromBytes(30, 50, 100), Color::FromBytes(70, 100, 170));
    const Color feathers = Color::FromBytes(160, 120, 80);
    cell.Fill(Polygon({{0.26f, 0.62f}, {0.3f, 0.8f}, {0.42f, 0.66f}}), feathers);
    cell.Fill(Polygon({{0.58f, 0.66f}, {0.7f, 0.8f}, {0.74f, 0.62f}}), feathers);
    cell.Fill(Box({0.5f, 0.45f}, {0.24f, 0.23f}, 0.2f), feathers);
    cell.Fill(Circle({0.4f, 0.52f}, 0.09f), kAvatarWhite);
    cell.Fill(Circle({0.6f, 0.52f}, 0.09f), kAvatarWhite);
    cell.Fill(Circle({0.4f, 0.52f}, 0.045f), kInk);
    cell.Fill(Circle({0.6f, 0.52f}, 0.045f), kInk);
    cell.Fill(Polygon({{0.46f, 0.42f}, {0.54f, 0.42f}, {0.5f, 0.33f}}), Color::FromBytes(250, 180, 40));
}

// Cranium and jaw share one colour, so where they overlap they read as a single shape. The dark
// sockets, nose and tooth gaps must follow both.
void Skull(IconCell& cell) {
    Tile(cell, Color::FromBytes(120, 20, 30), Color::FromBytes(40, 40, 50));
    const Color bone = Color::FromBytes(240, 235, 220);
    cell.Fill(Circle({0.5f, 0.53f}, 0.22f), bone);
    cell.Fill(Box({0.5f, 0.32f}, {0.12f, 0.07f}, 0.03f), bone);
    cell.Fill(Circle({0.42f, 0.52f}, 0.06f), kInk);
    cell.Fill(Circle({0.58f, 0.52f}, 0.06f), kInk);
    cell.Fill(Polygon({{0.47f, 0.4f}, {0.53f, 0.4f}, {0.5f, 0.45f}}), kInk);
    for (float x : {0.45f, 0.5f, 0.55f}) {
        cell.Fill(Box({x, 0.29f}, {0.008f, 0.035f}), kInk);
    }
}

void Sheriff(IconCell& cell) {
    Tile(cell, Color::FromBytes(110, 70, 20), Color::FromBytes(200, 60, 50));
    const Color gold = Color::FromBytes(255, 200, 40);
    // A dark star under a slightly smaller gold one makes an outline, 0.04 wide at the points. The
    // two discs below repeat the trick with 0.1 and 0.07.
    cell.Fill(Star(kAvatarCentre, 0.34f, 0.17f), Color::FromBytes(180, 120, 15));
    cell.Fill(Star(kAvatarCentre, 0.3f, 0.15f), gold);
    cell.Fill(Circle(kAvatarCentre, 0.1f), Color::FromBytes(180, 120, 15));
    cell.Fill(Circle(kAvatarCentre, 0.07f), gold);
}

void Target(IconCell& cell) {
    Tile(cell, Color::FromBytes(30, 90, 80), Color::FromBytes(240, 240, 235));
    const Color red = Color::FromBytes(220, 40, 40);
    cell.Fill(Ring(kAvatarCentre, 0.32f, 0.05f), red);
    cell.Fill(Ring(kAvatarCentre, 0.18f, 0.05f), red);
    cell.Fill(Circle(kAvatarCentre, 0.06f), red);
    // The dart is laid out flat from the bullseye and then turned about that same point, so its
    // tip stays on the centre. Its far end is 0.36 + 0.02 = 0.38 away, within the tile's 0.42
    // face.
    cell.Fill(Rotate(Capsule({0.5f, 0.5f}, {0.86f, 0.5f}, 0.02f), kAvatarCentre, 0.7f), kInk);
}

}  // namespace

// The list is made on the first call and kept, so the returned reference stays valid and later
// calls cost nothing.
const std::vector<IconRecipe>& IconAvatarRecipes() {
    static const std::vector<IconRecipe> recipes{{"avatar_1", Cowboy},  {"avatar_2", Fox},   {"avatar_3", Bear},
                                                 {"avatar_4", Robot},   {"avatar_5", Owl},   {"avatar_6", Skull},
                                                 {"avatar_7", Sheriff}, {"avatar_8", Target}};
    return recipes;
}

}  // namespace game

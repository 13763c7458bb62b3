/*
 * Draws the ten guns as flat side-view icons and lists them by name. A painter describes its gun
 * as two sets of shapes, a white silhouette and thin dark details, and Paint merges each set and
 * fills it in one go, silhouette first. Grip and TriggerGuard build shapes that several guns need.
 * Coordinates are fractions of the cell with y up, and x grows toward the muzzle.
 */
#include <vector>

#include "game/art/IconRecipe.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using namespace icon;

// Guns are white side views, muzzle to the right, so a store page can tint
// them (grey for locked, gold for owned); dark detail lines keep the
// silhouettes readable at badge size.
const Color kBody = Color::White();
// At alpha 90 the white beneath still shows through as a grey of about 165, so a tint applied
// later also colours the lines.
const Color kDetail = Color::FromBytes(0, 0, 0, 90);

// The foot is the top edge moved down by `drop` and back by `rake`. The pistol's top from 0.26 to
// 0.42 at y = 0.53 becomes a foot from 0.19 to 0.35 at y = 0.23. Growing the outline afterwards
// thickens it by 0.01 and softens the corners.
IconShape Grip(Vector2 topFront, Vector2 topBack, float drop, float rake) {
    return Grow(
        Polygon({topBack, topFront, {topFront.x - rake, topFront.y - drop}, {topBack.x - rake, topBack.y - drop}}),
        0.01f);
}

// The box keeps the lower half of the ring. It is 0.02 wider than the radius on both sides so that
// the ring's own thickness is not cut off there.
IconShape TriggerGuard(Vector2 centre, float radius) {
    return Intersect(Ring(centre, radius, 0.012f),
                     Box({centre.x, centre.y - radius * 0.5f}, {radius + 0.02f, radius * 0.5f}));
}

// Merging the details matters because they are translucent: filled one by one, crossing lines such
// as those on Cq16's handguard would darken twice, from about 0.35 to 0.58 alpha. With no details
// the second fill is skipped, so Union is not handed an empty list.
void Paint(IconCell& cell, std::vector<IconShape> parts, std::vector<IconShape> details = {}) {
    cell.Fill(Union(std::move(parts)), kBody);
    if (!details.empty()) {
        cell.Fill(Union(std::move(details)), kDetail);
    }
}

// Three short upright lines mark the rear of the slide, and the long one at y = 0.57 parts it from
// the frame, whose top edge is at 0.565.
void Pistol(IconCell& cell) {
    Paint(cell,
          {Box({0.54f, 0.62f}, {0.28f, 0.065f}, 0.015f), Box({0.5f, 0.535f}, {0.24f, 0.03f}),
           Grip({0.42f, 0.53f}, {0.26f, 0.53f}, 0.3f, 0.07f), TriggerGuard({0.49f, 0.5f}, 0.065f)},
          {Box({0.34f, 0.62f}, {0.006f, 0.045f}), Box({0.37f, 0.62f}, {0.006f, 0.045f}),
           Box({0.4f, 0.62f}, {0.006f, 0.045f}), Box({0.54f, 0.57f}, {0.28f, 0.004f})});
}

// The handle widens toward its foot, which Grip cannot do since it keeps one width, so it is a
// grown polygon. The three lines, 0.04 apart, run the full length of the cylinder.
void Revolver(IconCell& cell) {
    Paint(cell,
          {Box({0.68f, 0.65f}, {0.22f, 0.033f}, 0.01f), Box({0.43f, 0.6f}, {0.08f, 0.08f}, 0.02f),
           Polygon({{0.3f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.52f}, {0.3f, 0.52f}}),
           Polygon({{0.3f, 0.7f}, {0.26f, 0.79f}, {0.33f, 0.72f}}),
           Grow(Polygon({{0.31f, 0.56f}, {0.39f, 0.5f}, {0.3f, 0.2f}, {0.18f, 0.25f}}), 0.02f),
           TriggerGuard({0.44f, 0.49f}, 0.06f), Box({0.88f, 0.7f}, {0.012f, 0.02f})},
          {Box({0.43f, 0.6f}, {0.08f, 0.006f}), Box({0.43f, 0.64f}, {0.08f, 0.006f}),
           Box({0.43f, 0.56f}, {0.08f, 0.006f})});
}

// The two upright lines are as tall as the barrel block, so they look like bands around it.
void Blaster(IconCell& cell) {
    Paint(cell,
          {Box({0.5f, 0.6f}, {0.26f, 0.11f}, 0.06f), Box({0.82f, 0.6f}, {0.08f, 0.05f}, 0.02f),
           Polygon({{0.34f, 0.7f}, {0.48f, 0.7f}, {0.44f, 0.8f}, {0.38f, 0.8f}}),
           Grip({0.46f, 0.52f}, {0.3f, 0.52f}, 0.32f, 0.06f), TriggerGuard({0.52f, 0.49f}, 0.06f)},
          {Ring({0.58f, 0.6f}, 0.05f, 0.012f), Box({0.82f, 0.6f}, {0.006f, 0.05f}), Box({0.88f, 0.6f}, {0.006f, 0.05f}),
           Box({0.38f, 0.6f}, {0.08f, 0.01f}, 0.005f)});
}

// The magazine's foot lies further forward than its top (0.49 to 0.57 against 0.44 to 0.53), which
// suggests the curve with four points.
void Carbine(IconCell& cell) {
    Paint(cell,
          {Box({0.45f, 0.58f}, {0.17f, 0.06f}), Box({0.8f, 0.6f}, {0.16f, 0.017f}),
           Box({0.7f, 0.58f}, {0.1f, 0.045f}, 0.02f),
           Polygon({{0.29f, 0.63f}, {0.06f, 0.6f}, {0.05f, 0.46f}, {0.29f, 0.53f}}),
           Polygon({{0.44f, 0.53f}, {0.53f, 0.53f}, {0.57f, 0.3f}, {0.49f, 0.28f}}),
           Grip({0.38f, 0.53f}, {0.32f, 0.53f}, 0.14f, 0.04f), Box({0.45f, 0.66f}, {0.12f, 0.012f})},
          {Box({0.7f, 0.58f}, {0.08f, 0.005f}), Box({0.45f, 0.58f}, {0.005f, 0.05f})});
}

// The carry handle is a bar on two posts. The space between them, x 0.365 to 0.475, is left
// unpainted so the background shows through the handle.
void Cq16(IconCell& cell) {
    Paint(cell,
          {Box({0.42f, 0.57f}, {0.14f, 0.055f}), Box({0.42f, 0.675f}, {0.1f, 0.02f}, 0.01f),
           Box({0.35f, 0.64f}, {0.015f, 0.03f}), Box({0.49f, 0.64f}, {0.015f, 0.03f}),
           Polygon({{0.56f, 0.62f}, {0.77f, 0.6f}, {0.77f, 0.55f}, {0.56f, 0.525f}}),
           Polygon({{0.74f, 0.6f}, {0.79f, 0.6f}, {0.765f, 0.7f}}), Box({0.86f, 0.58f}, {0.1f, 0.014f}),
           Polygon({{0.28f, 0.61f}, {0.05f, 0.58f}, {0.05f, 0.45f}, {0.28f, 0.53f}}),
           Polygon({{0.44f, 0.52f}, {0.51f, 0.52f}, {0.53f, 0.33f}, {0.46f, 0.32f}}),
           Grip({0.36f, 0.52f}, {0.3f, 0.52f}, 0.14f, 0.04f)},
          {Box({0.66f, 0.575f}, {0.08f, 0.004f}), Box({0.62f, 0.575f}, {0.004f, 0.035f}),
           Box({0.7f, 0.575f}, {0.004f, 0.035f})});
}

// The magazine is turned about (0.46, 0.5), near its top, so the foot swings while the upper end
// stays in the receiver. The five small marks, 0.07 apart, notch the rail.
void ScarL(IconCell& cell) {
    Paint(
        cell,
        {Box({0.5f, 0.6f}, {0.24f, 0.06f}, 0.01f), Box({0.5f, 0.675f}, {0.22f, 0.015f}),
         Box({0.42f, 0.53f}, {0.1f, 0.03f}), Box({0.84f, 0.59f}, {0.1f, 0.017f}), Box({0.945f, 0.59f}, {0.02f, 0.028f}),
         Polygon({{0.27f, 0.64f}, {0.06f, 0.62f}, {0.06f, 0.47f}, {0.12f, 0.47f}, {0.14f, 0.56f}, {0.27f, 0.56f}}),
         Rotate(Box({0.46f, 0.42f}, {0.035f, 0.1f}), {0.46f, 0.5f}, 0.12f),
         Grip({0.37f, 0.51f}, {0.31f, 0.51f}, 0.14f, 0.04f)},
        {Box({0.35f, 0.683f}, {0.005f, 0.008f}), Box({0.42f, 0.683f}, {0.005f, 0.008f}),
         Box({0.49f, 0.683f}, {0.005f, 0.008f}), Box({0.56f, 0.683f}, {0.005f, 0.008f}),
         Box({0.63f, 0.683f}, {0.005f, 0.008f}), Box({0.6f, 0.6f}, {0.1f, 0.005f})});
}

// The pump shares the magazine tube's centre line, y = 0.57, and is simply thicker. The stock
// polygon starts inside the receiver, so no separate grip is needed.
void Shotgun(IconCell& cell) {
    Paint(cell,
          {Box({0.66f, 0.62f}, {0.3f, 0.022f}), Box({0.62f, 0.57f}, {0.24f, 0.02f}),
           Box({0.62f, 0.57f}, {0.09f, 0.035f}, 0.015f), Box({0.33f, 0.59f}, {0.08f, 0.055f}),
           Polygon({{0.26f, 0.63f}, {0.04f, 0.56f}, {0.04f, 0.41f}, {0.26f, 0.53f}}),
           TriggerGuard({0.33f, 0.53f}, 0.05f)},
          {Box({0.62f, 0.57f}, {0.004f, 0.03f}), Box({0.59f, 0.57f}, {0.004f, 0.03f}),
           Box({0.65f, 0.57f}, {0.004f, 0.03f})});
}

// Both bipod legs start at (0.64, 0.55) and end 0.04 to either side, so moving the bipod means
// changing all four points by the same amount.
void Sniper(IconCell& cell) {
    Paint(cell,
          {Box({0.72f, 0.56f}, {0.25f, 0.014f}), Box({0.965f, 0.56f}, {0.02f, 0.025f}),
           Box({0.38f, 0.55f}, {0.12f, 0.045f}), Capsule({0.27f, 0.67f}, {0.53f, 0.67f}, 0.028f),
           Box({0.22f, 0.67f}, {0.03f, 0.04f}, 0.01f), Box({0.57f, 0.67f}, {0.035f, 0.045f}, 0.01f),
           Box({0.33f, 0.61f}, {0.015f, 0.03f}), Box({0.47f, 0.61f}, {0.015f, 0.03f}),
           Polygon({{0.27f, 0.58f}, {0.04f, 0.56f}, {0.04f, 0.43f}, {0.12f, 0.43f}, {0.18f, 0.5f}, {0.27f, 0.5f}}),
           Capsule({0.64f, 0.55f}, {0.6f, 0.38f}, 0.01f), Capsule({0.64f, 0.55f}, {0.68f, 0.38f}, 0.01f),
           Grip({0.33f, 0.51f}, {0.27f, 0.51f}, 0.12f, 0.04f), Box({0.42f, 0.49f}, {0.025f, 0.05f})},
          {Box({0.4f, 0.67f}, {0.1f, 0.005f}), Box({0.1f, 0.5f}, {0.05f, 0.004f})});
}

// The holes are cut out of the jacket rather than painted dark, so they stay transparent whatever
// tint is used. Six of them, 0.06 apart, run from x = 0.54 to 0.84, within the jacket's 0.48 to
// 0.92.
void Hmg(IconCell& cell) {
    std::vector<IconShape> holes;
    for (int i = 0; i < 6; ++i) {
        holes.push_back(Circle({0.54f + 0.06f * static_cast<float>(i), 0.58f}, 0.016f));
    }
    const IconShape jacket = Subtract(Box({0.7f, 0.58f}, {0.22f, 0.045f}, 0.01f), Union(std::move(holes)));
    // The carry handle is the reverse of TriggerGuard: here the box keeps the upper half of the
    // ring. The two rear handles mirror each other about y = 0.58, the gun's centre line.
    Paint(cell,
          {jacket, Box({0.95f, 0.58f}, {0.03f, 0.02f}), Box({0.36f, 0.58f}, {0.14f, 0.08f}, 0.02f),
           Box({0.37f, 0.4f}, {0.09f, 0.07f}, 0.01f), Capsule({0.21f, 0.64f}, {0.12f, 0.71f}, 0.02f),
           Capsule({0.21f, 0.52f}, {0.12f, 0.45f}, 0.02f),
           Intersect(Ring({0.6f, 0.64f}, 0.07f, 0.012f), Box({0.6f, 0.7f}, {0.08f, 0.06f}))},
          {Box({0.37f, 0.4f}, {0.07f, 0.005f}), Box({0.36f, 0.62f}, {0.12f, 0.005f})});
}

// The body outline is grown by 0.02, which takes its underside down to 0.44. The magazine, behind
// the grip, starts at 0.46 and so overlaps it without a seam.
void Pdr(IconCell& cell) {
    Paint(
        cell,
        {Grow(Polygon({{0.2f, 0.66f}, {0.7f, 0.66f}, {0.74f, 0.56f}, {0.7f, 0.46f}, {0.2f, 0.46f}}), 0.02f),
         Box({0.8f, 0.58f}, {0.08f, 0.02f}), Grip({0.6f, 0.47f}, {0.52f, 0.47f}, 0.19f, 0.03f),
         TriggerGuard({0.5f, 0.44f}, 0.05f), Box({0.3f, 0.37f}, {0.04f, 0.09f}), Box({0.45f, 0.695f}, {0.18f, 0.015f})},
        {Box({0.45f, 0.58f}, {0.2f, 0.005f}), Circle({0.3f, 0.56f}, 0.02f)});
}

}  // namespace

// Names are "gun_" plus the spelling used in GunNames, hence gun_CQ16, gun_HMG and gun_PDR
// although the painters are called Cq16, Hmg and Pdr. A new gun needs an entry here as well as a
// case in Assemble.
const std::vector<IconRecipe>& IconGunRecipes() {
    static const std::vector<IconRecipe> recipes{
        {"gun_Pistol", Pistol}, {"gun_Revolver", Revolver}, {"gun_Blaster", Blaster}, {"gun_Carbine", Carbine},
        {"gun_CQ16", Cq16},     {"gun_ScarL", ScarL},       {"gun_Shotgun", Shotgun}, {"gun_Sniper", Sniper},
        {"gun_HMG", Hmg},       {"gun_PDR", Pdr},
    };
    return recipes;
}

}  // namespace game

/*
 * Paints the three result medals, which differ just in their metal colours and star count. Bronze,
 * Silver and Gold pass those to Medal, which layers ribbon, shadow, disc, stars and gleam in that
 * order, and the list at the end gives each painter its icon name.
 */
#include "game/art/IconRecipe.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using namespace icon;

// A medal on a two-strap ribbon; the result panel shows one for each star rank.
struct Metal {
    // Also used for the engraved ring and the stars, so it has to stand out against `face`.
    Color rim;
    Color face;
    // Needs an alpha below full, or the gleam would hide the metal under it.
    Color shine;
};

void Medal(IconCell& cell, const Metal& metal, int stars) {
    const Color ribbonLeft = Color::FromBytes(200, 40, 55);
    const Color ribbonRight = Color::FromBytes(40, 90, 190);
    // The straps go first because the disc, whose top is at 0.36 + 0.33 = 0.69, must cover their
    // lower ends. The right strap is over the left where they cross.
    cell.Fill(Polygon({{0.22f, 0.98f}, {0.42f, 0.98f}, {0.6f, 0.55f}, {0.44f, 0.5f}}), ribbonLeft);
    cell.Fill(Polygon({{0.58f, 0.98f}, {0.78f, 0.98f}, {0.56f, 0.5f}, {0.4f, 0.55f}}), ribbonRight);
    const Vector2 centre{0.5f, 0.36f};
    cell.Fill(Circle({0.5f, 0.33f}, 0.33f), Color::FromBytes(0, 0, 0, 70));
    cell.Fill(Circle(centre, 0.33f), metal.rim);
    cell.Fill(Circle(centre, 0.26f), metal.face);
    cell.Fill(Ring(centre, 0.21f, 0.012f), metal.rim);
    if (stars == 1) {
        cell.Fill(Star(centre, 0.15f, 0.065f), metal.rim);
    } else {
        // Offsets are centred on zero: two stars sit at x = 0.451 and 0.549, three at 0.36, 0.5
        // and 0.64. With three, the middle one is raised by 0.04 to form an arch.
        const float spread = stars == 2 ? 0.07f : 0.1f;
        for (int i = 0; i < stars; ++i) {
            const float x = centre.x + spread * (static_cast<float>(i) - static_cast<float>(stars - 1) / 2.0f) * 1.4f;
            const float y = centre.y + (stars == 3 && i == 1 ? 0.04f : 0.0f);
            cell.Fill(Star({x, y}, 0.075f, 0.033f), metal.rim);
        }
    }
    // The farthest point of the gleam is about 0.251 from the medal's centre, just inside the 0.26
    // face; the intersection keeps it off the rim if either is resized.
    cell.Fill(Intersect(Circle(centre, 0.26f), Circle({0.4f, 0.46f}, 0.11f)), metal.shine);
}

void Bronze(IconCell& cell) {
    Medal(cell, {Color::FromBytes(140, 80, 35), Color::FromBytes(205, 127, 50), Color::FromBytes(255, 200, 150, 110)},
          1);
}

void Silver(IconCell& cell) {
    Medal(cell,
          {Color::FromBytes(120, 125, 140), Color::FromBytes(200, 205, 215), Color::FromBytes(255, 255, 255, 130)}, 2);
}

void Gold(IconCell& cell) {
    Medal(cell, {Color::FromBytes(190, 120, 15), Color::FromBytes(255, 200, 40), Color::FromBytes(255, 245, 180, 130)},
          3);
}

}  // namespace

const std::vector<IconRecipe>& IconBadgeRecipes() {
    static const std::vector<IconRecipe> recipes{{"badge_1", Bronze}, {"badge_2", Silver}, {"badge_3", Gold}};
    return recipes;
}

}  // namespace game

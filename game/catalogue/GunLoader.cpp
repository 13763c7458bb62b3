/*
 * Reads guns.json into GameData::gunSpecs. LoadGuns takes the list entry by entry, ReadGun checks
 * one gun's fields, and ReadTrack handles the three upgrade tracks, damage, range and magazine,
 * which have the same form. Good guns are first put in a slot for their name and only then moved
 * to gunSpecs, which gives the order of GunNames whatever the order in the file.
 */
#include <algorithm>
#include <string>
#include <type_traits>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

// Each upgrade table must have one value for every UpdateLevel, so a new level there means a
// longer table for every gun in the file.
constexpr std::size_t kTrackLevels = Count<UpdateLevel>;
constexpr int kMaxPrice = 10'000'000;
constexpr float kMaxDamage = 1000.0f;
constexpr float kMaxRange = 1000.0f;
constexpr int kMaxMagazine = 500;
// The scale of AimValue, RangeValue and DamageValue, which are separate from the damage and range
// tables below them.
constexpr float kMaxPercent = 100.0f;
// Seconds; a gun that could fire with no pause at all would empty its magazine in one frame.
constexpr float kMinFireRate = 0.01f;
constexpr float kMaxHandlingSeconds = 10.0f;
// A zoom below 1 would widen the view; past about 12 the scope shows nothing but a blur of one target.
constexpr float kMinZoom = 1.0f;
constexpr float kMaxZoom = 12.0f;
// Scoping in must not be instant (the view would jump) nor drag on past a second.
constexpr float kMinScopeSeconds = 0.05f;
constexpr float kMaxScopeSeconds = 1.0f;
// Reference pixels: smaller is lost on a phone, larger hides what it aims at.
constexpr float kMinAimSize = 24.0f;
constexpr float kMaxAimSize = 200.0f;

// A track's values, and its starting level (a save's stored level replaces it in the level scene).
template <class Track, class Value>
void ReadTrack(engine::DataEntry trackEntry, const char* levelField, const char* tableField, Track& track,
               int Track::*level, std::vector<Value> Track::*table, Value Track::*current, Value min, Value max) {
    // The level is an index into the table, so it stops one short of the count: with five levels
    // it runs from 0 to 4.
    track.*level = trackEntry.Int(levelField, 0, static_cast<int>(kTrackLevels) - 1);
    // Chosen at compile time, since the branch not taken would assign a list of the wrong element
    // type and not compile.
    if constexpr (std::is_same_v<Value, float>) {
        track.*table = trackEntry.FloatList(tableField, kTrackLevels, min, max);
    } else {
        track.*table = trackEntry.IntList(tableField, kTrackLevels, min, max);
    }
    // Guards the index below: with a bad level or an empty table the current value keeps its
    // default. With level 2 and the table 10, 15, 20, 25, 30 it becomes 20.
    if (trackEntry.Ok() && !(track.*table).empty()) {
        track.*current = (track.*table)[static_cast<std::size_t>(track.*level)];
    }
}

// The name goes out through its own parameter, so LoadGuns can tell which gun an entry speaks for
// even when other fields are bad.
GunSpecs ReadGun(engine::DataEntry& entry, std::optional<GunNames>& name) {
    GunSpecs gun;
    name = ReadEnum<GunNames>(entry, "Name");
    gun.modelName = entry.Text("modelName");
    if (const std::optional<GunCategory> category = ReadEnum<GunCategory>(entry, "gunCategory")) {
        gun.gunCategory = *category;
    }
    gun.BuyRequirement = entry.Int("BuyRequirement", -1, kMaxPrice);
    gun.isUnlocked = entry.Bool("isUnlocked");
    gun.AimValue = entry.Float("AimValue", 0.0f, kMaxPercent);
    gun.RangeValue = entry.Float("RangeValue", 0.0f, kMaxPercent);
    gun.DamageValue = entry.Float("DamageValue", 0.0f, kMaxPercent);
    gun.handling.fireRate = entry.Float("fireRate", kMinFireRate, kMaxHandlingSeconds);
    gun.handling.reloadTime = entry.Float("reloadTime", 0.0f, kMaxHandlingSeconds);
    gun.handling.zoom = entry.Float("zoom", kMinZoom, kMaxZoom);
    gun.handling.scopeTime = entry.Float("scopeTime", kMinScopeSeconds, kMaxScopeSeconds);
    gun.aimSprite = entry.Text("aimSprite");
    // Asked only while the entry is Ok, so an entry with an earlier problem does not get this one
    // on top.
    if (entry.Ok() && std::find(kAimSprites.begin(), kAimSprites.end(), gun.aimSprite) == kAimSprites.end()) {
        entry.Report("aimSprite", "\"" + gun.aimSprite + "\" is no crosshair picture");
    }
    gun.aimSize = entry.Float("aimSize", kMinAimSize, kMaxAimSize);
    // Kept in a variable, unlike the other two tracks, because a problem may still be reported on
    // it after ReadTrack.
    engine::DataEntry damage = entry.Object("damage");
    ReadTrack(damage, "damageLevel", "DamageLevel", gun.damage, &DamageClass::damageLevel, &DamageClass::DamageLevel,
              &DamageClass::Damage, 0.0f, kMaxDamage);
    const std::vector<float>& damages = gun.damage.DamageLevel;
    // all_of is true for an empty list, so the empty check keeps an unread table from being
    // reported as harmless. One level above zero is enough to pass.
    if (!damages.empty() && std::all_of(damages.begin(), damages.end(), [](float value) { return value <= 0.0f; })) {
        damage.Report("DamageLevel", "no level does any damage, so the gun cannot break anything");
    }
    ReadTrack(entry.Object("range"), "rangeLevel", "RangeLevel", gun.range, &RangeClass::rangeLevel,
              &RangeClass::RangeLevel, &RangeClass::Range, 0.0f, kMaxRange);
    // The least is 1, so no upgrade level can leave a gun without bullets.
    ReadTrack(entry.Object("magazine"), "magazineLevel", "MagazineBulletsLevel", gun.magazine,
              &MagazineClass::magazineLevel, &MagazineClass::MagazineBulletsLevel, &MagazineClass::MagazineBullets, 1,
              kMaxMagazine);
    return gun;
}

}  // namespace

void LoadGuns(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "guns.json", problems);
    const engine::JsonValue list = file.List("guns");
    // Both lists are indexed by the value of GunNames, which therefore has to start at 0 and have
    // no gaps.
    std::vector<std::optional<GunSpecs>> byName(Count<GunNames>);
    std::vector<bool> seen(Count<GunNames>, false);
    for (std::size_t i = 0; i < list.Size(); ++i) {
        engine::DataEntry entry(list.At(i), "guns.json: entry " + std::to_string(i + 1), problems);
        std::optional<GunNames> name;
        GunSpecs gun = ReadGun(entry, name);
        // The first entry to use a name claims it, even if that entry turns out bad, so a later
        // one is a duplicate and is not used in its place.
        if (name && seen[static_cast<std::size_t>(*name)]) {
            entry.Report("Name", "duplicate gun " + ToString(*name));
            continue;
        }
        if (name) {
            seen[static_cast<std::size_t>(*name)] = true;
        }
        if (entry.Ok() && name) {
            gun.Name = *name;
            byName[static_cast<std::size_t>(*name)] = std::move(gun);
        }
    }
    // Loading again replaces the guns and does not add to them.
    data.gunSpecs.clear();
    for (std::size_t i = 0; i < byName.size(); ++i) {
        if (byName[i]) {
            data.gunSpecs.push_back(std::move(*byName[i]));
        } else if (list.IsArray()) {
            // Said only when the list was an array; otherwise one missing list would bring a
            // further problem for every gun.
            problems.Add("guns.json: no good entry for gun " + ToString(static_cast<GunNames>(i)));
        }
    }
}

}  // namespace game

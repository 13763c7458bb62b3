/*
 * Gives the panels of the level and the menu, the store tabs, the panel templates and the offer
 * entrances their fixed numbers, and pairs each number with a name. Each enum has an EnumTable
 * specialisation further down whose rows repeat its enumerators with their spelling as text. Enum
 * and table are separate lists, so a new enumerator needs a row of its own. The enums number
 * similar panels differently, so a value can't be cast from one to another.
 */
#pragma once

#include <cstdint>

#include "game/core/EnumNames.h"

namespace game {

// The panels of the level scene.
enum class GamePanels : int32_t {
    LevelResults = 0,
    LevelInstructions = 1,
    LevelPause = 2,
    LevelFail = 3,
    LevelComplete = 4,
    RewardedVideo = 5,
};

// The panels of the main menu; a level asks the menu to reopen on one of these.
enum class MainMenuPanels : int32_t {
    mainMenu = 0,
    gunSelection = 1,
    modeSelection = 2,
    levelSelection = 3,
    storePanel = 4,
    // Has no counterpart in UIPanelPrefab, which is why the two numberings shift against each
    // other from here on.
    multiPlayerMatchesPanel = 5,
    storeTabCoins = 6,
    storeTabGuns = 7,
    storeTabOffers = 8,
};

// The tab buttons of the store.
enum class StoreTabs : int32_t {
    tabBtnCoins = 0,
    tabBtnGuns = 1,
    tabBtnOffers = 2,
    // The first three tabs line up with storeTabCoins to storeTabOffers at a distance of 6, but
    // this one has no panel in MainMenuPanels: 3 plus 6 would be 9, past its end.
    tabMoreGames = 3,
};

// Which panel template a panel-placing component builds. Set in editor data, so anything may arrive here: noUI and
// every value above GameComplete_UIP build nothing.
enum class UIPanelPrefab : int32_t {
    noUI = 0,
    // Up to storePanel_UIP each value is the MainMenuPanels value plus 1, because noUI takes 0:
    // gunSelection is 1 there and 2 here. The three store tabs after that have the same number in
    // both, 6 to 8.
    mainMenu_UIP = 1,
    gunSelection_UIP = 2,
    modeSelection_UIP = 3,
    levelSelection_UIP = 4,
    storePanel_UIP = 5,
    storeTabCoins_UIP = 6,
    storeTabGuns_UIP = 7,
    storeTabOffers_UIP = 8,
    LevelInstructions_UIP = 9,
    LevelPause_UIP = 10,
    LevelFail_UIP = 11,
    LevelComplete_UIP = 12,
    // Breaks the step of 8 between GamePanels and the level templates: LevelPause goes from 2 to
    // 10, but LevelResults goes from 0 to 13.
    LevelResults_UIP = 13,
    RewardedVideo_UIP = 14,
    GameComplete_UIP = 15,
};

// How an offer panel slides in.
enum class OfferAnimation : int32_t {
    // The name tells where the card comes from; on closing, OfferAnimationType moves it on to the
    // opposite side.
    slideInLeft = 0,
    slideInRight = 1,
    slideInTop = 2,
    slideInBottom = 3,
    // The card stays in place and grows from 0.7 of its size instead of sliding, then shrinks back
    // to that when closed.
    slideZFadeIn = 4,
};

template <>
struct EnumTable<GamePanels> {
    using E = GamePanels;
    // std::to_array takes the length from the rows, so adding one needs no count to be changed.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::LevelResults, "LevelResults"},
        {E::LevelInstructions, "LevelInstructions"},
        {E::LevelPause, "LevelPause"},
        {E::LevelFail, "LevelFail"},
        {E::LevelComplete, "LevelComplete"},
        {E::RewardedVideo, "RewardedVideo"},
    });
};

template <>
struct EnumTable<MainMenuPanels> {
    using E = MainMenuPanels;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::mainMenu, "mainMenu"},
        {E::gunSelection, "gunSelection"},
        {E::modeSelection, "modeSelection"},
        {E::levelSelection, "levelSelection"},
        {E::storePanel, "storePanel"},
        {E::multiPlayerMatchesPanel, "multiPlayerMatchesPanel"},
        {E::storeTabCoins, "storeTabCoins"},
        {E::storeTabGuns, "storeTabGuns"},
        {E::storeTabOffers, "storeTabOffers"},
    });
};

template <>
struct EnumTable<StoreTabs> {
    using E = StoreTabs;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::tabBtnCoins, "tabBtnCoins"},
        {E::tabBtnGuns, "tabBtnGuns"},
        {E::tabBtnOffers, "tabBtnOffers"},
        {E::tabMoreGames, "tabMoreGames"},
    });
};

template <>
struct EnumTable<UIPanelPrefab> {
    using E = UIPanelPrefab;
    // noUI has a row although it builds nothing. A number outside 0 to 15, which editor data may
    // hold, has none.
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::noUI, "noUI"},
        {E::mainMenu_UIP, "mainMenu_UIP"},
        {E::gunSelection_UIP, "gunSelection_UIP"},
        {E::modeSelection_UIP, "modeSelection_UIP"},
        {E::levelSelection_UIP, "levelSelection_UIP"},
        {E::storePanel_UIP, "storePanel_UIP"},
        {E::storeTabCoins_UIP, "storeTabCoins_UIP"},
        {E::storeTabGuns_UIP, "storeTabGuns_UIP"},
        {E::storeTabOffers_UIP, "storeTabOffers_UIP"},
        {E::LevelInstructions_UIP, "LevelInstructions_UIP"},
        {E::LevelPause_UIP, "LevelPause_UIP"},
        {E::LevelFail_UIP, "LevelFail_UIP"},
        {E::LevelComplete_UIP, "LevelComplete_UIP"},
        {E::LevelResults_UIP, "LevelResults_UIP"},
        {E::RewardedVideo_UIP, "RewardedVideo_UIP"},
        {E::GameComplete_UIP, "GameComplete_UIP"},
    });
};

template <>
struct EnumTable<OfferAnimation> {
    using E = OfferAnimation;
    static constexpr auto entries = std::to_array<EnumEntry<E>>({
        {E::slideInLeft, "slideInLeft"},
        {E::slideInRight, "slideInRight"},
        {E::slideInTop, "slideInTop"},
        {E::slideInBottom, "slideInBottom"},
        {E::slideZFadeIn, "slideZFadeIn"},
    });
};

}  // namespace game

#pragma once

#include <array>
#include <string_view>

namespace game {

// The special deals a panel can be placed for, one template each.
enum class OfferKind {
    AllGuns,
    AllLevels,
    AllModes,
    BestChoice,
    RareBottles,
    HMG,
    HMGPDR,
    CoinBundles,
    MegaPack,
    RemoveAds,
    SpecialDiscount,
    EconomyPack,
    DoubleGunsPack,
    MiniGunsPack,
};
inline constexpr int kOfferKindCount = 14;

// The name each offer's template is registered under, the catalogue field it fills.
inline constexpr std::array<std::string_view, kOfferKindCount> kOfferTemplateNames = {
    "OfferAllGuns",        "OfferAllLevels",    "OfferAllModes",        "OfferBestChoice",
    "OfferRareBottles",    "OfferHMG",          "OfferHMGPDR",          "OfferCoinBundles",
    "OfferMegaPack",       "OfferRemoveAds",    "OfferSpecialDiscount", "OfferEconomyPack",
    "OfferDoubleGunsPack", "OfferMiniGunsPack",
};

constexpr std::string_view OfferTemplateName(OfferKind kind) {
    return kOfferTemplateNames[static_cast<std::size_t>(kind)];
}

}  // namespace game

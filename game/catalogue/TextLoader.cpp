/*
 * Fills the game's texts from texts.json: loading tips, rival names, a failure text and an offer
 * per failure type, the feedback mail and the captions. Failure texts and captions are looked up
 * by walking the enumeration and using each value's name as the field name, so a new value needs a
 * field of exactly that name in the file. A caption is kept only when its number of "{}" matches
 * what the table here expects. Problems are reported and loading carries on with the next text.
 */
#include <algorithm>
#include <string>

#include "engine/data/DataProblems.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {
namespace {

struct FilledCaption {
    TextId id;
    int places;
};

// The captions the game fills with figures as it runs, and how many "{}" each has for them; every other caption
// has none, or the braces would show.
constexpr FilledCaption kFilledCaptions[] = {
    {TextId::SplashVersion, 1},
    {TextId::MenuGunPercent, 1},
    {TextId::MenuGunRounds, 1},
    {TextId::MenuGunUpgrade, 1},
    {TextId::MenuGunUnlockAfter, 1},
    {TextId::MenuGunStoreUnlock, 1},
    {TextId::HudLevel, 1},
    {TextId::TestCoins, 1},
    {TextId::HudRound, 2},
    {TextId::HudWave, 1},
    {TextId::MatchYouWin, 1},
    {TextId::MatchRivalTakes, 1},
    {TextId::MatchRematchSeconds, 1},
    {TextId::MenuLevelsTitle, 1},
    {TextId::MenuLevelsProgress, 2},
    {TextId::MenuBuyModeTitle, 1},
    {TextId::MenuBuyModePrice, 1},
    {TextId::MatchFee, 1},
    {TextId::MatchPrize, 1},
    {TextId::MatchNoCoinsMessage, 1},
    {TextId::MatchPot, 1},
    {TextId::InfiniteRunSummary, 2},
    {TextId::InfiniteRunShortOfStar, 3},
    {TextId::MenuVideoCoins, 1},
    {TextId::MenuStoreVideoCoinsNote, 1},
    {TextId::MenuCoinTrioNote, 2},
    {TextId::MenuGunTrioNote, 1},
    {TextId::MenuVideoProgress, 2},
    {TextId::TasksNewIn, 1},
    {TextId::TaskProgress, 2},
    {TextId::TaskReward, 1},
    {TextId::RewardCoins, 1},
    {TextId::RewardGun, 1},
    {TextId::CalendarDay, 1},
    {TextId::CalendarNextIn, 1},
    {TextId::MenuBonusNext, 1},
    {TextId::WheelCoins, 1},
    {TextId::WheelScarLDisclaimer, 1},
    {TextId::PlayTimeMessage, 1},
    {TextId::PlayTimeReward, 1},
    {TextId::PlayTimeClaim, 1},
    {TextId::MenuPlayTime, 1},
    {TextId::GameServiceFailed, 1},
    {TextId::GameServiceScore, 1},
    {TextId::AchievementForLevels, 1},
    {TextId::AchievementCoins, 1},
};

// A caption that is not in the table takes no figures, so a new caption with "{}" needs a row
// there, or its text is reported and emptied.
int PlacesFor(TextId id) {
    const auto* filled = std::find_if(std::begin(kFilledCaptions), std::end(kFilledCaptions),
                                      [id](const FilledCaption& caption) { return caption.id == id; });
    return filled != std::end(kFilledCaptions) ? filled->places : 0;
}

int PlacesIn(const std::string& text) {
    int places = 0;
    // The search resumes after both braces: "{} / {}" counts 2, while "{0}" and "{ }" count 0.
    for (std::size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + 2)) {
        ++places;
    }
    return places;
}

void ReadCaptions(engine::DataEntry captions, GameTexts& texts) {
    // The counter serves as the TextId and as the slot in the captions array, which relies on the
    // enumeration starting at 0.
    for (int id = 0; id < Count<TextId>; ++id) {
        const std::string_view name = NameOf(static_cast<TextId>(id));
        std::string text = captions.Text(name);
        const int expected = PlacesFor(static_cast<TextId>(id));
        const int found = PlacesIn(text);
        // Too many places is as wrong as too few. HudRound expects 2, so a text with a single "{}"
        // is reported and its caption left empty, and no caption is kept whose places disagree
        // with the figures it is given.
        if (found != expected) {
            captions.Report(name, "expected " + std::to_string(expected) +
                                      " \"{}\" for the figures the game fills in, found " + std::to_string(found));
            text.clear();
        }
        texts.captions[static_cast<std::size_t>(id)] = std::move(text);
    }
}

// Only the form matters here: the address is handed to the phone's mail app as it is.
bool LooksLikeMailAddress(const std::string& address) {
    const std::size_t at = address.find('@');
    // There must be text on both sides of the "@": in "a@" it sits at 1 and 1 + 1 is not below the
    // size of 2, so it fails. The refused characters include those that separate recipients or
    // begin header fields in a mailto link, along with blanks and line breaks.
    return at != std::string::npos && at > 0 && at + 1 < address.size() &&
           address.find_first_of(" \t\n<>,;?&") == std::string::npos;
}

void ReadFeedback(engine::DataEntry feedback, FeedbackMail& mail) {
    mail.address = feedback.Text("address");
    // An empty address skips the form check and simply stays empty. One of the wrong form is
    // emptied after the report, so what remains in the mail is either empty or has passed the
    // check.
    if (!mail.address.empty() && !LooksLikeMailAddress(mail.address)) {
        feedback.Report("address", "expected a mail address, found \"" + mail.address + "\"");
        mail.address.clear();
    }
    mail.subject = feedback.Text("subject");
    mail.text = feedback.Text("text");
}

// A list of non-empty texts; an item that is not one is reported and left out.
std::vector<std::string> TextList(engine::DataEntry& file, const std::string& field, engine::DataProblems& problems) {
    std::vector<std::string> texts;
    const engine::JsonValue items = file.List(field);
    for (std::size_t i = 0; i < items.Size(); ++i) {
        const std::optional<std::string> text = items.At(i).AsString();
        // The text is tested for presence before it is dereferenced.
        if (text && !text->empty()) {
            texts.push_back(*text);
        } else {
            // Items are counted from 1 in the message, and those after a bad one move up in the
            // result, so positions in the list need not match the file.
            problems.Add("texts.json: " + field + " item " + std::to_string(i + 1) + ": expected text, found " +
                         items.At(i).KindName());
        }
    }
    return texts;
}

}  // namespace

void LoadTexts(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "texts.json", problems);
    GameTexts& texts = data.texts;
    texts.loadingTips = TextList(file, "loadingTips", problems);
    texts.rivalNames = TextList(file, "rivalNames", problems);
    engine::DataEntry failures = file.Object("failureTexts");
    engine::DataEntry offers = file.Object("failOffers");
    // One name picks both entries for a failure type: a plain text under failureTexts and an
    // object with a title and an icon text under failOffers. Both land in the slot of the type's
    // value, which must therefore count from 0.
    for (int type = 0; type < Count<FailureType>; ++type) {
        const std::string_view name = NameOf(static_cast<FailureType>(type));
        texts.failureTexts[static_cast<std::size_t>(type)] = failures.Text(name);
        engine::DataEntry offer = offers.Object(name);
        texts.failOffers[static_cast<std::size_t>(type)] = {offer.Text("title"), offer.Text("iconText")};
    }
    ReadFeedback(file.Object("feedback"), texts.feedback);
    ReadCaptions(file.Object("captions"), texts);
}

}  // namespace game

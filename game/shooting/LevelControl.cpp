/*
 * Runs one placed level from the moment it wakes. Awake swaps placeholder bottles, gathers
 * everything that can be shot into lists, takes the target count and starts a tick that comes once
 * a second. That tick, UpdateCall, drives the countdown, its alarm and the glow that helps a
 * hesitating player. NextBodyTarget decides from currentTargetsCount whether another paper target
 * stands up or a new wave begins. The counts are static, so other classes share them, while the
 * LevelManager supplies the texts, sounds and mode switches and may be absent.
 */
#include "game/shooting/LevelControl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/core/InstanceOf.h"
#include "game/core/Offers.h"
#include "game/core/PreferenceKeys.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/shooting/PositionHandler.h"
#include "game/shooting/TargetBehaviorBonusProps.h"
#include "game/shooting/TargetBehaviorDerivedBottle.h"
#include "game/shooting/TargetBehaviorDerivedHostage.h"
#include "game/shooting/TargetBehaviorDerivedTarget.h"
#include "game/shooting/TutorialTargetIndex.h"
#include "game/shooting/Way.h"

namespace game {

namespace pk = PreferenceKeys;

namespace {

// Counted from the end of the catalogue's bottle list: with 12 models, indices 8 to 11 are the
// special ones.
constexpr int kSpecialBottles = 4;
// HighLightBottles gives each marker this name and TurnOffHighlight finds it again by the same
// name.
constexpr const char* kGlowMarkerName = "GlowPointer";

LevelManager* Manager() { return InstanceOf<LevelManager>(); }

// Gives null both for an object that is gone and for one without the component, so callers need a
// single test.
template <class T>
T* TargetOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<T>() : nullptr;
}

// The model only changes the look: where the placeholder stood, how big it was, how it moved and where the
// tutorial points go with it, so a floating bottle keeps floating.
void CarryPlaceholder(const TargetBehaviorDerivedBottle& placeholder, engine::GameObject& copy) {
    const engine::GameObject& source = placeholder.Owner();
    engine::Transform& transform = copy.GetTransform();
    // Local values are enough because ReplaceBottles creates the copy under the placeholder's own
    // parent.
    transform.SetLocalPosition(source.GetTransform().LocalPosition());
    transform.SetLocalRotation(source.GetTransform().LocalRotation());
    transform.SetLocalScale(source.GetTransform().LocalScale());
    if (const auto* mover = source.GetComponent<PositionHandler>()) {
        auto* carried = copy.AddComponent<PositionHandler>();
        carried->position2 = mover->position2;
        carried->speed = mover->speed;
        carried->delay1 = mover->delay1;
        carried->delay2 = mover->delay2;
        carried->Lerp = mover->Lerp;
    }
    if (const auto* walker = source.GetComponent<Way>()) {
        auto* carried = copy.AddComponent<Way>();
        carried->WayPoint = walker->WayPoint;
        carried->minDist = walker->minDist;
        carried->speed = walker->speed;
        carried->rand = walker->rand;
        carried->go = walker->go;
        carried->isLookAtPlayer = walker->isLookAtPlayer;
    }
    if (const auto* marker = source.GetComponent<TutorialTargetIndex>()) {
        copy.AddComponent<TutorialTargetIndex>()->number = marker->number;
    }
    // A placeholder that was switched off leaves a copy that is switched off too, so the swap
    // doesn't bring a bottle out early.
    copy.SetActive(source.ActiveSelf());
}

}  // namespace

LevelControl::LevelControl() {
    // Awake, UpdateCall and MatchFinishedMP refer to these methods by the same strings, so a name
    // changed here must change there as well.
    BindMethod("UpdateCall", &LevelControl::UpdateCall);
    BindMethod("TurnOffHighlight", &LevelControl::TurnOffHighlight);
}

bool LevelControl::HasCountdown() const {
    const LevelManager* manager = Manager();
    return manager != nullptr && (manager->IsRushMode || manager->IsInfiniteMode || manager->isMultiPlayerModeSelect);
}

// Order matters here: bottles are replaced before anything is counted, the lists are filled before
// the manager hears which entries to ignore, and only then is the total taken. listAllGameTargets
// therefore holds bottles first, paper targets next and bonus props last, and that is the order an
// endless level's index runs along.
void LevelControl::Awake() {
    Instance = engine::Ref<LevelControl>(this);
    listAllGameTargets.clear();
    listAllBottles.clear();
    listAllHostages.clear();
    engine::Time::SetTimeScale(1.0f);
    // The static counts and flags outlive a level, so what the last one left must be wiped before
    // this one starts counting.
    currentTargetsCount = 0;
    timeCheck = static_cast<int>(timeRemaining);
    isPlayingGame = false;
    TimerStart = false;
    isLevelComplete = false;
    isLevelFailed = false;
    auto& prefs = engine::Preferences::Get();
    includeStoreSpecialBottles = prefs.GetInt(pk::pk_StoreSpecialBottles) == 1;

    LevelManager* manager = Manager();
    ReplaceBottles(prefs.GetInt(pk::pk_BottlesAvailable));
    for (auto* target : Owner().GetComponentsInChildren<TargetBehaviorDerivedTarget>(true)) {
        listAllGameTargets.emplace_back(&target->Owner());
        listAllTargets.emplace_back(&target->Owner());
    }
    for (auto* prop : Owner().GetComponentsInChildren<TargetBehaviorBonusProps>(false)) {
        listAllGameTargets.emplace_back(&prop->Owner());
    }
    for (auto* hostage : Owner().GetComponentsInChildren<TargetBehaviorDerivedHostage>(true)) {
        listAllHostages.emplace_back(&hostage->Owner());
    }
    if (manager != nullptr) {
        manager->bottlesPresent = !listAllBottles.empty();
        // The manager hears of each entry, with true for those that don't count towards the goal,
        // before SetAllTargetsCount subtracts its ignoredTargetCounter.
        for (const auto& object : listAllGameTargets) {
            const auto* target = TargetOf<TargetBehaviorBase>(object);
            manager->ignoreTargetCount(target != nullptr && !target->isTargetHealth);
        }
    }
    SetAllTargetsCount(true);
    ExtraGiven = ExtraBullets;
    listAllHostageCount = static_cast<int>(listAllHostages.size());
    maxTargetScoreTotal = total_score;
    if (manager != nullptr) {
        manager->ScoreInit();
    }
    if (TopCanvas::gameMode == GameMode::M && !Hurdles.empty() && Hurdles.front() != nullptr) {
        Hurdles.front()->SetActive(false);
    }
    // The first tick comes without delay, but the clock stands still until TimerStart, cleared
    // above, is set.
    InvokeRepeating("UpdateCall", 0.0f, 1.0f);
}

void LevelControl::OnDestroy() {
    // If another level woke before this one was destroyed, Instance already points to that one and
    // must be left alone.
    if (Instance->Get() == this) {
        Instance = engine::Ref<LevelControl>();
    }
}

// Puts a random catalogue model in place of each bottle that allows it, and lists whichever object
// ends up standing there. A bottle keeps its own object when it is fixed, when the catalogue is
// empty or when the chosen template is empty, so each one found adds exactly one entry to both
// lists.
void LevelControl::ReplaceBottles(int bottlesAvailable) {
    const auto& models = GameData::Current().catalogue.PrefabsBottles;
    const int modelCount = static_cast<int>(models.size());
    probabilityIndex = 0;
    for (auto* placeholder : Owner().GetComponentsInChildren<TargetBehaviorDerivedBottle>(true)) {
        engine::GameObject& source = placeholder->Owner();
        engine::GameObject* placed = &source;
        // Every bottle moves the counter on, but only a replaced one can take it back to 0, so a fixed bottle
        // that meets it at 2 carries it past and no further special bottle appears.
        probabilityIndex += 1;
        if (placeholder->replaceDefaultBottle && modelCount > 0) {
            int model = 0;
            // Owners of the store's special bottles see one on every second stand.
            if (probabilityIndex == 2 && includeStoreSpecialBottles && modelCount >= kSpecialBottles) {
                // The upper bound is left out of the roll: with 10 models it gives 6 to 9. Going
                // back to 0 puts the next special bottle two further on, so of six replaceable
                // bottles the second, fourth and sixth are special.
                model = engine::Random::Range(modelCount - kSpecialBottles, modelCount);
                probabilityIndex = 0;
            } else {
                // The highest index allowed is bottlesAvailable itself, hence the + 1: a value of
                // 3 rolls 0 to 3. With 20 and only 10 models, rolls above 9 become 9, so the last
                // model comes up more often.
                model = std::clamp(engine::Random::Range(0, bottlesAvailable + 1), 0, modelCount - 1);
            }
            if (models[model]) {
                engine::GameObject* copy = models[model].Instantiate(source.Parent());
                CarryPlaceholder(*placeholder, *copy);
                // The model's bottle may sit below its template's root; the list holds the bottle itself, which is
                // what takes itself off the list when it breaks.
                if (auto* bottle = copy->GetComponentInChildren<TargetBehaviorDerivedBottle>(true)) {
                    // The copy must count and endure as the placeholder did, whatever its template
                    // set.
                    bottle->isTargetHealth = placeholder->isTargetHealth;
                    bottle->Health = placeholder->Health;
                    placed = &bottle->Owner();
                } else {
                    placed = copy;
                }
                // Comes after the copying, since the new bottle takes its place, movement and
                // health from this object.
                engine::Destroy(&source);
            }
        }
        listAllGameTargets.emplace_back(placed);
        listAllBottles.emplace_back(placed);
    }
}

// Matches by address. The total in listAllTargetsCount stays as it was, because what is left is
// worked out from the number put down, not from the list's length.
void LevelControl::RemoveGameTarget(engine::GameObject* target) {
    std::erase_if(listAllGameTargets, [target](const auto& entry) { return entry.Get() == target; });
}

// Only an initial call takes the total; later ones just refresh what is left. With 8 entries
// listed and 2 ignored the total is 6, and once one is put down 5 are left, even if that target
// has since left the list.
void LevelControl::SetAllTargetsCount(bool initial) {
    LevelManager* manager = Manager();
    if (initial) {
        listAllTargetsCount =
            static_cast<int>(listAllGameTargets.size()) - (manager != nullptr ? manager->ignoredTargetCounter : 0);
    }
    const int left = listAllTargetsCount - currentTargetsCount;
    if (manager != nullptr) {
        // Endless waves have no count to run down, as endless bullets have none.
        if (manager->TargetsLeft_Text != nullptr) {
            manager->TargetsLeft_Text->SetText(InfinityTargets ? "∞" : std::to_string(left));
        }
        manager->mytargetMain = left;
    }
}

std::string LevelControl::TimeText() const {
    // Room for any two ints, so a clock that ran wild still reads whole rather than cut short.
    char text[24];
    // An int takes at most 11 characters with its sign, so two of them, the colon and the closing
    // zero come to exactly 24.
    std::snprintf(text, sizeof text, "%02d:%02d", min, sec);
    return text;
}

// Relies on being called once a second, as it takes a whole second off the clock each time; an
// extra call would make the time run fast. The idle hint at the end works in levels without a
// countdown too.
void LevelControl::UpdateCall() {
    LevelManager* manager = Manager();
    // An offer over the level holds the clock: the player is reading it, not playing.
    if (HasCountdown() && TimerStart && !Offers::IsCountdownHeld()) {
        timeRemaining -= 1.0f;
        // With 75 seconds left this tick makes 74, shown as 01:14. The clamp keeps a fractional
        // time that drops below zero at 00:00.
        min = std::max(0, static_cast<int>(std::floor(timeRemaining / 60.0f)));
        sec = std::max(0, static_cast<int>(std::floor(std::fmod(timeRemaining, 60.0f))));
        if (manager != nullptr && manager->TimerText != nullptr) {
            manager->TimerText->SetText(TimeText());
        }
        // The flag lets the alarm start just once, though the time stays under the limit on the
        // ticks that follow.
        if (timeRemaining <= 10.0f && !showTimeAlert) {
            showTimeAlert = true;
            if (manager != nullptr) {
                if (manager->TimerText != nullptr) {
                    manager->TimerText->SetColor({1.0f, 0.0f, 0.0f, 0.39215687f});
                }
                if (engine::GameObject* border = manager->TimeAlarmRedBorder) {
                    border->SetActive(true);
                    if (auto* animator = border->GetComponent<engine::Animator>()) {
                        animator->SetBool("active", true);
                    }
                }
            }
            HighLightBottles();
        }
        // The last seconds tick aloud under the alarm.
        if (showTimeAlert && timeRemaining > 0.0f && manager != nullptr && manager->AudioTimer != nullptr) {
            manager->AudioTimer->Play();
        }
        if (timeRemaining <= 0.0f) {
            // Cleared before the handlers run, so the next tick can't end the turn or level again,
            // and a handler that starts the timer anew isn't undone.
            TimerStart = false;
            if (manager != nullptr) {
                // In a match the clock running out only ends the turn.
                if (manager->isMultiPlayerModeSelect) {
                    MatchTimeUpEvent->Raise();
                } else {
                    manager->CheckOnTimeOver();
                }
            }
        }
    }
    // The flag keeps new markers from being laid on every tick while the player goes on waiting.
    if (manager != nullptr && manager->SecondsSinceLastShot() > 15.0f && !isBottleHighLight) {
        HighLightBottles();
        Invoke("TurnOffHighlight", 3.0f);
        isBottleHighLight = true;
    }
}

// Walks listAllGameTargets rather than listAllBottles because broken bottles leave it, so they get
// no marker. A marker is made as a child of its bottle, which lets it follow a moving one.
void LevelControl::HighLightBottles() {
    LevelManager* manager = Manager();
    if (manager == nullptr || !manager->GlowPointerPref) {
        return;
    }
    for (const auto& object : listAllGameTargets) {
        if (TargetOf<TargetBehaviorDerivedBottle>(object) != nullptr) {
            manager->GlowPointerPref.Instantiate(object.Get())->SetName(kGlowMarkerName);
        }
    }
}

void LevelControl::TurnOffHighlight() {
    for (const auto& object : listAllBottles) {
        // A bottle may have been destroyed since its marker was laid, so the reference is tested
        // before the child is looked up.
        if (object) {
            if (engine::GameObject* marker = object->Find(kGlowMarkerName)) {
                engine::Destroy(marker);
            }
        }
    }
}

// Broken bottles and references to destroyed ones both count as down, and a level without bottles
// gives false.
bool LevelControl::AnyBottleStanding() const {
    return std::any_of(listAllBottles.begin(), listAllBottles.end(), [](const engine::Ref<engine::GameObject>& object) {
        const auto* bottle = TargetOf<TargetBehaviorDerivedBottle>(object);
        return bottle != nullptr && !bottle->isDead;
    });
}

void LevelControl::AwakeNextTarget(float delay) {
    if (!InfinityTargets) {
        // The next board of a sequence is the first one neither shot nor up yet. Counting the targets down cannot
        // find it: broken bottles leave the list, so in a level that mixes them with boards the count would land
        // past boards that never stood up.
        for (const auto& object : listAllGameTargets) {
            auto* target = TargetOf<TargetBehaviorDerivedTarget>(object);
            // Boards that don't count towards the goal are passed over, and at most one is raised
            // per call.
            if (target != nullptr && target->isTargetHealth && !target->isDead && !target->IsStanding()) {
                target->ShowTarget(delay);
                return;
            }
        }
        return;
    }
    // An endless level goes round its boards by the count, bringing each back in turn.
    const int index = currentTargetsCount;
    // A count of 3 picks the fourth entry. A count past the end raises nothing, nor does an entry
    // that is no paper target.
    if (index < 0 || index >= static_cast<int>(listAllGameTargets.size())) {
        return;
    }
    if (auto* target = TargetOf<TargetBehaviorDerivedTarget>(listAllGameTargets[index])) {
        target->ShowTarget(delay);
    }
}

// With checkDead set, boards already shot stay down; without it they are shown again too.
void LevelControl::AwakeTargets(float delay, bool checkDead) {
    for (const auto& object : listAllGameTargets) {
        if (auto* target = TargetOf<TargetBehaviorDerivedTarget>(object)) {
            if (!checkDead || !target->isDead) {
                target->ShowTarget(delay);
            }
        }
    }
}

void LevelControl::AwakeHostages(float) {
    for (const auto& object : listAllHostages) {
        if (auto* hostage = TargetOf<TargetBehaviorDerivedHostage>(object)) {
            hostage->ShowTarget(0.0f);
        }
    }
}

void LevelControl::RaiseWave() {
    if (LevelManager* manager = Manager()) {
        // The index goes up first, so WaveNumberOn runs with the new wave already in place.
        LevelManager::waveIndex.Get() += 1;
        manager->WaveNumberOn();
    }
}

// Without resurrectInWave boards come one at a time: in an endless level of 5, a count of 5 goes
// back to 0 and the first entry is next, while a level with an end stops there. With it, boards
// return together once the count reaches the total, and only in endless levels.
void LevelControl::NextBodyTarget() {
    const bool infinite = TopCanvas::gameMode == GameMode::I;
    if (!resurrectInWave) {
        if (InfinityTargets) {
            engine::Log::Info("listAllTargetsCount : " + std::to_string(currentTargetsCount.Get()) + " " +
                              std::to_string(listAllTargetsCount.Get()));
            // Must be tested before the reset below, since a count already back at 0 would no
            // longer match the total.
            if (currentTargetsCount == listAllTargetsCount && infinite) {
                RaiseWave();
            }
            if (currentTargetsCount >= listAllTargetsCount) {
                currentTargetsCount = 0;
            }
        } else if (currentTargetsCount >= listAllTargetsCount) {
            return;
        }
        AwakeNextTarget(0.0f);
        return;
    }
    if (!InfinityTargets) {
        return;
    }
    engine::Log::Info("resurrectInWave listAllTargetsCount : " + std::to_string(currentTargetsCount.Get()) + " " +
                      std::to_string(listAllTargetsCount.Get()));
    if (currentTargetsCount >= listAllTargetsCount) {
        if (currentTargetsCount == listAllTargetsCount && infinite) {
            RaiseWave();
        }
        currentTargetsCount = 0;
        // A new wave brings back exactly the targets that went down.
        for (const auto& object : listAllGameTargets) {
            if (auto* target = TargetOf<TargetBehaviorDerivedTarget>(object); target != nullptr && target->isDead) {
                target->ShowTarget(0.0f);
            }
        }
    }
    if (currentTargetsCount == listAllTargetsCount && infinite) {
        RaiseWave();
    }
}

void LevelControl::GenrateNumber(int startRange, int endRange) {
    const int r = engine::Random::Range(startRange, endRange + 1);
    engine::Log::Info(std::to_string(r) + " : randomNo");
    // Group 0 holds the points for a score of 6, so a roll of 8 reads group 2. A roll with no
    // group, or a group with no points, leaves the previous aim in place.
    const int group = r - 6;
    if (group < 0 || group >= static_cast<int>(HitPositions.size()) || HitPositions[group].ScoreWisePositions.empty()) {
        return;
    }
    const auto& points = HitPositions[group].ScoreWisePositions;
    randomOuterPoint = engine::Random::Range(0, static_cast<int>(points.size()));
    AiAimPosition = points[randomOuterPoint];
}

void LevelControl::MatchFinishedMP() {
    engine::Log::Info("Match End..............");
    // Stops the one-second tick, and with it the countdown, the alarm and the idle hint. The
    // pending TurnOffHighlight has its own name and isn't cancelled here.
    CancelInvoke("UpdateCall");
}

}  // namespace game

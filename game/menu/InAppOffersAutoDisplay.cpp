#include "game/menu/InAppOffersAutoDisplay.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

namespace {

constexpr float kSlideIn = 0.45f;

bool TakesPart(engine::GameObject& slide, bool checkInteraction) {
    if (!checkInteraction) {
        return true;
    }
    const auto* group = slide.GetComponent<engine::CanvasGroup>();
    return group != nullptr && group->Interactable();
}

float PageWidth(engine::GameObject& slide) { return engine::RectTransform::Of(slide).SizeDelta().x; }

// Slides start and end at the middle of the container; pages off it sit one slide's width to either side.
void ShowSlide(engine::GameObject& slide, bool fromRight) {
    slide.SetActive(true);
    engine::Tween::Kill(&slide);
    auto& rect = engine::RectTransform::Of(slide);
    rect.SetAnchoredPosition({fromRight ? PageWidth(slide) : 0.0f, 0.0f});
    if (fromRight) {
        engine::Tween::MoveAnchored(&slide, {0.0f, 0.0f}, kSlideIn)
            .SetEase(engine::Ease::OutCubic)
            .SetUpdate(true)
            .AsDecoration();
    }
}

}  // namespace

engine::GameObject* InAppOffersAutoDisplay::CurrentSlide() const {
    if (siblingIndex < 0 || siblingIndex >= static_cast<int>(allSlides.size())) {
        return nullptr;
    }
    return allSlides[static_cast<std::size_t>(siblingIndex)];
}

void InAppOffersAutoDisplay::OnEnable() { StartCoroutine(Cycle()); }

void InAppOffersAutoDisplay::Gather() {
    allSlides.clear();
    siblingIndex = 0;
    if (slidesContainer == nullptr) {
        return;
    }
    for (int index = 0; index < slidesContainer->ChildCount(); ++index) {
        engine::GameObject* slide = slidesContainer->GetChild(index);
        if (TakesPart(*slide, checkInteraction)) {
            allSlides.push_back(slide);
        }
        slide->SetActive(false);
    }
    // Without the check only a container that starts with its first slide shows one.
    engine::GameObject* first = CurrentSlide();
    if (first != nullptr && (checkInteraction || first == slidesContainer->GetChild(0))) {
        ShowSlide(*first, false);
    }
}

bool InAppOffersAutoDisplay::KeptSlidesChanged() const {
    // Slides leaving the page move to the front of the container, so the kept set is compared, not the order.
    std::size_t kept = 0;
    for (int index = 0; index < slidesContainer->ChildCount(); ++index) {
        engine::GameObject* slide = slidesContainer->GetChild(index);
        if (TakesPart(*slide, checkInteraction)) {
            if (std::find(allSlides.begin(), allSlides.end(), slide) == allSlides.end()) {
                return true;
            }
            ++kept;
        }
    }
    return kept != allSlides.size();
}

void InAppOffersAutoDisplay::TakeOffPage(engine::GameObject& slide) {
    if (slideOffPageAfter <= 0.0f) {
        slide.SetActive(false);
        return;
    }
    slide.SetAsFirstSibling();
    engine::Tween::Kill(&slide);
    engine::Tween::MoveAnchored(&slide, {-PageWidth(slide), 0.0f}, std::min(kSlideIn, slideOffPageAfter))
        .SetEase(engine::Ease::OutCubic)
        .SetUpdate(true)
        .AsDecoration();
    engine::Tween::DelayedCall(&slide, slideOffPageAfter, [page = &slide] { page->SetActive(false); }).SetUpdate(true);
}

engine::Routine InAppOffersAutoDisplay::Cycle() {
    for (;;) {
        Gather();
        for (;;) {
            co_await engine::WaitForSecondsRealtime{slideDelay + initDelay};
            initDelay = 0.0f;
            // A slide whose offer was bought meanwhile (or one that came back) starts the round again.
            if (allSlides.empty() || KeptSlidesChanged()) {
                break;
            }
            engine::GameObject* leaving = CurrentSlide();
            siblingIndex = (siblingIndex + 1) % static_cast<int>(allSlides.size());
            engine::GameObject* coming = CurrentSlide();
            if (leaving != coming) {
                TakeOffPage(*leaving);
            }
            ShowSlide(*coming, leaving != coming);
        }
    }
}

}  // namespace game

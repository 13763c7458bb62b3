#pragma once

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

// A fresh runtime with one canvas on a window of the given size, and the
// mouse driven frame by frame as a player would drive it.
class UiScene {
public:
    explicit UiScene(int width = 1920, int height = 1080) {
        engine::Canvas::SetScreenSize(width, height);
        root = engine::GameObject::Create("Canvas");
        canvas = root->AddComponent<engine::Canvas>();
        harness.Frame();
    }

    // An element with an image, anchored at one point of its parent.
    engine::Image* Box(const char* name, engine::Vector2 position, engine::Vector2 size,
                       engine::GameObject* parent = nullptr, engine::Vector2 anchor = {0.0f, 0.0f}) {
        engine::GameObject* object = engine::GameObject::Create(name, parent != nullptr ? parent : root);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetPivot({0.0f, 0.0f});
        rect->Place(anchor, position, size);
        return object->AddComponent<engine::Image>();
    }

    void Press(engine::Vector2 at) {
        Step([&] { engine::Input::FeedMouseButton(0, true, at); });
    }
    void MoveTo(engine::Vector2 at) {
        Step([&] { engine::Input::FeedMouseMove(at); });
    }
    // Turns the mouse wheel by `notches` with the pointer at `at`.
    void Wheel(engine::Vector2 at, engine::Vector2 notches) {
        Step([&] {
            engine::Input::FeedMouseMove(at);
            engine::Input::FeedMouseWheel(notches);
        });
    }
    void Release(engine::Vector2 at) {
        Step([&] { engine::Input::FeedMouseButton(0, false, at); });
    }
    void Click(engine::Vector2 at) {
        Press(at);
        Release(at);
    }
    // Presses at `from`, moves to `to` in a few steps and lets go there.
    void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 4) {
        Press(from);
        for (int i = 1; i <= steps; ++i) {
            MoveTo(engine::Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(to);
    }
    void Idle() {
        Step([] {});
    }

    testsupport::SceneHarness harness;
    engine::GameObject* root = nullptr;
    engine::Canvas* canvas = nullptr;

private:
    template <class Feed>
    void Step(const Feed& feed) {
        engine::Input::BeginFrame();
        feed();
        harness.Frame();
    }
};

}  // namespace uitest

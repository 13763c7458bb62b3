#pragma once

#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class GameObject;
struct Touch;

// Turns the frame's input into pointer events on the canvases: every touch
// (the mouse with its button held is finger 0) presses, drags and clicks;
// the hovering mouse enters and leaves. It also keeps the selected element
// and raises BackPressed for Escape and the phone's back key.
//
// One per runtime: the first canvas enabled creates it on a persistent
// object if the scene did not bring one, and a second one removes itself.
class EventSystem : public Component {
public:
    // Movement in pixels before a press turns into a drag.
    static constexpr float kDragThreshold = 10.0f;

    static EventSystem* Current();
    static EventSystem* Ensure();
    // Whether the mouse, or any finger on the screen, is over a UI element
    // that takes rays, so game code can ignore world clicks made on the UI.
    static bool IsPointerOverUi();
    static bool IsPointerOverUi(int pointerId);

    GameObject* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(GameObject* object);

    Event<> BackPressed;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> enter;
        Ref<GameObject> press;
        Ref<GameObject> drag;
        bool eligibleForClick = false;
        bool seen = false;
    };

    void ProcessTouch(const Touch& touch);
    void ProcessHover();
    void Press(Pointer& pointer, GameObject* hit);
    void Move(Pointer& pointer);
    void Release(Pointer& pointer, GameObject* hit, bool canceled);
    static void MoveEnter(Pointer& pointer, GameObject* hit);

    std::unordered_map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
};

}  // namespace engine

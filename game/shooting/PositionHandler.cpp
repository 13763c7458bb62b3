#include "game/shooting/PositionHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace game {
namespace {

engine::Vector3 MoveTowards(const engine::Vector3& from, const engine::Vector3& to, float maxStep) {
    const engine::Vector3 offset = to - from;
    const float distance = offset.Length();
    return distance <= maxStep || distance == 0.0f ? to : from + offset * (maxStep / distance);
}

}  // namespace

void PositionHandler::Awake() { BindMethod("EndDelay", &PositionHandler::EndDelay); }

void PositionHandler::Start() {
    position1 = GetTransform().LocalPosition();
    targetPos = position2;
}

void PositionHandler::Update() {
    if (isDelayed) {
        return;
    }
    engine::Transform& transform = GetTransform();
    currentPos = transform.LocalPosition();
    const float step = engine::Time::DeltaTime() * speed;
    currentPos = Lerp ? currentPos + (targetPos - currentPos) * std::clamp(step, 0.0f, 1.0f)
                      : MoveTowards(currentPos, targetPos, step);
    transform.SetLocalPosition(currentPos);

    // Only the end it is heading for counts: right after turning back the mover is still near the end it
    // left, and testing both ends would pause it there again frame after frame.
    if (engine::Vector3::Distance(currentPos, targetPos) >= kArrival) {
        return;
    }
    const bool atStart = targetPos == position1;
    targetPos = atStart ? position2 : position1;
    isDelayed = true;
    Invoke("EndDelay", atStart ? delay2 : delay1);
}

void PositionHandler::EndDelay() { isDelayed = false; }

}  // namespace game

#pragma once

namespace engine {

// Implemented by components on a rigid body's object that push it every
// physics step rather than every frame (buoyancy, thrusters): the push then
// does not depend on the frame rate. Forces added here act for that step.
class IPhysicsStepHandler {
public:
    virtual void OnPhysicsStep(float step) = 0;

protected:
    ~IPhysicsStepHandler() = default;
};

}  // namespace engine

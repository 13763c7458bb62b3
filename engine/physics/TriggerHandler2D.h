#pragma once

namespace engine {

class RectTrigger2D;

// Implemented by components on an object with a RectTrigger2D that want to
// know when another trigger's rectangle starts or stops overlapping theirs.
class ITriggerHandler2D {
public:
    virtual void OnTriggerEnter2D(RectTrigger2D& other) = 0;
    virtual void OnTriggerExit2D(RectTrigger2D& other) = 0;

protected:
    ~ITriggerHandler2D() = default;
};

}  // namespace engine

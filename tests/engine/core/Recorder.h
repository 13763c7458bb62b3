/*
 * Lets a test check the order of life-cycle hooks across objects: the overrides pass their own
 * names to one helper, which appends to a list the test owns.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace testsupport {

// Writes "<object>.<hook>" into a shared journal for every life-cycle call.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>& journal) : journal_(journal) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_.push_back(Owner().Name() + "." + hook); }
    // Held by reference, so the list must outlive the component, up to and including its
    // OnDestroy.
    std::vector<std::string>& journal_;
};

}  // namespace testsupport

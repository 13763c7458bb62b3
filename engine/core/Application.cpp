/*
 * Records a quit request and its exit status in process-wide state; Quit returns normally, so the
 * request takes effect through polling QuitRequested.
 */
#include "engine/core/Application.h"

#include "engine/core/ProcessStatics.h"

namespace engine {

namespace {

ProcessStatic<bool> quitRequested{false};
ProcessStatic<int> exitStatus{0};

}  // namespace

void Application::Quit(int status) {
    quitRequested = true;
    exitStatus = status;
}

bool Application::QuitRequested() { return quitRequested; }

int Application::ExitStatus() { return exitStatus; }

}  // namespace engine

#include "platform/engine/Engine.h"

#include <exception>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/services/BetweenFrames.h"
#include "platform/services/Log.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/time/RoutineFailure.h"

namespace platform {

Engine& GameObject::engine() const {
    return static_cast<Engine&>(*tree_);
}

Engine::Engine(Services services)
    : SceneTree(services), scheduler_(clock_), tweener_(*this), pointerRouter_(*this) {
    input_.hitTest_ = [this](Vec2 point) { return pointerRouter_.HitTest(point); };
    // What the interface, the world and the components' routines reach through their tree.
    Set(&clock_);
    Set(&scheduler_);
    Set(&input_);
    Set(&pointerRouter_);
    Set(&screen_);
}

Engine::~Engine() {
    TearDownAll();
}

void Engine::RegisterScene(std::string name, SceneBuilder builder) {
    AddScene(std::move(name), [this, builder = std::move(builder)] { builder(*this); });
}

void Engine::ReportRoutineFailures() {
    if (!scheduler_.hasFailures()) return;
    std::string first;
    for (const Scheduler::Failure& failure : scheduler_.TakeFailures()) {
        std::string line = failure.owner.empty() ? std::string("a routine failed")
                                                 : "a routine of \"" + failure.owner + "\" failed";
        try {
            std::rethrow_exception(failure.error);
        } catch (const std::exception& error) {
            line += std::string(": ") + error.what();
        } catch (...) {
        }
        if (services().log) services().log->Error(line);
        if (first.empty()) first = std::move(line);
    }
    throw RoutineFailure(first);
}

void Engine::Tick(float deltaTime) {
    CurrentScope scope(*this);
    ++frame_;
    clock_.Advance(deltaTime);
    scheduler_.BeginFrame();
    input_.BeginFrame();
    if (services().mainThread) services().mainThread->Drain();
    pointerRouter_.Route(input_);
    UpdateComponents();
    scheduler_.ResumeRoutines();
    tweener_.Advance(clock_.deltaTime(), clock_.unscaledDeltaTime());
    scheduler_.RunTimers();
    scheduler_.ResumeEndOfFrame();
    FlushDestroys();
    // A scene loaded at the end of a frame gets its first-frame hooks at once, so the first
    // picture drawn of it already shows what they set up (saved values, the camera's place).
    if (ApplySceneLoad()) {
        StartPending();
        FlushDestroys();
    }
    CompactComponents();
    if (services().betweenFrames) services().betweenFrames->AfterFrame(clock_.unscaledDeltaTime());
    ReportRoutineFailures();
}

}  // namespace platform

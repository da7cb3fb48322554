#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/SceneTree.h"
#include "platform/time/GameClock.h"
#include "platform/time/Scheduler.h"
#include "platform/time/Tweener.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/Screen.h"

namespace platform {

// The frame loop: the scene tree with the clock, the routines, the tweens and the pointer. One
// frame, Tick(dt):
//   input → Start of new components → Update of every active component → routines waiting for
//   the next frame or elapsed seconds → tweens → delayed and repeating calls → routines waiting
//   for the end of the frame → deferred destroys → a pending scene load.
// A routine that throws does not cut the frame short: the frame completes, the failure is logged
// with the routine's owner, and Tick then throws RoutineFailure for the backend to decide on.
// Focus, pause and quit come from the backend between frames.
class Engine final : public SceneTree {
  public:
    using SceneBuilder = std::function<void(Engine&)>;

    explicit Engine(Services services);
    ~Engine() override;

    // The engine whose frame or hook is running; none outside them.
    [[nodiscard]] static Engine* Current() { return static_cast<Engine*>(SceneTree::Current()); }

    [[nodiscard]] GameClock& clock() { return clock_; }
    [[nodiscard]] const GameClock& clock() const { return clock_; }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] Tweener& tweener() { return tweener_; }
    [[nodiscard]] Input& input() { return input_; }
    // Routes the frame's press and release and keeps the canvases, for the renderer too.
    [[nodiscard]] PointerRouter& pointerRouter() { return pointerRouter_; }
    [[nodiscard]] const PointerRouter& pointerRouter() const { return pointerRouter_; }
    [[nodiscard]] std::uint64_t frameCount() const { return frame_; }
    // The screen the backend shows, in interface pixels; the canvases covering it follow it.
    [[nodiscard]] Screen& screen() { return screen_; }
    [[nodiscard]] const Screen& screen() const { return screen_; }

    // Scenes are made by builders registered under their names.
    void RegisterScene(std::string name, SceneBuilder builder);

    void Tick(float deltaTime);

  private:
    void ReleaseTornDownOwners() override { scheduler_.StopTornDownOwners(); }
    void ReportRoutineFailures();

    GameClock clock_;
    Scheduler scheduler_;
    Tweener tweener_;
    Input input_;
    PointerRouter pointerRouter_;
    Screen screen_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform

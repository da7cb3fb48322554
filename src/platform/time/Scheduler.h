#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "platform/time/GameClock.h"
#include "platform/time/Routine.h"

namespace platform {

class Component;

// Runs the timed routines and the delayed and repeating calls of every component, on the game
// clock. Entries run in the order they were added; one added during a pass first runs in the
// next pass; a removed entry is marked and compacted away after the pass, so order never changes.
class Scheduler {
  public:
    explicit Scheduler(const GameClock& clock) : clock_(clock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    const GameClock& clock() const { return clock_; }

    // Runs the routine's first step at once; a routine that finishes there gives no handle.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    bool IsRunning(RoutineHandle handle) const;

    void Invoke(Component* owner, std::function<void()> call, float delay, float period);
    // Cancels the owner's routines and calls; used when it is destroyed.
    void StopAll(Component* owner);
    void CancelInvokes(Component* owner);

    // The frame passes, in the order the engine calls them.
    void BeginFrame() { ++frame_; }
    void ResumeRoutines();  // next frame and elapsed seconds
    void RunTimers();
    void ResumeEndOfFrame();

    std::size_t routineCount() const;

  private:
    struct RoutineEntry {
        std::uint64_t id;
        Component* owner;
        Routine::Handle handle;
        std::uint64_t suspendedInFrame;
        bool dead = false;
    };
    struct TimerEntry {
        Component* owner;
        std::function<void()> call;
        double due;
        float period;  // below 0: once
        std::uint64_t addedInFrame;
        bool dead = false;
    };

    // Resumes one routine; false when it has finished.
    bool Step(RoutineEntry& entry);
    void Compact();

    const GameClock& clock_;
    std::deque<RoutineEntry> routines_;
    std::deque<TimerEntry> timers_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    int passDepth_ = 0;
};

}  // namespace platform

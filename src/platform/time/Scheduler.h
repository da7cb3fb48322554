#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/LiveList.h"
#include "platform/time/GameClock.h"
#include "platform/time/Routine.h"

namespace platform {

class Component;

// Runs the timed routines and the delayed and repeating calls of every component, on the game
// clock. Entries run in the order they were added; one added during a pass first runs in the
// next pass; a removed entry is marked and compacted away after the pass, so order never changes.
// A routine that throws while the frame resumes it ends there; its error is kept for the engine
// to take, so the rest of the frame still runs.
class Scheduler {
  public:
    struct Failure {
        std::string owner;  // the owner's object name, empty for none
        std::exception_ptr error;
    };

    explicit Scheduler(const GameClock& clock);
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    [[nodiscard]] const GameClock& clock() const { return clock_; }

    // Runs the routine's first step at once; a routine that finishes there gives no handle.
    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle handle);
    [[nodiscard]] bool IsRunning(RoutineHandle handle) const;

    void Invoke(Component* owner, std::function<void()> call, float delay, float period);
    void StopAll(Component* owner);
    // Cancels the routines and calls of every owner torn down since the last sweep, in one pass,
    // while the owners are still in memory.
    void StopTornDownOwners();
    void CancelInvokes(Component* owner);

    // The frame passes, in the order the engine calls them.
    void BeginFrame() { ++frame_; }
    void ResumeRoutines();  // next frame and elapsed seconds
    void RunTimers();
    void ResumeEndOfFrame();

    [[nodiscard]] std::size_t routineCount() const;
    // The routines that threw in this frame's passes, oldest first; taking them clears the list.
    [[nodiscard]] std::vector<Failure> TakeFailures() { return std::exchange(failures_, {}); }
    [[nodiscard]] bool hasFailures() const { return !failures_.empty(); }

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

    // Resumes the routine at a place in the list; false when it has finished. The step may
    // start others, which can move the entries: none is held across it.
    bool Step(std::size_t place);
    // Step for the frame's passes: a throw ends the routine and is kept for the engine.
    void StepInPass(std::size_t place);
    // Marks a routine ended, to be freed and swept by the next Compact outside a pass.
    void End(RoutineEntry& entry);
    void Compact();
    // Counts a routine's new wait into the earliest time one may be due.
    void NoteWait(const RoutineWait& wait);

    const GameClock& clock_;
    // Starting a routine or a call reuses an ended one's entry, so it does not allocate: the
    // routines' list keeps its room, the calls' list its entries.
    std::vector<RoutineEntry> routines_;
    LiveList<TimerEntry> timers_;
    // The earliest game-clock time any waiting routine may be due (minus infinity while one
    // waits for the next frame): until then the frame's resume pass has nothing to do.
    double earliestDue_;
    std::uint64_t nextId_ = 1;
    std::uint64_t frame_ = 0;
    int passDepth_ = 0;
    bool ended_ = false;       // a routine was marked ended since the last sweep
    bool timerEnded_ = false;  // a call was cancelled or ran its last since the last sweep
    std::vector<Failure> failures_;
};

}  // namespace platform

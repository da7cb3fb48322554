#include "platform/time/Scheduler.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

// Frame times are sums of float steps; a due time reached up to this much early counts as
// reached, so a 0.3 s wait at 0.1 s frames ends on the third frame.
constexpr double kDueSlack = 1e-6;
constexpr double kNever = std::numeric_limits<double>::infinity();

bool OwnerGone(const Component* owner) {
    return owner != nullptr && owner->gameObject().destroyPending();
}

// Marks a pass over the routines, during which finished ones are only marked; the mark is
// lifted even when a routine's step throws, so later passes still reclaim them.
class PassScope {
  public:
    explicit PassScope(int& depth) : depth_(depth) { ++depth_; }
    PassScope(const PassScope&) = delete;
    PassScope& operator=(const PassScope&) = delete;
    ~PassScope() { --depth_; }

  private:
    int& depth_;
};

}  // namespace

void WaitForSeconds::await_suspend(Routine::Handle h) const noexcept {
    auto& promise = h.promise();
    promise.wait = {RoutineWait::Kind::Seconds, promise.scheduler->clock().time() + seconds};
}

Scheduler::Scheduler(const GameClock& clock) : clock_(clock), earliestDue_(kNever) {}

Scheduler::~Scheduler() {
    for (auto& entry : routines_) {
        if (entry.handle) entry.handle.destroy();
    }
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    const std::uint64_t id = nextId_++;
    const std::size_t place = routines_.size();
    routines_.push_back({id, owner, handle, frame_});
    bool running = false;
    {
        PassScope pass(passDepth_);
        running = Step(place);
    }
    if (!running) {
        Compact();
        return {};
    }
    return {id};
}

bool Scheduler::Step(std::size_t place) {
    Routine::Handle handle = routines_[place].handle;
    Routine::promise_type& promise = handle.promise();
    promise.wait = {};
    handle.resume();
    // Taken again: the routines it started may have moved the list. It stays at its place,
    // as nothing is swept during a pass.
    RoutineEntry& entry = routines_[place];
    if (promise.error) {
        auto error = promise.error;
        End(entry);
        std::rethrow_exception(error);
    }
    if (handle.done()) End(entry);
    if (!entry.dead) NoteWait(promise.wait);
    entry.suspendedInFrame = frame_;
    return !entry.dead;
}

void Scheduler::NoteWait(const RoutineWait& wait) {
    if (wait.kind == RoutineWait::Kind::NextFrame) {
        earliestDue_ = -kNever;
    } else if (wait.kind == RoutineWait::Kind::Seconds) {
        earliestDue_ = std::min(earliestDue_, wait.resumeAt);
    }
}

void Scheduler::StepInPass(std::size_t place) {
    try {
        Step(place);
    } catch (...) {
        const Component* owner = routines_[place].owner;
        failures_.push_back(
            {owner ? owner->gameObject().name() : std::string(), std::current_exception()});
    }
}

void Scheduler::Stop(RoutineHandle handle) {
    for (auto& entry : routines_) {
        if (entry.id == handle.id) End(entry);
    }
    Compact();
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const RoutineEntry& e) { return e.id == handle.id && !e.dead; });
}

std::size_t Scheduler::routineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                  [](const RoutineEntry& e) { return !e.dead; }));
}

void Scheduler::Invoke(Component* owner, std::function<void()> call, float delay, float period) {
    timers_.Add() = {owner, std::move(call), clock_.time() + delay, period, frame_};
}

void Scheduler::StopAll(Component* owner) {
    for (auto& entry : routines_) {
        if (entry.owner == owner) End(entry);
    }
    CancelInvokes(owner);
    Compact();
}

void Scheduler::StopTornDownOwners() {
    auto tornDown = [](const Component* owner) { return owner != nullptr && owner->destroyed_; };
    for (auto& entry : routines_) {
        if (tornDown(entry.owner)) End(entry);
    }
    for (auto& timer : timers_) {
        if (tornDown(timer.owner)) timer.dead = timerEnded_ = true;
    }
    Compact();
}

void Scheduler::CancelInvokes(Component* owner) {
    for (auto& timer : timers_) {
        if (timer.owner == owner) timer.dead = timerEnded_ = true;
    }
}

void Scheduler::ResumeRoutines() {
    // Most frames no wait is over: the routines are visited only when one may be.
    if (clock_.time() + kDueSlack >= earliestDue_) {
        PassScope pass(passDepth_);
        earliestDue_ = kNever;  // worked out again from every wait the pass leaves
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const RoutineEntry& entry = routines_[i];
            if (entry.dead) continue;
            const RoutineWait& wait = entry.handle.promise().wait;
            bool due = wait.kind == RoutineWait::Kind::NextFrame ||
                       (wait.kind == RoutineWait::Kind::Seconds &&
                        clock_.time() + kDueSlack >= wait.resumeAt);
            if (due && entry.suspendedInFrame < frame_ && !OwnerGone(entry.owner)) {
                StepInPass(i);
            } else {
                NoteWait(wait);
            }
        }
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    {
        PassScope pass(passDepth_);
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const RoutineEntry& entry = routines_[i];
            if (entry.dead || entry.handle.promise().wait.kind != RoutineWait::Kind::EndOfFrame ||
                OwnerGone(entry.owner)) {
                continue;
            }
            // A routine that waited for the end of this frame during this pass waits for the next.
            if (entry.suspendedInFrame == frame_ + 1) continue;
            StepInPass(i);
            RoutineEntry& stepped = routines_[i];
            if (!stepped.dead &&
                stepped.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) {
                stepped.suspendedInFrame = frame_ + 1;
            }
        }
    }
    Compact();
}

void Scheduler::RunTimers() {
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TimerEntry& timer = timers_[i];
        if (timer.dead || timer.addedInFrame >= frame_ || OwnerGone(timer.owner) ||
            clock_.time() + kDueSlack < timer.due) {
            continue;
        }
        if (timer.period < 0.0f) {
            timer.dead = timerEnded_ = true;
        } else {
            // Keep the phase; at most one call per frame.
            timer.due += timer.period;
        }
        // Called in its place: a call it adds takes a new entry, and none is swept until the
        // pass is over.
        timer.call();
    }
    if (!timerEnded_) return;
    timerEnded_ = false;
    timers_.Sweep();
}

void Scheduler::End(RoutineEntry& entry) {
    entry.dead = true;
    ended_ = true;
}

void Scheduler::Compact() {
    // Most passes end no routine; the list is visited only after one did.
    if (passDepth_ > 0 || !ended_) return;
    ended_ = false;
    {
        // A frame's teardown may start or stop routines: those wait for the next sweep.
        PassScope pass(passDepth_);
        for (std::size_t i = 0; i < routines_.size(); ++i) {
            RoutineEntry& entry = routines_[i];
            if (entry.dead && entry.handle) {
                Routine::Handle handle = std::exchange(entry.handle, {});
                handle.destroy();
            }
        }
    }
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const RoutineEntry& e) { return e.dead && !e.handle; }),
                    routines_.end());
}

}  // namespace platform

#include "platform/time/Scheduler.h"

#include <algorithm>
#include <utility>

#include "platform/core/GameObject.h"

namespace platform {

namespace {

// Frame times are sums of float steps; a due time reached up to this much early counts as
// reached, so a 0.3 s wait at 0.1 s frames ends on the third frame.
constexpr double kDueSlack = 1e-6;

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

Scheduler::~Scheduler() {
    for (auto& entry : routines_) entry.handle.destroy();
}

RoutineHandle Scheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    handle.promise().scheduler = this;
    RoutineEntry& entry = routines_.Add();
    entry = {nextId_++, owner, handle, frame_};
    const std::uint64_t id = entry.id;
    bool running = false;
    {
        PassScope pass(passDepth_);
        running = Step(entry);
    }
    if (!running) {
        Compact();
        return {};
    }
    return {id};
}

bool Scheduler::Step(RoutineEntry& entry) {
    Routine::Handle handle = entry.handle;
    handle.promise().wait = {};
    handle.resume();
    // The routine may have started others, so entry may no longer be at the same place
    // in the deque's bookkeeping; deque keeps references valid on push_back.
    if (handle.promise().error) {
        auto error = handle.promise().error;
        End(entry);
        std::rethrow_exception(error);
    }
    if (handle.done()) End(entry);
    entry.suspendedInFrame = frame_;
    return !entry.dead;
}

void Scheduler::StepInPass(RoutineEntry& entry) {
    try {
        Step(entry);
    } catch (...) {
        const Component* owner = entry.owner;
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
    return routines_.CountLive();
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
        if (tornDown(timer.owner)) timer.dead = true;
    }
    Compact();
}

void Scheduler::CancelInvokes(Component* owner) {
    for (auto& timer : timers_) {
        if (timer.owner == owner) timer.dead = true;
    }
}

void Scheduler::ResumeRoutines() {
    {
        PassScope pass(passDepth_);
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            RoutineEntry& entry = routines_[i];
            if (entry.dead || entry.suspendedInFrame >= frame_ || OwnerGone(entry.owner)) continue;
            const RoutineWait& wait = entry.handle.promise().wait;
            bool due = wait.kind == RoutineWait::Kind::NextFrame ||
                       (wait.kind == RoutineWait::Kind::Seconds &&
                        clock_.time() + kDueSlack >= wait.resumeAt);
            if (due) StepInPass(entry);
        }
    }
    Compact();
}

void Scheduler::ResumeEndOfFrame() {
    {
        PassScope pass(passDepth_);
        const std::size_t count = routines_.size();
        for (std::size_t i = 0; i < count; ++i) {
            RoutineEntry& entry = routines_[i];
            if (entry.dead || entry.handle.promise().wait.kind != RoutineWait::Kind::EndOfFrame ||
                OwnerGone(entry.owner)) {
                continue;
            }
            // A routine that waited for the end of this frame during this pass waits for the next.
            if (entry.suspendedInFrame == frame_ + 1) continue;
            StepInPass(entry);
            if (!entry.dead && entry.handle.promise().wait.kind == RoutineWait::Kind::EndOfFrame) {
                entry.suspendedInFrame = frame_ + 1;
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
            timer.dead = true;
        } else {
            // Keep the phase; at most one call per frame.
            timer.due += timer.period;
        }
        auto call = timer.call;  // the call may add timers
        call();
    }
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
    for (auto& entry : routines_) {
        if (entry.dead && entry.handle) {
            entry.handle.destroy();
            entry.handle = {};
        }
    }
    routines_.Sweep();
}

}  // namespace platform

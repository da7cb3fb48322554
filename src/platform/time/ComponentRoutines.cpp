// The components' timed routines and delayed calls, run by the scheduler their tree publishes.
#include "platform/core/Component.h"
#include "platform/core/SceneTree.h"
#include "platform/time/Routine.h"
#include "platform/time/Scheduler.h"

namespace platform {

namespace {

Scheduler& SchedulerOf(const Component& component) {
    return *component.tree().Get<Scheduler>();
}

}  // namespace

// A component torn down in this pass is freed at its end: it takes no new routines or calls.
RoutineHandle Component::StartCoroutine(Routine routine) {
    if (destroyed_) return {};
    return SchedulerOf(*this).Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) SchedulerOf(*this).Stop(handle);
}

void Component::StopAllCoroutines() {
    SchedulerOf(*this).StopAll(this);
}

void Component::Invoke(std::function<void()> call, float delay) {
    if (destroyed_) return;
    SchedulerOf(*this).Invoke(this, std::move(call), delay, -1.0f);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float period) {
    if (destroyed_) return;
    SchedulerOf(*this).Invoke(this, std::move(call), delay, period);
}

void Component::CancelInvoke() {
    SchedulerOf(*this).CancelInvokes(this);
}

}  // namespace platform

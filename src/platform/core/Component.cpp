#include "platform/core/Component.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace platform {

Transform& Component::transform() const {
    return gameObject_->transform();
}
Engine& Component::engine() const {
    return gameObject_->engine();
}
Services& Component::services() const {
    return engine().services();
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (enabled) engine().startsPending_ = true;
    if (!awoken_ || !gameObject_->activeInHierarchy()) return;
    Engine::CurrentScope scope(engine());
    if (enabled) {
        OnEnable();
    } else {
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_->activeInHierarchy();
}

// A component torn down in this pass is freed at its end: it takes no new routines or calls.
RoutineHandle Component::StartCoroutine(Routine routine) {
    if (destroyed_) return {};
    return engine().scheduler().Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (handle) engine().scheduler().Stop(handle);
}

void Component::StopAllCoroutines() {
    Scheduler& scheduler = engine().scheduler();
    scheduler.StopAll(this);
}

void Component::Invoke(std::function<void()> call, float delay) {
    if (destroyed_) return;
    engine().scheduler().Invoke(this, std::move(call), delay, -1.0f);
}

void Component::InvokeRepeating(std::function<void()> call, float delay, float period) {
    if (destroyed_) return;
    engine().scheduler().Invoke(this, std::move(call), delay, period);
}

void Component::CancelInvoke() {
    engine().scheduler().CancelInvokes(this);
}

}  // namespace platform

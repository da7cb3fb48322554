#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"

// A rewarded ad's result for a component's handler. The result may come after the scene that
// asked is gone, so the component is looked up again by its object then; a gone one gets none.
template <class T>
std::function<void(bool)> RewardCallBack(T& component, void (T::*handler)(bool)) {
    platform::Engine& engine = component.engine();
    const platform::ObjectRef self = component.gameObject().ref();
    return [&engine, self, handler](bool success) {
        if (platform::GameObject* object = engine.Resolve(self)) {
            if (T* target = object->template GetComponent<T>()) (target->*handler)(success);
        }
    };
}

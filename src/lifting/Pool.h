#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/ViewTemplate.h"
#include "platform/engine/Engine.h"

// A fixed set of effect objects made once when the pool is created, so nothing is created while
// playing. Each class of pool publishes its latest instance to its engine, read through
// SharedInstance(); an object is idle while it is inactive and busy while active.
template <class Self>
class Pool : public platform::Component {
  public:
    // The latest pool of this class in the current engine, or none.
    [[nodiscard]] static Self* SharedInstance() {
        return platform::Engine::CurrentInstance<Self>();
    }

    std::vector<platform::GameObject*> pooledObjects;
    platform::ViewTemplate objectToPool;
    int amountToPool = 0;

    void Awake() override {
        engine().Set(static_cast<Self*>(this));
        for (int i = 0; i < amountToPool; ++i) {
            platform::GameObject& object = engine().Instantiate(objectToPool, gameObject());
            object.SetActive(false);
            pooledObjects.push_back(&object);
            static_cast<Self*>(this)->Prepare(object);
        }
    }

    // The slot must not outlive the scene that owns the pool.
    void OnDestroy() override { engine().Clear(static_cast<Self*>(this)); }

    // The first idle object in creation order; false when every one is busy.
    [[nodiscard]] bool GetPooledObject(platform::GameObject*& object) const {
        for (platform::GameObject* candidate : pooledObjects) {
            if (!candidate->activeInHierarchy()) {
                object = candidate;
                return true;
            }
        }
        object = nullptr;
        return false;
    }

  protected:
    // Adjusts a freshly made object; a pool keeps the template as it is unless it says otherwise.
    void Prepare(platform::GameObject& /*object*/) {}
};

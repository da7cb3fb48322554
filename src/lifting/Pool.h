#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/ViewTemplate.h"

// A fixed set of effect objects made once when the pool is created, so nothing is created while
// playing. Each class of pool publishes its latest instance in SharedInstance; an object is idle
// while it is inactive and busy while active.
template <class Self>
class Pool : public platform::Component {
  public:
    static inline Self* SharedInstance = nullptr;

    std::vector<platform::GameObject*> pooledObjects;
    platform::ViewTemplate objectToPool;
    int amountToPool = 0;

    void Awake() override {
        SharedInstance = static_cast<Self*>(this);
        for (int i = 0; i < amountToPool; ++i) {
            platform::GameObject& object = engine().Instantiate(objectToPool, gameObject());
            object.SetActive(false);
            pooledObjects.push_back(&object);
            static_cast<Self*>(this)->Prepare(object);
        }
    }

    // The slot must not outlive the scene that owns the pool.
    void OnDestroy() override {
        if (SharedInstance == this) SharedInstance = nullptr;
    }

    // The first idle object in creation order; false when every one is busy.
    bool GetPooledObject(platform::GameObject*& object) const {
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

#pragma once

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

// A component that exists once per app run and is reached through Ins(). The first instance
// created registers itself; any later copy removes its whole scene object at creation.
template <class T>
class Singleton : public platform::Component {
  public:
    // When set on the registered instance, its scene object outlives scene changes.
    bool needDontDestroy = false;

    // The registered instance, or none. Never searches for or creates one.
    static T* Ins() { return instance; }

    void Awake() override {
        if (instance == nullptr) {
            instance = static_cast<T*>(this);
            if (needDontDestroy) engine().DontDestroyOnLoad(RootOf(gameObject()));
            SetUp();
        } else if (instance != this) {
            engine().Destroy(gameObject());
        }
    }

    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  protected:
    // Called once, on the instance that has just been registered.
    virtual void SetUp() {}

  private:
    static platform::GameObject& RootOf(platform::GameObject& object) {
        platform::GameObject* root = &object;
        while (root->parent() != nullptr) root = root->parent();
        return *root;
    }

    // Cleared at the registered instance's teardown, so a destroyed one reads as none.
    static inline T* instance = nullptr;
};

#pragma once

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"

// A component that exists once per engine and is reached through Ins(). The first instance
// created registers itself with its engine; any later copy removes its whole scene object at
// creation.
template <class T>
class Singleton : public platform::Component {
  public:
    // When set on the registered instance, its scene object outlives scene changes.
    bool needDontDestroy = false;

    // The instance registered with the current engine, or none. Never searches for or creates
    // one.
    [[nodiscard]] static T* Ins() { return platform::Engine::CurrentInstance<T>(); }

    void Awake() override {
        T* registered = engine().template Get<T>();
        if (registered == nullptr) {
            engine().Set(static_cast<T*>(this));
            if (needDontDestroy) engine().DontDestroyOnLoad(RootOf(gameObject()));
            SetUp();
        } else if (registered != this) {
            engine().Destroy(gameObject());
        }
    }

    // A destroyed instance reads as none.
    void OnDestroy() override { engine().Clear(static_cast<T*>(this)); }

  protected:
    // Called once, on the instance that has just been registered.
    virtual void SetUp() {}

  private:
    static platform::GameObject& RootOf(platform::GameObject& object) {
        platform::GameObject* root = &object;
        while (root->parent() != nullptr) root = root->parent();
        return *root;
    }
};

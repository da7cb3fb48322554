#pragma once

#include "platform/core/Component.h"
#include "platform/engine/Engine.h"

// A component class whose latest instance is published to its engine when it is created and
// read class-wide through SharedInstance(); the slot empties when that instance goes.
template <class Self>
class Published : public platform::Component {
  public:
    // The latest instance in the current engine, or none.
    [[nodiscard]] static Self* SharedInstance() {
        return platform::Engine::CurrentInstance<Self>();
    }

    void Awake() override { engine().Set(static_cast<Self*>(this)); }
    void OnDestroy() override { engine().Clear(static_cast<Self*>(this)); }
};

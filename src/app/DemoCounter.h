#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

// Counts the presses of the button it sits on and gives the button a little pop each time.
class DemoCounter : public platform::Component {
  public:
    platform::Text* label = nullptr;

    void Count() {
        ++count_;
        if (label)
            label->text = "Clicked " + std::to_string(count_) + (count_ == 1 ? " time" : " times");
        transform().SetLocalScale({1.15f, 1.15f, 1.0f});
        engine()
            .tweener()
            .Scale(transform(), {1.0f, 1.0f, 1.0f}, 0.25f)
            .SetEase(platform::Ease::OutBack);
    }
    int count() const { return count_; }

  private:
    int count_ = 0;
};

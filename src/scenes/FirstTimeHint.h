#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {
class RectTransform;
}

// The first-time hint: a pointing hand and "Tap to lift!" over the character until the
// player's first three taps on the world. Then the saved "tutorialDone" is 1 and it never comes
// back. It is drawn only: nothing in it takes a tap, so a tap on it lifts. Automatic lifts do
// not count.
class FirstTimeHint : public platform::Component {
  public:
    static constexpr int kTaps = 3;
    static constexpr std::string_view kDoneKey = "tutorialDone";

    platform::RectTransform* hand = nullptr;  // bobs towards the character

    void Start() override;
    void Update() override;

  private:
    int taps_ = 0;
    platform::Vec2 handHome_;
};

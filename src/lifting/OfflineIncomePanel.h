#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/services/Culture.h"

namespace platform {
class Text;
}

// "While you were away": a short panel on the main screen telling the player how long the game
// was closed and how much strength the offline lifts brought. It is shown only for a credit
// above zero and goes away when tapped (its button is bound to Dismiss in the scene).
class OfflineIncomePanel : public platform::Component {
  public:
    // The scene object that carries the panel; it starts hidden.
    static constexpr std::string_view ObjectName = "Offline Income Panel";

    platform::Text* awayText = nullptr;
    platform::Text* creditText = nullptr;

    // Shows the panel for a credit above zero; otherwise leaves it as it is.
    void Show(double secondsAway, float credit, const platform::Culture& culture);
    void Dismiss();

    // The time away as the player reads it: "45 s", "12 min", "2 h 14 min", "3 d 5 h".
    static std::string FormatDuration(double seconds);
};

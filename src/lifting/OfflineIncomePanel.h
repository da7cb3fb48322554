#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/services/Culture.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class PlayerController;

// "While you were away": a card over the main screen telling the player how much strength the
// offline lifts brought, which the start-up has already credited, and how long the game was
// closed. It shows only after a minute or more away with a credit above zero. Its close button
// closes it; "2× by ad" credits the same strength once more for a rewarded ad, once per card.
// Its buttons are bound to Close and DoubleByAd in the scene.
class OfflineIncomePanel : public platform::Component {
  public:
    // The scene object that carries the panel; it starts hidden.
    static constexpr std::string_view kObjectName = "Offline Income Panel";
    // Shorter absences are not worth a card.
    static constexpr double kMinimumAwaySeconds = 60.0;
    // The game's own analytics event and ad placement of the doubled credit.
    static constexpr std::string_view kDoubleOpenEvent = "Ads_Open_video_reward_x2_offline";
    static constexpr std::string_view kDoublePlacement = "watch_ads_x2_offline";

    PlayerController* player = nullptr;            // scene
    platform::Text* awayText = nullptr;            // scene
    platform::Text* creditText = nullptr;          // scene
    platform::GameObject* doubleButton = nullptr;  // scene: "2× by ad"

    // Shows the card for an absence of a minute or more and a credit above zero; otherwise
    // leaves it as it is.
    void Show(double secondsAway, float credit, const platform::Culture& culture);
    void Close();
    void DoubleByAd();
    void DoubleByAdCallBack(bool success);

    // The time away as the player reads it: "45 s", "12 min", "2 h 14 min", "3 d 5 h".
    static std::string FormatDuration(double seconds);

  private:
    float credit_ = 0.0f;
    bool doubled_ = false;
};

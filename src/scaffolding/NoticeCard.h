#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

// The main screen's small notice card: shows each text the services post for the player (the
// save cannot be written, the save was restored) for a few seconds, one after another, on the
// unscaled clock so an ad that stops the game does not keep it up.
class NoticeCard : public platform::Component {
  public:
    platform::GameObject* card = nullptr;  // hidden while there is nothing to show
    platform::Text* text = nullptr;
    float showSeconds = 6.0f;
    // Longer texts break at spaces into lines of at most this many characters.
    std::size_t lineLength = 34;

    void Start() override;
    void Update() override;

    // The text laid out for the card.
    static std::string Layout(std::string_view text, std::size_t lineLength);

  private:
    float shownFor_ = 0.0f;
    bool showing_ = false;
};

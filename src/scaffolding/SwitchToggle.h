#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Vector.h"

namespace platform {
class Image;
class Toggle;
class Transform;
}  // namespace platform

class GameManager;

// Turns the toggle on its object into an animated switch: the handle slides to its authored
// place (on) or the mirror of it (off), the background and handle change colour, and the
// switch writes 1 or 0 under its setting's key, then re-applies the music setting. The
// authored look is the on look.
class SwitchToggle : public platform::Component {
  public:
    platform::Transform* uiHandleRectTransform = nullptr;  // scene: the handle
    platform::Color backgroundUnActiveColor;               // scene
    platform::Color handleUnActiveColor;                   // scene
    std::string settingKey;                                // scene

    void Awake() override;
    void OnDestroy() override;

    void OnSwitch(bool on);

  private:
    platform::Image* _backgroundImage = nullptr;
    platform::Image* _handleImage = nullptr;
    platform::Color _backgroundDefaultColor;
    platform::Color _handleDefaultColor;
    platform::Toggle* _toggle = nullptr;
    platform::Vec2 _handlePosition;
    GameManager* _gameManager = nullptr;
    std::size_t listener_ = 0;
};

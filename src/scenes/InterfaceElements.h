#pragma once

#include <string>

#include "model/Palette.h"
#include "platform/core/Vector.h"
#include "platform/ui/Text.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

// The building blocks the screens are laid out with.

struct Place {
    platform::Vec2 anchor;  // the point of the parent the element hangs from, and its own pivot
    platform::Vec2 position;
    platform::Vec2 size;
};

platform::GameObject& Element(platform::GameObject& parent, std::string name, Place place);

// Covers the whole of its parent.
platform::GameObject& Stretched(platform::GameObject& parent, std::string name);

platform::Image& AddImage(platform::GameObject& object, std::string sprite, platform::Color color,
                          bool blocksTaps = true);

platform::Text& AddText(platform::GameObject& object, std::string content, int fontSize,
                        platform::Text::Align align = platform::Text::Align::Center);

// A coloured button with a bold label across it.
platform::Button& LabelledButton(platform::GameObject& parent, std::string name, Place place,
                                 platform::Color color, std::string label);

// A button that plays an ad: the ad purple with the video mark left of its label.
platform::Button& AdButton(platform::GameObject& parent, std::string name, Place place,
                           std::string label);

// The mark of everything that plays a video ad, a white film frame with a play triangle.
platform::GameObject& VideoMark(platform::GameObject& parent, Place place);

// The one close button of every panel: a red disc with a cross on the card's top right corner.
platform::Button& CloseButton(platform::GameObject& card);

// A button whose face is a plain picture of the colour.
platform::Button& ColouredButton(platform::GameObject& object, platform::Color face);

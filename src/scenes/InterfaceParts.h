#pragma once

#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// Where an interface element hangs in its parent.
struct Place {
    platform::Vec2 anchor;  // the point of the parent the element hangs from, and its own pivot
    platform::Vec2 position;
    platform::Vec2 size;
};

// A new interface element under the parent.
platform::GameObject& Element(platform::GameObject& parent, std::string name, Place place);

// A picture, named or plain, on the element; with blocksTaps the pointer hits it.
platform::Image& AddImage(platform::GameObject& object, std::string sprite, platform::Color color,
                          bool blocksTaps = true);

// A bold text on the element.
platform::Text& AddText(platform::GameObject& object, std::string content, int fontSize,
                        platform::Text::Align align = platform::Text::Align::Center);

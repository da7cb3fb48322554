#pragma once

#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

// A line or block of interface text. Rich text allows the <b>, <i>, <size=N> and
// <color=...> tags; plain text shows them as written.
class Text : public Graphic {
  public:
    enum class Align { Left, Center, Right };

    std::string text;
    int fontSize = 28;
    bool bold = false;
    bool richText = false;
    Align align = Align::Center;
    // A log's label: text starts at the top, and text taller than the rectangle is cut at the
    // top so the last line shows at the bottom. Otherwise text is centred and may spill over.
    bool scrollToEnd = false;
    // Pixels of the dark outline around light text, for text drawn over a busy picture; 0 is
    // the thin outline every light text has.
    int outline = 0;

    Text() { raycastTarget = false; }
};

}  // namespace platform

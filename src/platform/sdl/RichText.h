#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"

namespace platform {

// Interface text broken into lines of styled runs. With rich text on, <b>, <i>, <size=N> and
// <color=name|#RRGGBB|#RRGGBBAA> change the style until their closing tag; anything else that
// looks like a tag is shown as written, as is every tag with rich text off.
class RichText {
  public:
    struct Style {
        bool bold = false;
        int size = 28;
        Color color;
        friend bool operator==(const Style&, const Style&) = default;
    };
    struct Run {
        std::string text;
        Style style;
        friend bool operator==(const Run&, const Run&) = default;
    };
    using Line = std::vector<Run>;

    static std::vector<Line> Layout(std::string_view text, Style base, bool rich);
    // A colour by name or hex as the <color> tag takes it; none when it is neither.
    static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace platform

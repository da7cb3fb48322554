/*
 * Splits marked-up text into lines of runs that each have one style. Layout reads the text once,
 * collecting characters until a line break or an accepted tag, and keeps a stack of styles whose
 * top applies to the characters being read. ApplyTag changes that stack and ParseColor reads
 * colour values; when either refuses, the tag stays in the text as ordinary characters.
 */
#include "platform/sdl/RichText.h"

#include <array>
#include <charconv>
#include <utility>

namespace platform {

namespace {

// The whole text must be a positive number that fits an int, so "28px", "0" and an empty text all
// give none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// Applies one tag to the style stack; false when it is not a tag this text knows.
bool ApplyTag(std::string_view tag, std::vector<RichText::Style>& stack) {
    // A closing tag drops the newest style without comparing names. The base style is never
    // popped, so stack.back() stays valid, and a surplus closing tag is swallowed without effect.
    if (tag == "/b" || tag == "/i" || tag == "/size" || tag == "/color") {
        if (stack.size() > 1) stack.pop_back();
        return true;
    }
    // Starts from the current style, so nested tags add to the outer ones.
    RichText::Style next = stack.back();
    if (tag == "b") {
        next.bold = true;
    } else if (tag == "i") {
        // No oblique face is loaded; italics keep the upright one.
    } else if (tag.starts_with("size=")) {
        auto size = ParseInt(tag.substr(5));
        if (!size) return false;
        next.size = *size;
    } else if (tag.starts_with("color=")) {
        std::string_view value = tag.substr(6);
        // The length check keeps a lone quote from counting as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front()) {
            value = value.substr(1, value.size() - 2);
        }
        auto color = RichText::ParseColor(value);
        if (!color) return false;
        next.color = *color;
    } else {
        return false;
    }
    // Pushed even for italics, which change nothing, so that the closing tag has its own entry to
    // pop.
    stack.push_back(next);
    return true;
}

}  // namespace

std::optional<Color> RichText::ParseColor(std::string_view value) {
    static constexpr std::array<std::pair<std::string_view, Color>, 13> kNames{{
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 0.5f, 0.0f, 1.0f}},
        {"lime", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
        {"orange", {1.0f, 0.65f, 0.0f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
        {"purple", {0.5f, 0.0f, 0.5f, 1.0f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
        {"gray", {0.5f, 0.5f, 0.5f, 1.0f}},
    }};
    for (const auto& [name, color] : kNames) {
        if (value == name) return color;
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    // Alpha starts at full, so the six-digit form comes out opaque.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t i = 0; 1 + 2 * i < value.size(); ++i) {
        unsigned byte = 0;
        const char* first = value.data() + 1 + 2 * i;
        auto [end, error] = std::from_chars(first, first + 2, byte, 16);
        // Both digits must be used up: for "8g" the parser stops after the 8 without an error, and
        // only the end check refuses it.
        if (error != std::errc() || end != first + 2) return std::nullopt;
        channels[i] = static_cast<float>(byte) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<RichText::Line> RichText::Layout(std::string_view text, Style base, bool rich) {
    // There is at least one line from the start, so empty text gives one empty line.
    std::vector<Line> lines(1);
    std::vector<Style> stack{base};
    std::string pending;
    // Uses the style on top of the stack, so it must run before the stack changes. Text whose
    // style equals the previous run's is joined to it.
    auto flush = [&] {
        if (pending.empty()) return;
        Line& line = lines.back();
        if (!line.empty() && line.back().style == stack.back()) {
            line.back().text += pending;
        } else {
            line.push_back({pending, stack.back()});
        }
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            flush();
            // The stack is left alone, so a style carries on across line breaks.
            lines.emplace_back();
            continue;
        }
        if (rich && c == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                // Tried on a copy, because the text before the tag must still be flushed in the
                // old style, and only once the tag is known to be good.
                std::vector<Style> trial = stack;
                if (ApplyTag(tag, trial)) {
                    flush();
                    stack = std::move(trial);
                    // Moves to the '>', which the loop's own step then passes.
                    i = close;
                    continue;
                }
            }
        }
        // A refused '<' lands here alone and reading goes on right after it, so in "<<b>" the
        // first is shown and the second opens bold.
        pending += c;
    }
    flush();
    return lines;
}

}  // namespace platform

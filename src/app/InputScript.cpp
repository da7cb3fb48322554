/*
 * Reads a text script of timed commands into a list sorted by time. Each line is split into words,
 * and its first three, "at", the time and the command name, decide how the rest is checked and
 * stored. The first bad line ends the reading with a std::runtime_error that starts with the
 * source and line number, so no partial script is returned.
 */
#include "app/InputScript.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/core/FloatChars.h"
#include "platform/ui/Screen.h"

namespace {

// One line of a script, split into words, with its place for error messages.
struct Line {
    std::vector<std::string> words;
    std::string where;
    // Only referred to, so the screen must outlive the line.
    const platform::Screen& screen;

    [[noreturn]] void Fail(const std::string& what) const {
        throw std::runtime_error(where + ": " + what);
    }
    // The 3 stands for "at", the time and the command name: a tap with X and Y needs 3 + 2 = 5
    // words.
    void Expect(std::size_t arguments, const char* usage) const {
        if (words.size() != 3 + arguments) Fail(std::string("expected \"") + usage + "\"");
    }
    // Takes a word only if all of it is a finite number, so "1.5s" and "inf" fail. Callers check
    // the word count first, as the index is not checked here. Refusing "nan" also keeps the later
    // sort by time well defined.
    double NumberAt(std::size_t index, const char* what) const {
        const std::string& word = words[index];
        double value = 0.0;
        auto [last, error] =
            platform::ParseDoubleChars(word.data(), word.data() + word.size(), value);
        if (error != std::errc() || last != word.data() + word.size() || !std::isfinite(value)) {
            Fail(std::string(what) + " \"" + word + "\" is not a number");
        }
        return value;
    }
    float Switch(const char* usage) const {
        Expect(1, usage);
        if (words[3] != "0" && words[3] != "1") Fail(std::string("expected \"") + usage + "\"");
        return words[3] == "1" ? 1.0f : 0.0f;
    }

    InputScript::Command Parse(const std::string& text) const {
        if (words.size() < 3 || words[0] != "at") Fail("expected \"at SECONDS COMMAND ...\"");
        InputScript::Command command;
        command.at = NumberAt(1, "time");
        if (command.at < 0.0) Fail("time " + words[1] + " is before the start");
        const std::string& name = words[2];
        if (name == "tap") {
            Expect(2, "at SECONDS tap X Y");
            command.action = InputScript::Action::Tap;
            const platform::Vec2 pixel{static_cast<float>(NumberAt(3, "x")),
                                       static_cast<float>(NumberAt(4, "y"))};
            const platform::Vec2 size = screen.size();
            // Both edges count as on the screen: on one 400 wide, x = 0 and x = 400 pass and 401
            // fails.
            if (pixel.x < 0 || pixel.x > size.x || pixel.y < 0 || pixel.y > size.y) {
                Fail(fmt::format("tap {} {} is off the {}x{} screen", words[3], words[4], size.x,
                                 size.y));
            }
            command.point = screen.FromPixel(pixel);
        } else if (name == "focus") {
            command.action = InputScript::Action::Focus;
            command.amount = Switch("at SECONDS focus 0|1");
        } else if (name == "pause") {
            command.action = InputScript::Action::Pause;
            command.amount = Switch("at SECONDS pause 0|1");
        } else if (name == "scroll") {
            Expect(1, "at SECONDS scroll D");
            command.action = InputScript::Action::Scroll;
            command.amount = static_cast<float>(NumberAt(3, "scroll"));
        } else if (name == "quit") {
            Expect(0, "at SECONDS quit");
            command.action = InputScript::Action::Quit;
        } else if (name == "print") {
            if (words.size() < 4) Fail("expected \"at SECONDS print TEXT\"");
            command.action = InputScript::Action::Print;
            // The words after "print", spaced as written.
            const auto start = text.find_first_not_of(" \t", text.find("print") + 5);
            // The first "print" in the line is the command itself, as only "at" and a number
            // precede it, and the fourth word checked above ensures there is text to find. In "at
            // 2 print  hi  there " the text starts at 12 and ends at 20, so 20 + 1 - 12 = 9
            // characters are kept, inner spaces included.
            command.text = text.substr(start, text.find_last_not_of(" \t\r") + 1 - start);
        } else {
            Fail("unknown command \"" + name + "\" (tap, focus, pause, scroll, quit or print)");
        }
        return command;
    }
};

}  // namespace

// Takes the screen size because taps are written in pixels and converted while reading.
InputScript InputScript::Parse(std::istream& in, std::string_view source, platform::Vec2 screen) {
    platform::Screen tapped;
    tapped.Resize(screen);
    InputScript script;
    std::string text;
    // Counts blank and comment lines too, so the number in an error matches the file.
    for (int number = 1; std::getline(in, text); ++number) {
        Line line{{}, std::string(source) + ":" + std::to_string(number), tapped};
        std::istringstream words(text);
        for (std::string word; words >> word;) line.words.push_back(word);
        // Only a "#" that starts the first word marks a comment; after a command it counts as an
        // argument, or as text to print.
        if (line.words.empty() || line.words.front().starts_with('#')) continue;
        script.commands_.push_back(line.Parse(text));
    }
    // Lines may be written in any order. Commands with equal times keep their written order, and
    // HeadlessRun needs the list sorted because it looks only at the next command.
    std::stable_sort(script.commands_.begin(), script.commands_.end(),
                     [](const Command& a, const Command& b) { return a.at < b.at; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file, platform::Vec2 screen) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read input script " + file.string());
    return Parse(in, file.string(), screen);
}

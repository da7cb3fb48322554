#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector.h"
#include "platform/ui/Screen.h"

// What a headless run does and when, one command a line:
//   at SECONDS tap X Y       a press and release at a pixel of the game's screen (405x720
//                            unless a taller one is asked for), from its top-left corner, y down
//   at SECONDS focus 0|1     the app loses or regains focus
//   at SECONDS pause 0|1     the app is paused or resumed
//   at SECONDS scroll D      the scroll wheel moves D notches
//   at SECONDS quit          the player quits
//   at SECONDS print TEXT    TEXT (the rest of the line) goes to the debug console
// Blank lines and lines starting with # are skipped. Commands run in time order; those at the
// same time run in the order written.
class InputScript {
  public:
    enum class Action { Tap, Focus, Pause, Scroll, Quit, Print };
    struct Command {
        double at = 0.0;
        Action action = Action::Quit;
        platform::Vec2 point;  // tap: in interface pixels (origin bottom left, y up)
        float amount = 0.0f;   // scroll notches; focus and pause: 1 on, 0 off
        std::string text{};    // print
        friend bool operator==(const Command&, const Command&) = default;
    };

    // Taps are pixels of a screen of that size. Throws std::runtime_error
    // "<source>:<line>: <what is wrong>".
    static InputScript Parse(std::istream& in, std::string_view source,
                             platform::Vec2 screen = platform::Screen::kLaidOut);
    // Throws std::runtime_error naming the file when it cannot be read or is malformed.
    static InputScript Load(const std::filesystem::path& file,
                            platform::Vec2 screen = platform::Screen::kLaidOut);

    [[nodiscard]] const std::vector<Command>& commands() const { return commands_; }

  private:
    std::vector<Command> commands_;
};

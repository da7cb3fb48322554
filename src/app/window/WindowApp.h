#pragma once

#include <utility>

#include "app/AppOptions.h"
#include "app/GameEntry.h"
#include "app/InputScript.h"

// The `skylift` command's modes that need SDL: the window and a screenshot. They live in their
// own program, `skylift-window`, which `skylift` hands those modes to, so every other mode
// starts without loading SDL and its libraries.
class WindowApp {
  public:
    // The exit code a missing display gives, with its one line of advice.
    static constexpr int kNoDisplay = 2;

    WindowApp(AppOptions options, GameEntry game)
        : options_(std::move(options)), game_(std::move(game)) {}

    // The process's exit code; 1 for a mode without a window.
    int Run();

  private:
    int RunWindow();
    int RunScreenshot();
    // The window's or the screenshot's pixels.
    [[nodiscard]] platform::Vec2 Pixels() const;
    [[nodiscard]] InputScript LoadScript(platform::Vec2 screen) const;

    AppOptions options_;
    GameEntry game_;
};

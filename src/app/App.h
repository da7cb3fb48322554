#pragma once

#include <utility>

#include "app/AppOptions.h"
#include "app/GameEntry.h"
#include "app/InputScript.h"

// The `skylift` command once its flags are read: the window, a headless run, a screenshot, an
// export or an import of the saved state, or the balance simulator.
class App {
  public:
    // The exit code a missing display gives, with its one line of advice.
    static constexpr int kNoDisplay = 2;

    App(AppOptions options, GameEntry game)
        : options_(std::move(options)), game_(std::move(game)) {}

    // The process's exit code.
    int Run();

  private:
    int RunWindow();
    int RunHeadless();
    int RunScreenshot();
    int RunExport();
    int RunImport();
    [[nodiscard]] InputScript LoadScript() const;

    AppOptions options_;
    GameEntry game_;
};

#pragma once

#include <utility>

#include "app/AppOptions.h"
#include "app/GameEntry.h"
#include "app/InputScript.h"

// The `skylift` command once its flags are read: a headless run, an export or an import of the
// saved state, or the balance simulator; the window and a screenshot are handed, with the
// command's own arguments, to `skylift-window`.
class App {
  public:
    App(AppOptions options, GameEntry game, char** argv)
        : options_(std::move(options)), game_(std::move(game)), argv_(argv) {}

    // The process's exit code.
    int Run();

  private:
    int RunHeadless();
    int RunExport();
    int RunImport();
    [[nodiscard]] InputScript LoadScript() const;

    AppOptions options_;
    GameEntry game_;
    char** argv_;
};

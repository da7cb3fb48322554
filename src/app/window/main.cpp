/*
 * Runs the window and screenshot modes, ending with exit code 1 on an escaped exception.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/window/WindowApp.h"

// The options are declared exactly as skylift declares them, since it passes its arguments on.
int main(int argc, char** argv) {
    AppOptions options;
    CLI::App cli{"Skylift: tap to lift, grow to the sky.", "skylift"};
    options.Declare(cli);
    CLI11_PARSE(cli, argc, argv);
    try {
        return WindowApp(options, GameEntry::Skylift()).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "skylift-window: {}\n", error.what());
        return 1;
    }
}

/*
 * Runs the game from the command line, ending with exit code 1 on an escaped exception.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>

#include "app/App.h"

int main(int argc, char** argv) {
    AppOptions options;
    CLI::App cli{"Skylift: tap to lift, grow to the sky.", "skylift"};
    options.Declare(cli);
    // Returns from main itself on a parse error or a help request.
    CLI11_PARSE(cli, argc, argv);
    try {
        return App(options, GameEntry::Skylift(), argv).Run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "skylift: {}\n", error.what());
        return 1;
    }
}

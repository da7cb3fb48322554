/*
 * Declares the command's flags, checks their values and works out which mode they ask for. Declare
 * ties the flags to fields of this object, so parsing fills it directly and it must stay in place
 * until parsing ends. Validators refuse bad values during the parse, while needs and excludes
 * rules refuse flags that do not go together. mode() then reads the filled fields; it works
 * equally on options set in code, which pass through none of these checks.
 */
#include "app/AppOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cmath>

#include "app/OffscreenGame.h"

namespace {

// The longest run or screenshot time: a day of play.
constexpr double kMaxSeconds = 24.0 * 60.0 * 60.0;
// The longest absence --away sets: ten years, in minutes.
constexpr double kMaxAwayMinutes = 10.0 * 365.0 * 24.0 * 60.0;

// A finite number from low to high. CLI's own range checks let "nan" through and print their
// bounds in full, which for the largest double is 309 digits.
CLI::Validator FiniteWithin(double low, double high) {
    // CLI takes an empty string from a validator as acceptance and any other text as the error to
    // show.
    return CLI::Validator(
        [low, high](std::string& input) -> std::string {
            double value = 0.0;
            // The finite test has to come before the range test: both comparisons below are false
            // for nan, so it would pass as in range.
            if (!CLI::detail::lexical_cast(input, value) || !std::isfinite(value)) {
                return fmt::format("{} is not a finite number", input);
            }
            if (value < low || value > high) {
                // The g format keeps six significant digits, so a day of seconds prints as 86400
                // and ten years of minutes as 5.256e+06.
                return fmt::format("{} is not from {:g} to {:g}", input, low, high);
            }
            return {};
        },
        fmt::format("NUMBER from {:g} to {:g}", low, high));
}

// "WIDTHxHEIGHT", each a whole number of pixels from 100 to 4096.
bool ParsePixels(const std::string& text, int& width, int& height) {
    // For "405x720" the cross is at index 3, which leaves "405" and "720". In "405x720x2" the
    // second part is "720x2", and its x fails the digit test. Bad syntax returns before width and
    // height are touched, but a size out of range, such as "99x720", has already been written to
    // them when false comes back.
    constexpr int kLeast = 100;
    constexpr int kMost = 4096;
    const auto cross = text.find('x');
    if (cross == std::string::npos) return false;
    const std::string wide = text.substr(0, cross);
    const std::string high = text.substr(cross + 1);
    // An empty part would pass the digit test below, and std::stoi throws on it.
    if (wide.empty() || high.empty()) return false;
    for (const std::string* part : {&wide, &high}) {
        // Four digits are enough for 4096 and keep std::stoi far from overflow. Allowing digits
        // alone also refuses signs, spaces and decimal points.
        if (part->size() > 4 || part->find_first_not_of("0123456789") != std::string::npos) {
            return false;
        }
    }
    width = std::stoi(wide);
    height = std::stoi(high);
    return width >= kLeast && width <= kMost && height >= kLeast && height <= kMost;
}

}  // namespace

// The order decides only for options filled in by code, since Declare makes every pair of these
// modes exclude each other on the command line. An export then wins over all the rest, and a
// screenshot over a headless run.
AppOptions::Mode AppOptions::mode() const {
    if (exportFile) return Mode::Export;
    if (importFile) return Mode::Import;
    if (simulate) return Mode::Simulate;
    if (screenshot) return Mode::Screenshot;
    if (headless) return Mode::Headless;
    return Mode::Window;
}

void AppOptions::Declare(CLI::App& app) {
    // The returned pointer is kept so that later options can name this flag in their needs and
    // excludes rules.
    auto* headlessFlag = app.add_flag("--headless", headless,
                                      "Play with no window at a fixed 60 Hz and print a summary");
    // A run shorter than one frame would run none.
    app.add_option("--seconds", seconds, "Seconds a headless run lasts (60 frames a second)")
        ->check(FiniteWithin(OffscreenGame::kFrameSeconds, kMaxSeconds))
        ->needs(headlessFlag);
    // Needs no particular flag, because both a headless run and a screenshot use it.
    app.add_option("--taps-per-second", tapsPerSecond,
                   "Taps on the character per second in a headless run or before a screenshot "
                   "(at most 30)")
        ->check(FiniteWithin(0.0, 30.0));
    app.add_option("--script", script,
                   "Input script for a headless run or before a screenshot, one command a line: "
                   "'at SECONDS tap X Y', 'at SECONDS focus 0|1', 'at SECONDS pause 0|1', "
                   "'at SECONDS scroll NOTCHES', 'at SECONDS quit'; X Y are pixels of the "
                   "game's screen (405x720 unless --screen makes it taller) from its top-left "
                   "corner, y down; lines starting with # are "
                   "skipped (see examples/)")
        ->check(CLI::ExistingFile);
    auto* shot = app.add_option("--screenshot", screenshot,
                                "Render off-screen and write a PNG to this file");
    // Zero is allowed here, unlike for --seconds.
    app.add_option("--at", at, "Second of the run the screenshot shows")
        ->check(FiniteWithin(0.0, kMaxSeconds))
        ->needs(shot);
    // Naming one side is enough: CLI records an exclusion on both options.
    shot->excludes(headlessFlag);
    // Fills two fields from one text, so it takes a function and not a bound variable. CLI runs
    // the check below first, so the text has already parsed once when this function stores the
    // sizes, and its result can be ignored.
    app.add_option_function<std::string>(
           "--screen",
           [this](const std::string& text) { ParsePixels(text, screenWidth, screenHeight); },
           "Pixels of the window or the screenshot, WIDTHxHEIGHT (default 405x720). The game's "
           "screen is 405 wide and takes their shape from 9:16 to 9:21, 405x720 to 405x945 "
           "(405x900 shows a 9:20 phone); a script's taps are pixels of that screen. A wider "
           "shape keeps 405x720 with bands at the sides; more pixels than the screen's draw it "
           "scaled up, text at the finer size")
        ->check(CLI::Validator(
            [](const std::string& input) -> std::string {
                int width = 0;
                int height = 0;
                return ParsePixels(input, width, height)
                           ? std::string()
                           : input + " is not WIDTHxHEIGHT, each from 100 to 4096 pixels";
            },
            "WIDTHxHEIGHT"))
        ->excludes(headlessFlag);
    app.add_option("--data-dir", dataDir,
                   "Folder of the saved state, the log and the analytics (default: the user's "
                   "data folder)")
        ->check(CLI::Validator(
            [](const std::string& input) -> std::string {
                return input.empty() ? "the data folder cannot be empty; leave --data-dir out "
                                       "for the default one"
                                     : std::string();
            },
            "FOLDER"));
    app.add_option("--locale", locale, "Locale for numbers and dates, e.g. en-US (default: LANG)");
    app.add_option("--seed", seed,
                   "Seed of the game's random numbers (default: random in the window, 1 without)");
    // Stays unset unless given, which leaves the configured rates in force; AppServices writes a
    // given share over both ads.fillRate and appOpen.fillRate.
    app.add_option("--ads-fill", adsFill, "Share of simulated ad loads that fill, 0 to 1")
        ->check(FiniteWithin(0.0, 1.0));
    app.add_option("--away", awayMinutes,
                   "Before the game starts, set the saved quit stamp this many minutes before "
                   "now (written when there is none), to see the offline credit and its panel")
        ->check(FiniteWithin(0.0, kMaxAwayMinutes));
    auto* exportOption = app.add_option(
        "--export", exportFile, "Write the saved state of the data folder to this JSON file");
    auto* importOption = app.add_option("--import", importFile,
                                        "Check this JSON file, back the save up and replace the "
                                        "saved state with it")
                             ->check(CLI::ExistingFile);
    // Covers four pairs in one go; the clash between export and import themselves is declared
    // after the loop.
    for (auto* transfer : {exportOption, importOption}) {
        transfer->excludes(headlessFlag)->excludes(shot);
    }
    exportOption->excludes(importOption);
    app.footer(
        "A new player's first seconds are the loading screen with an app-open ad over it; the "
        "game starts once the ad is closed.\n"
        "A simulated full-screen ad offers Skip while its countdown runs (closed with no "
        "reward; a rewarded request keeps waiting for a later ad's outcome) and Close once "
        "it is over (reward earned); left alone it closes by itself with the reward.\n"
        "A headless summary gives wall seconds (the frames stepped) and game seconds (the "
        "game clock, which stands still while an ad covers the game).");
    auto* simulateFlag = app.add_flag(
        "--simulate", simulate,
        "Balance simulator: model players play the real game fast-forwarded and write a "
        "timeline, a milestone table and plots");
    simulateFlag->excludes(headlessFlag)
        ->excludes(shot)
        ->excludes(exportOption)
        ->excludes(importOption);
    // CLI's own range check will do here, since a whole number cannot be nan and the bounds print
    // short.
    app.add_option("--days", days, "Calendar days a simulation covers")
        ->check(CLI::Range(1, 3650))
        ->needs(simulateFlag);
    app.add_option("--player", player,
                   "Model player of a simulation: a profile of assets/players.json (casual, "
                   "engaged, idle) or all")
        ->needs(simulateFlag);
    app.add_option("--out", out, "Folder a simulation writes to (one subfolder per player)")
        ->needs(simulateFlag);
    // Kept as plain text with no check at this point, so a malformed sweep is not refused during
    // parsing.
    app.add_option("--vary", vary,
                   "Balance sweep: LIST.FIELD=FACTOR,... plays the players once per factor "
                   "applied to that field of every record of a catalog's list (such as "
                   "weight.unlockMoney=0.8,1,1.25) and draws them side by side")
        ->needs(simulateFlag);
    app.add_flag("--quiet", quiet, "No progress bar while a simulation runs")->needs(simulateFlag);
    // Runs once parsing is done, when both fields have their final values whatever the order of
    // the flags. An excludes rule would refuse the pair too, but its message could not give the
    // reason.
    app.final_callback([this] {
        if (simulate && dataDir) {
            throw CLI::ValidationError("--data-dir",
                                       "a simulation plays on a save of its own, fresh for each "
                                       "model player; leave --data-dir out");
        }
    });
}

/*
 * Checks which command-line values the options accept and what the user reads when one is refused.
 * Every case goes through ParseError, which turns a real CLI11 parse into a string, so that a pass
 * is an empty string and a refusal is its message. One table feeds the refusals. A separate test
 * parses values at the ends of their ranges and reads them back from the options object, which the
 * parse fills.
 */
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

// Parses the flags as the command does; the validation error's text, or "" when they pass.
std::string ParseError(std::vector<std::string> args, AppOptions& options) {
    // A new parser for each call lets one options object be parsed into repeatedly, as CLI11
    // throws when the same flag is declared twice on one App.
    CLI::App cli;
    options.Declare(cli);
    // CLI11's vector overload takes its arguments from the back, so they must go in last first; in
    // written order a value would be read before its flag.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        cli.parse(reversed);
    } catch (const CLI::ParseError& error) {
        return error.what();
    }
    return "";
}

struct BadValue {
    std::vector<std::string> args;
    std::string error;
};

class AppOptionsBadValueTest : public ::testing::TestWithParam<BadValue> {};

// Each would otherwise run no frame, never end, or show the wrong moment.
TEST_P(AppOptionsBadValueTest, IsRefusedWithItsReason) {
    AppOptions options;
    const std::string error = ParseError(GetParam().args, options);
    // A search rather than an equality, because CLI11 puts the flag's name before a validator's
    // own text.
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
    EXPECT_LT(error.size(), 120u) << error;
}

// The lower limit 0.0166667 is 1/60 in six digits. A NaN fails every comparison, so it needs a
// refusal apart from the range's. Malformed sizes and well-formed ones out of range, such as
// 99x900, share one message.
INSTANTIATE_TEST_SUITE_P(
    Flags, AppOptionsBadValueTest,
    ::testing::Values(
        BadValue{{"--headless", "--seconds", "nan"}, "nan is not a finite number"},
        BadValue{{"--headless", "--seconds", "inf"}, "inf is not a finite number"},
        BadValue{{"--headless", "--seconds", "1e308"}, "1e308 is not from 0.0166667 to 86400"},
        BadValue{{"--headless", "--seconds", "1e-9"}, "1e-9 is not from 0.0166667 to 86400"},
        BadValue{{"--headless", "--seconds", "0"}, "0 is not from 0.0166667 to 86400"},
        BadValue{{"--headless", "--seconds", "ten"}, "ten is not a finite number"},
        BadValue{{"--screenshot", "x.png", "--at", "1e12"}, "1e12 is not from 0 to 86400"},
        BadValue{{"--screenshot", "x.png", "--at", "nan"}, "nan is not a finite number"},
        BadValue{{"--screenshot", "x.png", "--at", "-1"}, "-1 is not from 0 to 86400"},
        BadValue{{"--headless", "--taps-per-second", "nan"}, "nan is not a finite number"},
        BadValue{{"--headless", "--taps-per-second", "31"}, "31 is not from 0 to 30"},
        BadValue{{"--headless", "--ads-fill", "nan"}, "nan is not a finite number"},
        BadValue{{"--headless", "--ads-fill", "1.5"}, "1.5 is not from 0 to 1"},
        BadValue{{"--headless", "--data-dir", ""}, "the data folder cannot be empty"},
        BadValue{{"--simulate", "--data-dir", "game"}, "a simulation plays on a save of its own"},
        BadValue{{"--screenshot", "x.png", "--screen", "405"}, "405 is not WIDTHxHEIGHT"},
        BadValue{{"--screenshot", "x.png", "--screen", "405x"}, "405x is not WIDTHxHEIGHT"},
        BadValue{{"--screenshot", "x.png", "--screen", "405x-900"}, "405x-900 is not WIDTHxHEIGHT"},
        BadValue{{"--screenshot", "x.png", "--screen", "99x900"}, "99x900 is not WIDTHxHEIGHT"},
        BadValue{{"--screenshot", "x.png", "--screen", "405x4097"}, "405x4097 is not WIDTHxHEIGHT"},
        BadValue{{"--screenshot", "x.png", "--screen", "405x900x2"},
                 "405x900x2 is not WIDTHxHEIGHT"},
        BadValue{{"--headless", "--screen", "405x900"}, "--headless excludes --screen"}));

TEST(AppOptionsTest, ValuesAtTheEndsOfTheirRangesPass) {
    AppOptions options;
    EXPECT_EQ(ParseError({"--headless", "--seconds", "0.0167", "--taps-per-second", "30",
                          "--ads-fill", "0"},
                         options),
              "");
    EXPECT_DOUBLE_EQ(options.seconds, 0.0167);
    EXPECT_DOUBLE_EQ(options.tapsPerSecond, 30.0);
    EXPECT_EQ(ParseError({"--screenshot", "x.png", "--at", "86400"}, options), "");
    EXPECT_DOUBLE_EQ(options.at, 86400.0);
    // This parse gave no --screen, so these are the sizes that hold without the flag.
    EXPECT_EQ(options.screenWidth, 405);
    EXPECT_EQ(options.screenHeight, 720);
    EXPECT_EQ(ParseError({"--screenshot", "x.png", "--screen", "1080x2400"}, options), "");
    EXPECT_EQ(options.screenWidth, 1080);
    EXPECT_EQ(options.screenHeight, 2400);
}

}  // namespace

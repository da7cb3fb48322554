#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A kind of player the balance simulator plays: sessions spread evenly over each day, each a
// fresh start of the app, tapping at a steady rate and taking a share of the ad offers.
struct PlayerProfile {
    std::string name;
    int sessionsPerDay = 1;
    double sessionMinutes = 10.0;
    double tapsPerSecond = 3.0;
    // Share of the offers of a rewarded ad the player takes, 0 to 1.
    double adTakeRate = 0.0;

    // Hours from the start of one session to the start of the next.
    [[nodiscard]] double hoursBetweenSessions() const { return 24.0 / sessionsPerDay; }
    // Share of each day spent playing.
    [[nodiscard]] double playShare() const {
        return sessionsPerDay * sessionMinutes / (24.0 * 60.0);
    }
};

// Reads the "players" list of a profile file. Throws std::runtime_error naming the file, the
// profile and the field of the first fault.
std::vector<PlayerProfile> LoadPlayerProfiles(const std::filesystem::path& file);

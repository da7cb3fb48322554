/*
 * Keeps a log of boost runs in which Begin first closes an open run of the same name, so one name
 * never has two running.
 */
#include "shell/BoostRuns.h"

#include <cmath>

void BoostRuns::Begin(std::string_view name, double now) {
    End(name, now);
    runs_.push_back({std::string(name), now, -1.0});
}

void BoostRuns::End(std::string_view name, double now) {
    for (Run& run : runs_) {
        if (run.name == name && run.ended < 0.0) run.ended = now;
    }
}

std::string BoostRuns::Summary(double now) const {
    if (runs_.empty()) return "none";
    std::string text;
    for (const Run& run : runs_) {
        if (!text.empty()) text += ", ";
        const double end = run.ended < 0.0 ? now : run.ended;
        // A run from 10.0 to 22.6 shows as 13 s.
        text += run.name + " " + std::to_string(std::lround(end - run.begun)) + " s";
    }
    return text;
}

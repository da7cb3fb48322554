#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every boost taken in this scene, by its shown name, and how long it ran on the game clock:
// a run ends when its time is up or when the same boost is taken again.
class BoostRuns {
  public:
    // A new run of the named boost; one of the same name still running ends now.
    void Begin(std::string_view name, double now);
    void End(std::string_view name, double now);

    // "Auto click 30 s, Double hand 12 s" in the order taken, whole seconds, runs still going
    // counted up to now; "none" when no boost was taken.
    [[nodiscard]] std::string Summary(double now) const;

  private:
    struct Run {
        std::string name;
        double begun = 0.0;
        double ended = -1.0;  // below 0 while it runs
    };
    std::vector<Run> runs_;
};

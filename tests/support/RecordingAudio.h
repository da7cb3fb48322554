/*
 * Appends each clip name to a public list, one for one-shots and one for loops, so order is known
 * within a list but not between the two.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AudioOutput.h"

// Keeps the clips the game plays, in order.
class RecordingAudio final : public platform::AudioOutput {
  public:
    void PlayOneShot(std::string_view clip, float /*volume*/) override {
        oneShots.emplace_back(clip);
    }
    void PlayLoop(std::string_view clip) override { loops.emplace_back(clip); }
    void Stop() override { ++stops; }

    std::vector<std::string> oneShots;
    std::vector<std::string> loops;
    int stops = 0;
};

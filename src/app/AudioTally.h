#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/services/AudioOutput.h"

// The sound of a run with no speakers: nothing is heard, each clip played is counted.
class AudioTally final : public platform::AudioOutput {
  public:
    void PlayOneShot(std::string_view clip, float /*volume*/) override {
        ++plays_[std::string(clip)];
    }
    void PlayLoop(std::string_view clip) override { ++plays_[std::string(clip)]; }
    void Stop() override {}

    const std::map<std::string, int, std::less<>>& plays() const { return plays_; }

  private:
    std::map<std::string, int, std::less<>> plays_;
};

#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/services/AudioOutput.h"

namespace platform {

// Sound with no speakers (a run without a window, the tests): nothing is heard; each clip
// played is counted, one-shots and loops apart, and so are the stops. Counts, not a list, so a
// long run keeps no more than one entry a clip.
class AudioTally final : public AudioOutput {
  public:
    using Counts = std::map<std::string, int, std::less<>>;

    void PlayOneShot(std::string_view clip, float /*volume*/) override {
        Count(oneShots_, clip);
        ++oneShotCount_;
        lastOneShot_ = clip;
    }
    void PlayLoop(std::string_view clip) override { Count(loops_, clip); }
    void Stop() override { ++stops_; }

    [[nodiscard]] const Counts& oneShots() const { return oneShots_; }
    [[nodiscard]] const Counts& loops() const { return loops_; }
    [[nodiscard]] int oneShotCount() const { return oneShotCount_; }
    // The clip of the latest one-shot; empty before the first.
    [[nodiscard]] const std::string& lastOneShot() const { return lastOneShot_; }
    [[nodiscard]] int stops() const { return stops_; }

    // Forgets everything heard so far.
    void Clear() { *this = AudioTally(); }

  private:
    // A clip heard before is found by its name, without making a string of it: the lift plays
    // its sound several times a second.
    static void Count(Counts& counts, std::string_view clip) {
        if (const auto it = counts.find(clip); it != counts.end()) {
            ++it->second;
        } else {
            counts.emplace(clip, 1);
        }
    }

    Counts oneShots_;
    Counts loops_;
    int oneShotCount_ = 0;
    std::string lastOneShot_;
    int stops_ = 0;
};

}  // namespace platform

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlSession.h"
#include "support/CapturingLog.h"

namespace {

using Level = platform::CapturingLog::Level;

// Sound through SDL's dummy device: mixed and thrown away, so the test needs no speakers.
class SdlAudioTest : public ::testing::Test {
  protected:
    static bool UseDummyDevices() {
        return setenv("SDL_AUDIODRIVER", "dummy", 0) == 0 &&
               setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;
    }

    bool dummy_ = UseDummyDevices();
    platform::SdlSession sdl{SDL_INIT_VIDEO};
    platform::CapturingLog log;
};

TEST_F(SdlAudioTest, PlaysEveryShippedClipWithoutComplaint) {
    platform::SdlAudio audio(log);
    ASSERT_TRUE(audio.open()) << ::testing::PrintToString(log.Texts(Level::Info));
    for (const char* clip :
         {"sounds/lift.wav", "sounds/sale.wav", "sounds/click.wav", "sounds/unlock.wav"}) {
        audio.PlayOneShot(clip, 0.5f);
    }
    audio.PlayLoop("sounds/music.wav");
    audio.Stop();
    EXPECT_TRUE(log.Texts(Level::Error).empty())
        << ::testing::PrintToString(log.Texts(Level::Error));
}

TEST_F(SdlAudioTest, AMissingClipIsReportedOnceAndThenSkipped) {
    platform::SdlAudio audio(log);
    ASSERT_TRUE(audio.open());
    for (int i = 0; i < 3; ++i) audio.PlayOneShot("sounds/no-such-clip.wav", 1.0f);
    EXPECT_EQ(log.Count("sounds/no-such-clip.wav"), 1u);
    audio.PlayOneShot("sounds/click.wav", 1.0f);
    EXPECT_EQ(log.Texts(Level::Error).size(), 1u);
}

// An environment variable set for a test's life, then put back as it was.
class ScopedEnvironment {
  public:
    ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value.c_str(), 1);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// ALSA with an empty configuration has no device on any machine, and says so at length on
// standard error; the game says it in one line of its log and nothing else.
TEST_F(SdlAudioTest, NoSoundDeviceIsOneLogLineAndNothingOnStandardError) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("skylift-no-alsa-" + std::to_string(::getpid()));
    std::ofstream(config).close();
    const ScopedEnvironment driver("SDL_AUDIODRIVER", "alsa");
    const ScopedEnvironment alsa("ALSA_CONFIG_PATH", config.string());
    ::testing::internal::CaptureStderr();
    {
        platform::SdlAudio audio(log);
        EXPECT_FALSE(audio.open());
        audio.PlayOneShot("sounds/click.wav", 1.0f);
    }
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    std::filesystem::remove(config);
    EXPECT_EQ(stderrText, "");
    ASSERT_EQ(log.Texts(Level::Info).size(), 1u);
    EXPECT_EQ(log.Count("audio: no sound device ("), 1u);
    EXPECT_TRUE(log.Texts(Level::Error).empty());
}

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>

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

}  // namespace

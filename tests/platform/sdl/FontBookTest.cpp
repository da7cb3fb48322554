#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/sdl/FontBook.h"
#include "platform/sdl/SdlSession.h"

namespace {

bool UseDummyVideo() {
    return setenv("SDL_VIDEODRIVER", "dummy", 0) == 0;
}

// Counting texts (the height, the counters) hold still while their digits change only when
// every digit is as wide as every other.
TEST(FontBookTest, DigitsAreAllOneWidthInBothFaces) {
    const bool dummy = UseDummyVideo();
    ASSERT_TRUE(dummy);
    platform::SdlSession sdl(SDL_INIT_VIDEO);
    platform::FontBook fonts;
    for (const bool bold : {false, true}) {
        for (const int size : {18, 26, 36}) {
            int zero = 0;
            TTF_GlyphMetrics(&fonts.Get(size, bold), '0', nullptr, nullptr, nullptr, nullptr,
                             &zero);
            for (Uint16 digit = '1'; digit <= '9'; ++digit) {
                int advance = 0;
                TTF_GlyphMetrics(&fonts.Get(size, bold), digit, nullptr, nullptr, nullptr, nullptr,
                                 &advance);
                EXPECT_EQ(advance, zero) << static_cast<char>(digit) << " at " << size;
            }
        }
    }
}

}  // namespace

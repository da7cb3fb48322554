#include <gtest/gtest.h>

#include <string>

#include "scaffolding/NoticeCard.h"

namespace {

struct LayoutCase {
    const char* text;
    std::size_t lineLength;
    const char* laid;
};

// Lines break at the last space that keeps them within the length; a word longer than a line
// stays whole on a line of its own.
TEST(NoticeCardLayout, BreaksAtSpacesIntoLinesOfAtMostTheLength) {
    const LayoutCase cases[] = {
        {"Can't save: the disk is full", 34, "Can't save: the disk is full"},
        {"Can't save: the disk is full", 22, "Can't save: the disk\nis full"},
        {"Your save was damaged and has been restored from 4:09 PM", 22,
         "Your save was damaged\nand has been restored\nfrom 4:09 PM"},
        {"exactly ten", 11, "exactly ten"},
        {"a unbreakablewordhere b", 5, "a\nunbreakablewordhere\nb"},
        {"nospacesatallinthisone", 5, "nospacesatallinthisone"},
        {"", 5, ""},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(NoticeCard::Layout(c.text, c.lineLength), c.laid) << c.text;
    }
}

}  // namespace

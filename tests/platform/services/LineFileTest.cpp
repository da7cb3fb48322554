// The game's journals hold whole lines only, whatever the disk does.

#include <gtest/gtest.h>

#include <string>

#include "platform/services/LineFile.h"
#include "support/FileSizeLimit.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;

// A line that a full disk takes only in part is cut back off; once there is room, lines follow
// on a line of their own.
TEST(LineFileTest, ALineTheDiskTakesOnlyInPartIsCutBackOff) {
    TempDir dir;
    LineFile file(dir / "journal.ndjson");
    const std::string first = std::string(60, 'a') + "\n";
    {
        FileSizeLimit full(100);
        EXPECT_EQ(file.Append(first), 0);
        EXPECT_NE(file.Append(std::string(60, 'b') + "\n"), 0);
        EXPECT_EQ(ReadBytes(dir / "journal.ndjson"), first);
    }
    EXPECT_EQ(file.Append("c\n"), 0);
    EXPECT_EQ(ReadBytes(dir / "journal.ndjson"), first + "c\n");
    EXPECT_EQ(file.size(), first.size() + 2);
}

// A torn last line, left by a crash or a power cut, is cut off at opening.
TEST(LineFileTest, ATornLastLineIsCutOffAtOpening) {
    struct Case {
        std::string before;
        std::string after;
    };
    const std::string longLine = std::string(5000, 'x') + "\n";
    for (const Case& c : {Case{"", ""}, Case{"a\nb\n", "a\nb\n"}, Case{"a\nbc", "a\n"},
                          Case{"torn", ""}, Case{longLine + std::string(6000, 'y'), longLine}}) {
        TempDir dir;
        WriteBytes(dir / "journal.ndjson", c.before);
        LineFile file(dir / "journal.ndjson");
        EXPECT_EQ(ReadBytes(dir / "journal.ndjson"), c.after) << c.before.size();
        EXPECT_EQ(file.size(), c.after.size());
    }
}

}  // namespace
}  // namespace platform

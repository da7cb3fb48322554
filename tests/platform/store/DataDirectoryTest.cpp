/*
 * Checks how the game's data directory is chosen and made ready. Locate picks a path from an
 * optional flag, then XDG_DATA_HOME, then HOME; its tests pass hand-built Env values, so they
 * don't depend on the process environment. Prepare makes a directory usable or throws a
 * runtime_error whose text names the path. Resolve is checked end to end inside a TempDir.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/store/DataDirectory.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ScopedEnv;
using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::AllOf;
using ::testing::HasSubstr;

using Env = DataDirectory::Environment;

// Turns the outcome into text that one matcher can check: the exception's message, or on success a
// marker that contains none of the expected fragments. Other exception types pass through and fail
// the test.
std::string PrepareError(const std::filesystem::path& directory) {
    try {
        DataDirectory::Prepare(directory);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "(prepared)";
}

TEST(DataDirectoryTest, TheFlagWins) {
    EXPECT_EQ(DataDirectory::Locate(std::filesystem::path("/srv/game"), Env{"/xdg", "/home/u"}),
              "/srv/game");
}

TEST(DataDirectoryTest, ARelativeFlagIsTakenFromTheCurrentDirectory) {
    const auto located = DataDirectory::Locate(std::filesystem::path("saves"), Env{});
    EXPECT_TRUE(located.is_absolute());
    EXPECT_EQ(located, std::filesystem::current_path() / "saves");
}

TEST(DataDirectoryTest, ThenXdgDataHome) {
    EXPECT_EQ(DataDirectory::Locate(std::nullopt, Env{"/xdg", "/home/u"}), "/xdg/skylift");
    // An empty path counts as no flag, and a trailing slash on the variable makes no difference to
    // the result.
    EXPECT_EQ(DataDirectory::Locate(std::filesystem::path(), Env{"/xdg/", "/home/u"}),
              "/xdg/skylift");
}

TEST(DataDirectoryTest, ThenHome) {
    EXPECT_EQ(DataDirectory::Locate(std::nullopt, Env{"", "/home/u"}),
              "/home/u/.local/share/skylift");
}

TEST(DataDirectoryTest, ARelativeXdgDataHomeIsIgnored) {
    EXPECT_EQ(DataDirectory::Locate(std::nullopt, Env{"relative/dir", "/home/u"}),
              "/home/u/.local/share/skylift");
}

TEST(DataDirectoryTest, NothingToGoOnIsAnError) {
    EXPECT_THROW(DataDirectory::Locate(std::nullopt, Env{"", ""}), std::runtime_error);
}

TEST(DataDirectoryTest, TheProcessEnvironmentIsRead) {
    ScopedEnv xdg("XDG_DATA_HOME", "/from/env");
    ScopedEnv home("HOME", "/home/env");
    const Env env = Env::FromProcess();
    EXPECT_EQ(env.xdgDataHome, "/from/env");
    EXPECT_EQ(env.home, "/home/env");
}

TEST(DataDirectoryTest, ResolveCreatesTheDirectoryWithMode0700) {
    TempDir dir;
    ScopedEnv xdg("XDG_DATA_HOME", (dir / "share").c_str());
    // With a mask of 0 the permission bits are the ones the code asked for. Under a mask of 077 a
    // directory requested with 0777 would also come out as 0700, and the mode checks would prove
    // nothing.
    const mode_t oldMask = ::umask(0);
    const auto resolved = DataDirectory::Resolve();
    ::umask(oldMask);
    EXPECT_EQ(resolved, dir / "share" / "skylift");
    ASSERT_TRUE(std::filesystem::is_directory(resolved));
    struct stat info {};
    ASSERT_EQ(::stat(resolved.c_str(), &info), 0);
    // st_mode also carries the file type; 0777 keeps the permission bits alone.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat((dir / "share").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);  // Missing parents too.
    // A second time, nothing to do.
    EXPECT_EQ(DataDirectory::Resolve(), resolved);
}

TEST(DataDirectoryTest, TheFlagDirectoryIsCreated) {
    TempDir dir;
    const auto resolved = DataDirectory::Resolve(dir / "a" / "b");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "a" / "b"));
    EXPECT_EQ(resolved, dir / "a" / "b");
}

TEST(DataDirectoryTest, AFileInTheWayIsAClearError) {
    TempDir dir;
    WriteBytes(dir / "file", "x");
    EXPECT_THAT(PrepareError(dir / "file"),
                AllOf(HasSubstr((dir / "file").string()), HasSubstr("not a directory")));
    // Here the file blocks a parent of the wanted directory, and the message must still name the
    // full path asked for.
    EXPECT_THAT(
        PrepareError(dir / "file" / "skylift"),
        AllOf(HasSubstr((dir / "file" / "skylift").string()), HasSubstr("not a directory")));
}

TEST(DataDirectoryTest, AnUncreatableDirectoryIsAClearError) {
    // /proc refuses new directories, even to root.
    EXPECT_THAT(PrepareError("/proc/skylift-test/data"),
                AllOf(HasSubstr("/proc/skylift-test/data"), HasSubstr("cannot create")));
}

TEST(DataDirectoryTest, AnUnwritableDirectoryIsAClearError) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes to any directory; covered by the /proc case";
    }
    TempDir dir;
    // Mode 0500 leaves read and search but no write: the directory exists, yet nothing can be
    // created in it. Preparing it fails as not writable, preparing a missing child as cannot
    // create.
    std::filesystem::create_directory(dir / "locked");
    ::chmod((dir / "locked").c_str(), 0500);
    EXPECT_THAT(PrepareError(dir / "locked"),
                AllOf(HasSubstr((dir / "locked").string()), HasSubstr("not writable")));
    EXPECT_THAT(
        PrepareError(dir / "locked" / "skylift"),
        AllOf(HasSubstr((dir / "locked" / "skylift").string()), HasSubstr("cannot create")));
}

}  // namespace
}  // namespace platform

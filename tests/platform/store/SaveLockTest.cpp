#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/SaveLock.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::SaveInUse;
using platform::SaveLock;
using platform::services_test::TempDir;

// A second holder of the same folder is refused, naming the folder, until the first lets go.
TEST(SaveLockTest, OneHolderPerDataFolder) {
    TempDir dir;
    std::optional<SaveLock> first(std::in_place, dir.path());
    try {
        SaveLock second(dir.path());
        FAIL() << "a second lock was taken";
    } catch (const SaveInUse& error) {
        EXPECT_NE(std::string(error.what()).find("'" + dir.path().string() + "'"),
                  std::string::npos)
            << error.what();
        EXPECT_NE(std::string(error.what()).find("in use"), std::string::npos) << error.what();
    }
    TempDir other;
    EXPECT_NO_THROW(SaveLock{other.path()});
    first.reset();
    EXPECT_NO_THROW(SaveLock{dir.path()});
}

// A game killed while it holds the folder leaves it free: the next start takes it at once.
TEST(SaveLockTest, AKilledHolderLeavesTheFolderFree) {
    TempDir dir;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SaveLock lock(dir.path());
        const char byte = 1;
        (void)!::write(ready[1], &byte, 1);
        for (;;) ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_THROW(SaveLock{dir.path()}, SaveInUse);
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_NO_THROW(SaveLock{dir.path()});
}

// The lock file is the game's own: 0600, and never a link to somewhere else.
TEST(SaveLockTest, TheLockFileIsPrivateAndNoLink) {
    TempDir dir;
    { SaveLock lock(dir.path()); }
    struct stat status {};
    ASSERT_EQ(::stat(SaveLock::FileIn(dir.path()).c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    TempDir linked;
    std::filesystem::create_symlink(dir / "elsewhere", SaveLock::FileIn(linked.path()));
    EXPECT_THROW(SaveLock{linked.path()}, std::runtime_error);
    EXPECT_FALSE(std::filesystem::exists(dir / "elsewhere"));
}

}  // namespace

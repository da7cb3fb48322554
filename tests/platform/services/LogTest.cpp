/*
 * Tests two logs: the in-memory CapturingLog that other tests can query, and SpdLog, which writes
 * timestamped lines to a file. The SpdLog tests write through the logger and then read the file
 * back as bytes, checking line format, immediate flushing, rotation, and behaviour on a full disk
 * or an unusable path. Echoing to stderr is switched off in each of them, which keeps the captured
 * stderr of the full-disk test down to the logger's own notices.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/services/SpdLog.h"
#include "support/CapturingLog.h"
#include "support/FileSizeLimit.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::ReadBytes;
using services_test::TempDir;
using services_test::WriteBytes;
using ::testing::HasSubstr;

TEST(CapturingLogTest, KeepsLinesWithLevels) {
    CapturingLog log;
    // Lines go in through the Log interface, as production code would write them, and are queried
    // on the concrete type.
    Log& asLog = log;
    asLog.Info("iS > init");
    asLog.Error("iS > failed {0}");
    asLog.Info("Offline seconds: 0");
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_EQ(log.Lines()[1], (CapturingLog::Line{CapturingLog::Level::Error, "iS > failed {0}"}));
    EXPECT_TRUE(log.Contains("failed"));
    EXPECT_TRUE(log.Contains(CapturingLog::Level::Error, "failed"));
    EXPECT_FALSE(log.Contains(CapturingLog::Level::Info, "failed"));
    EXPECT_FALSE(log.Contains("absent"));
    EXPECT_TRUE(log.HasLine("Offline seconds: 0"));
    // HasLine wants the whole text of a line, while Contains and Count accept a part of it.
    EXPECT_FALSE(log.HasLine("Offline seconds"));
    EXPECT_EQ(log.Count("iS > "), 2u);
    EXPECT_EQ(log.Texts(CapturingLog::Level::Info),
              (std::vector<std::string>{"iS > init", "Offline seconds: 0"}));
    log.Clear();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(SpdLogTest, WritesTimeLevelAndTextToTheFile) {
    TempDir dir;
    const auto file = SpdLog::FileIn(dir.path());
    {
        // The inner scope destroys the logger before the file is read; LinesAreOnDiskAtOnce covers
        // reading while it is still open.
        SpdLog log(file, {.toStderr = false});
        log.Info("quitedAtString: 12/22/2026 11:20:40 PM");
        log.Error("Admob > AppOpenAd > failed {0} {}");  // Braces are text, not placeholders.
    }
    const std::string text = ReadBytes(file);
    const std::regex info(
        R"(\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3}\] \[info\] quitedAtString: 12/22/2026 11:20:40 PM\n)");
    const std::regex error(R"(\[[^\]]+\] \[error\] Admob > AppOpenAd > failed \{0\} \{\}\n)");
    EXPECT_TRUE(std::regex_search(text, info)) << text;
    EXPECT_TRUE(std::regex_search(text, error)) << text;
}

TEST(SpdLogTest, LinesAreOnDiskAtOnce) {
    TempDir dir;
    SpdLog log(dir / "a.log", {.toStderr = false});
    log.Info("first");
    EXPECT_THAT(ReadBytes(dir / "a.log"), HasSubstr("first"));
}

TEST(SpdLogTest, ManyInstancesInOneProcess) {
    TempDir dir;
    std::vector<std::unique_ptr<SpdLog>> logs;
    for (int i = 0; i < 5; ++i) {
        logs.push_back(std::make_unique<SpdLog>(dir / ("log" + std::to_string(i) + ".log"),
                                                SpdLog::Options{.toStderr = false}));
    }
    for (int i = 0; i < 5; ++i) {
        logs[static_cast<std::size_t>(i)]->Info("line " + std::to_string(i));
    }
    // Destroys all five loggers, so their files are closed before they are read and log0.log can
    // be opened again below.
    logs.clear();
    for (int i = 0; i < 5; ++i) {
        const std::string text = ReadBytes(dir / ("log" + std::to_string(i) + ".log"));
        EXPECT_THAT(text, HasSubstr("line " + std::to_string(i)));
        // Looks for the next logger's line, wrapping from 4 to 0, to show that instances in one
        // process do not write into each other's files.
        EXPECT_EQ(text.find("line " + std::to_string((i + 1) % 5)), std::string::npos);
    }
    // The same file again, later, appends.
    SpdLog again(dir / "log0.log", {.toStderr = false});
    again.Info("again");
    EXPECT_THAT(ReadBytes(dir / "log0.log"), HasSubstr("line 0"));
    EXPECT_THAT(ReadBytes(dir / "log0.log"), HasSubstr("again"));
}

TEST(SpdLogTest, RotatesAtTheSizeLimit) {
    TempDir dir;
    {
        // A line takes about 77 bytes with its time and level, so twelve or thirteen fit in 1000
        // bytes and 100 lines force several rotations. maxFiles counts the rotated files only: the
        // live file plus .1 and .2 remain, and older lines are dropped.
        SpdLog log(dir / "skylift.log", {.toStderr = false, .maxFileBytes = 1000, .maxFiles = 2});
        for (int i = 0; i < 100; ++i) {
            log.Info("a line of about fifty characters, number " + std::to_string(i));
        }
    }
    EXPECT_TRUE(std::filesystem::exists(dir / "skylift.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "skylift.1.log"));
    EXPECT_TRUE(std::filesystem::exists(dir / "skylift.2.log"));
    EXPECT_FALSE(std::filesystem::exists(dir / "skylift.3.log"));
    EXPECT_LE(std::filesystem::file_size(dir / "skylift.log"), 1000u);
    EXPECT_THAT(ReadBytes(dir / "skylift.log"), HasSubstr("number 99"));
}

TEST(SpdLogTest, AnUnopenableFileIsAClearError) {
    TempDir dir;
    // A regular file stands where the log's directory should be, so the directory cannot be
    // created and opening has to fail.
    services_test::WriteBytes(dir / "file", "x");  // (A missing directory spdlog creates.)
    const auto file = dir / "file" / "skylift.log";
    try {
        SpdLog log(file, {.toStderr = false});
        FAIL() << "opened";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(std::string(e.what()), HasSubstr(file.string()));
    }
}

// A disk that cannot take the log's lines is told on stderr once, not at every line; once it
// takes them again, lines are written whole, and a later failure is told again.
TEST(SpdLogTest, AFullDiskIsToldOnStderrOnceNotAtEveryLine) {
    TempDir dir;
    const auto file = SpdLog::FileIn(dir.path());
    SpdLog log(file, {.toStderr = false});
    log.Info("before");
    const auto fillUp = [&] {
        ::testing::internal::CaptureStderr();
        {
            // Leaves 40 bytes of room, less than one line with its time and level needs, so a
            // write can be taken in part but not in full. The limit ends with this scope, before
            // the captured text is returned.
            FileSizeLimit full(std::filesystem::file_size(file) + 40);
            for (int i = 0; i < 50; ++i)
                log.Info("a line the disk has no room for, number " + std::to_string(i));
        }
        return ::testing::internal::GetCapturedStderr();
    };
    const std::string told = fillUp();
    // The first and the last occurrence are at the same place, so fifty failed lines did not
    // repeat the notice.
    EXPECT_EQ(told.find("cannot write the log"), told.rfind("cannot write the log")) << told;
    EXPECT_THAT(told, HasSubstr(file.string()));
    // This successful write matters for the last check too: it ends the first failure, so the
    // second fillUp counts as a new one and is told again.
    log.Info("after");
    const std::string text = ReadBytes(file);
    EXPECT_THAT(text, HasSubstr("] [info] after\n"));
    EXPECT_EQ(text.find("no room"), std::string::npos) << text;
    EXPECT_THAT(fillUp(), HasSubstr("cannot write the log"));
}

// The log is the game's own file: a link in its place is refused, naming it, and nothing is
// written where it points; the file is 0600 whatever it was before.
TEST(SpdLogTest, TheFileIsPrivateAndNeverALink) {
    TempDir dir;
    const auto file = SpdLog::FileIn(dir.path());
    WriteBytes(file, "an older line\n");
    // Opens the permissions up first, so that 0600 afterwards can only come from the logger's
    // constructor; no line is logged in between.
    std::filesystem::permissions(file, std::filesystem::perms(0644));
    { SpdLog log(file, {.toStderr = false}); }
    EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0600));

    TempDir linked;
    WriteBytes(dir / "elsewhere", "");
    std::filesystem::create_symlink(dir / "elsewhere", SpdLog::FileIn(linked.path()));
    try {
        SpdLog log(SpdLog::FileIn(linked.path()), {.toStderr = false});
        // Carries on after a failure, so the check that the link's target stayed empty still runs.
        ADD_FAILURE() << "opened the log through a link";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), AllOf(HasSubstr("symbolic link"),
                                    HasSubstr(SpdLog::FileIn(linked.path()).string())));
    }
    EXPECT_EQ(ReadBytes(dir / "elsewhere"), "");
}

}  // namespace
}  // namespace platform

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <future>

#include "platform/services/FakeClock.h"
#include "platform/services/FileDocument.h"
#include "platform/services/FrameWork.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ThreadWork.h"

namespace {

using platform::FetchStatus;
using Values = std::vector<std::string>;

std::unique_ptr<platform::RemoteDocument> File(const std::filesystem::path& path) {
    return std::make_unique<platform::FileDocument>(path);
}

class JsonRemoteConfigTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir =
            std::filesystem::temp_directory_path() /
            ("skylift-remote-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    void Write(const std::string& json) { std::ofstream(dir / "remote.json") << json; }

    // Fetches and, on success, activates; waits for the worker threads to answer.
    static FetchStatus FetchAndActivate(platform::JsonRemoteConfig& config) {
        std::promise<void> fetched;
        config.FetchAsync(std::chrono::hours(6), [&](auto) { fetched.set_value(); });
        fetched.get_future().get();
        const FetchStatus status = config.Info().lastFetchStatus;
        if (status == FetchStatus::Success) {
            std::promise<void> activated;
            config.ActivateAsync([&](auto) { activated.set_value(); });
            activated.get_future().get();
        }
        return status;
    }

    std::filesystem::path dir;
    platform::FakeClock clock;
    platform::ThreadWork work;
};

TEST_F(JsonRemoteConfigTest, FetchedValuesOverrideDefaultsAndTheSixHourCacheHolds) {
    Write(R"({"2": 45, "7": "seven"})");
    platform::JsonRemoteConfig config(File(dir / "remote.json"), clock, work);
    std::promise<void> set;
    config.SetDefaultsAsync({{"1", "100"}, {"2", "30"}}, [&](auto) { set.set_value(); });
    set.get_future().get();
    EXPECT_EQ(config.Value("2"), "30");

    ASSERT_EQ(FetchAndActivate(config), FetchStatus::Success);
    EXPECT_EQ(config.Keys(), (Values{"1", "2", "7"}));
    EXPECT_EQ(config.Value("2"), "45");
    EXPECT_EQ(config.Value("7"), "seven");
    EXPECT_EQ(config.Info().fetchTime, clock.UtcNow());

    // Within six hours the last fetch answers; after them the document is read again.
    Write(R"({"2": 50})");
    clock.Advance(6 * 3600 - 1);
    ASSERT_EQ(FetchAndActivate(config), FetchStatus::Success);
    EXPECT_EQ(config.Value("2"), "45");
    clock.Advance(1);
    ASSERT_EQ(FetchAndActivate(config), FetchStatus::Success);
    EXPECT_EQ(config.Value("2"), "50");
    EXPECT_EQ(config.Value("7"), std::nullopt);
}

// The game's clock moves on while the fetch runs on its worker: the fetch is stamped with the
// time it was asked for, and the worker never reads the game's clock.
TEST_F(JsonRemoteConfigTest, AFetchIsStampedWhenItIsAskedFor) {
    Write(R"({"2": 45})");
    platform::JsonRemoteConfig config(File(dir / "remote.json"), clock, work);
    const auto askedAt = clock.UtcNow();
    std::promise<void> fetched;
    config.FetchAsync(std::chrono::hours(6), [&](auto) { fetched.set_value(); });
    clock.Advance(3600);
    fetched.get_future().get();
    EXPECT_EQ(config.Info().fetchTime, askedAt);
}

TEST_F(JsonRemoteConfigTest, NoDocumentMeansNoOnlineValuesAndABadOneFails) {
    platform::JsonRemoteConfig none(nullptr, clock, work);
    EXPECT_EQ(FetchAndActivate(none), FetchStatus::Success);
    EXPECT_TRUE(none.Keys().empty());

    for (const char* bad : {"{broken", "[1, 2]"}) {
        Write(bad);
        platform::JsonRemoteConfig config(File(dir / "remote.json"), clock, work);
        EXPECT_EQ(FetchAndActivate(config), FetchStatus::Failure) << bad;
    }
    platform::JsonRemoteConfig missing(File(dir / "absent.json"), clock, work);
    EXPECT_EQ(FetchAndActivate(missing), FetchStatus::Failure);
}

// Reading a directory throws on the fetch worker, where an exception would end the game; it
// did so only on some runs, so the fetch is tried several times.
TEST_F(JsonRemoteConfigTest, ADirectoryAsTheSourceFailsEachFetchWithItsReason) {
    platform::JsonRemoteConfig config(File(dir), clock, work);
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::promise<platform::TaskOutcome> fetched;
        config.FetchAsync(std::chrono::seconds(0),
                          [&](auto outcome) { fetched.set_value(outcome); });
        EXPECT_EQ(fetched.get_future().get(), platform::TaskOutcome::Faulted);
        EXPECT_EQ(config.Info().lastFetchStatus, FetchStatus::Failure);
        EXPECT_EQ(config.Info().failure, "cannot read '" + dir.string() + "': it is a directory");
    }
}

// Nobody writes to the FIFO: reading it would hold the fetch worker, and the game, forever.
TEST_F(JsonRemoteConfigTest, AFifoAsTheSourceFailsAtOnce) {
    const auto fifo = dir / "remote.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    platform::JsonRemoteConfig config(File(fifo), clock, work);
    EXPECT_EQ(FetchAndActivate(config), FetchStatus::Failure);
    EXPECT_EQ(config.Info().failure, "cannot read '" + fifo.string() + "': not a regular file");
}

TEST_F(JsonRemoteConfigTest, KeysFollowTheDefaultsThenTheDocumentsOrder) {
    Write(R"({"b": 1, "a": {"x": [1]}, "b": 2, "c": "s"})");
    platform::JsonRemoteConfig config(File(dir / "remote.json"), clock, work);
    std::promise<void> set;
    config.SetDefaultsAsync({{"z", "9"}, {"a", "0"}}, [&](auto) { set.set_value(); });
    set.get_future().get();
    ASSERT_EQ(FetchAndActivate(config), FetchStatus::Success);

    EXPECT_EQ(config.Keys(), (Values{"z", "a", "b", "c"}));
    EXPECT_EQ(config.Value("b"), "2");
    EXPECT_EQ(config.Value("a"), R"({"x":[1]})");
    EXPECT_EQ(config.Value("z"), "9");
}

// In the browser the work waits for a frame: nothing, not even the cached answer, comes back
// inside the call that asked, and everything has come back once the frame's queue is drained.
TEST_F(JsonRemoteConfigTest, OnFrameWorkEveryAnswerComesOnALaterFrame) {
    Write(R"({"speed": 2})");
    platform::MainThreadQueue frames;
    platform::FrameWork later(frames);
    platform::JsonRemoteConfig config(File(dir / "remote.json"), clock, later);
    Values answers;
    config.SetDefaultsAsync({{"speed", "1"}}, [&](auto) { answers.push_back("defaults"); });
    config.FetchAsync(std::chrono::hours(6), [&](auto) { answers.push_back("fetched"); });
    EXPECT_EQ(answers, Values{});
    frames.Drain();
    EXPECT_EQ(answers, (Values{"defaults", "fetched"}));
    EXPECT_EQ(config.Value("speed"), "1");  // fetched, not yet active
    config.ActivateAsync([&](auto) { answers.push_back("activated"); });
    config.FetchAsync(std::chrono::hours(6), [&](auto) { answers.push_back("cached"); });
    EXPECT_EQ(answers.size(), 2u);
    frames.Drain();
    EXPECT_EQ(answers, (Values{"defaults", "fetched", "activated", "cached"}));
    EXPECT_EQ(config.Value("speed"), "2");
}

// Work that throws on a frame is its own failure: the frame and the work after it go on.
TEST(FrameWorkTest, AThrowingPieceLeavesTheFrameAndTheNextPieceAlone) {
    platform::MainThreadQueue frames;
    platform::FrameWork later(frames);
    bool ran = false;
    later.Run([] { throw std::runtime_error("lost"); });
    later.Run([&] { ran = true; });
    EXPECT_NO_THROW(frames.Drain());
    EXPECT_TRUE(ran);
}

}  // namespace

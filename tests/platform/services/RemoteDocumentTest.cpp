// The remote configuration over a document that answers when it likes, as a browser's fetch
// does, on the frames of a page: no threads, so these run under node too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/FakeClock.h"
#include "platform/services/FrameWork.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/RemoteDocument.h"

namespace {

using platform::FetchStatus;
using platform::TaskOutcome;

// A document whose answer the test gives, between frames.
class LaterDocument final : public platform::RemoteDocument {
  public:
    explicit LaterDocument(int& reads) : reads_(reads) {}

    [[nodiscard]] std::string Name() const override { return "/config.json"; }
    void Read(Answer answer) override {
        ++reads_;
        waiting_ = std::move(answer);
    }
    void Give(std::optional<std::string> text, std::string failure = {}) {
        Answer answer = std::move(waiting_);
        waiting_ = nullptr;
        answer(std::move(text), std::move(failure));
    }
    [[nodiscard]] bool asked() const { return static_cast<bool>(waiting_); }

  private:
    int& reads_;
    Answer waiting_;
};

class RemoteDocumentTest : public ::testing::Test {
  protected:
    RemoteDocumentTest() {
        auto owned = std::make_unique<LaterDocument>(reads);
        document = owned.get();
        config.emplace(std::move(owned), clock, frames);
    }

    // Asks for a fetch and runs the frames that follow, the document's answer between them.
    std::vector<TaskOutcome> FetchAnswered(std::optional<std::string> text,
                                           std::string failure = {}) {
        std::vector<TaskOutcome> outcomes;
        config->FetchAsync(std::chrono::hours(6),
                           [&](TaskOutcome outcome) { outcomes.push_back(outcome); });
        EXPECT_TRUE(outcomes.empty());
        queue.Drain();
        if (document->asked()) {
            EXPECT_TRUE(outcomes.empty()) << "completed before the document answered";
            document->Give(std::move(text), std::move(failure));
        }
        return outcomes;
    }

    void Activate() {
        config->ActivateAsync([](TaskOutcome) {});
        queue.Drain();
    }

    int reads = 0;
    platform::FakeClock clock;
    platform::MainThreadQueue queue;
    platform::FrameWork frames{queue};
    LaterDocument* document = nullptr;
    std::optional<platform::JsonRemoteConfig> config;
};

TEST_F(RemoteDocumentTest, AValueFetchedLaterTakesEffectOnceActivated) {
    config->SetDefaultsAsync({{"2", "30"}}, [](TaskOutcome) {});
    EXPECT_EQ(FetchAnswered(R"({"2": 45})"), std::vector{TaskOutcome::Completed});
    EXPECT_EQ(config->Info().lastFetchStatus, FetchStatus::Success);
    EXPECT_EQ(config->Value("2"), "30");
    Activate();
    EXPECT_EQ(config->Value("2"), "45");

    // Within the cache's six hours the document is not asked again.
    clock.Advance(3600);
    EXPECT_EQ(FetchAnswered(R"({"2": 50})"), std::vector{TaskOutcome::Completed});
    EXPECT_EQ(reads, 1);
}

// A document that cannot be had fails as a file that cannot be read does: the status, the
// reason as the document gave it, and the values fetched before kept.
TEST_F(RemoteDocumentTest, EachFailureKeepsTheLastValuesAndSaysWhy) {
    ASSERT_EQ(FetchAnswered(R"({"2": 45})"), std::vector{TaskOutcome::Completed});
    Activate();
    const struct {
        std::optional<std::string> text;
        std::string failure;
        std::string reason;
    } cases[] = {
        {std::nullopt, "cannot read '/config.json': the server answered 404 Not Found",
         "cannot read '/config.json': the server answered 404 Not Found"},
        {std::nullopt, "cannot read '/config.json': larger than 67108864 bytes",
         "cannot read '/config.json': larger than 67108864 bytes"},
        {"[1, 2]", "", "/config.json: not a JSON object"},
        {"<html>", "", "/config.json: "},
    };
    for (const auto& c : cases) {
        clock.Advance(7 * 3600);
        EXPECT_EQ(FetchAnswered(c.text, c.failure), std::vector{TaskOutcome::Faulted}) << c.reason;
        const platform::FetchInfo info = config->Info();
        EXPECT_EQ(info.lastFetchStatus, FetchStatus::Failure);
        EXPECT_EQ(info.failure.rfind(c.reason, 0), 0u) << info.failure;
        Activate();
        EXPECT_EQ(config->Value("2"), "45");
    }
}

// Natively and in the game node runs (no page), the setting names a file.
TEST(RemoteDocumentNamedTest, WithoutAPageTheSourceIsAFile) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("skylift-remote-document-" +
                       std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + ".json");
    std::ofstream(file) << R"({"speed": 2})";
    platform::MainThreadQueue queue;
    platform::FrameWork frames(queue);
    const auto document = platform::RemoteDocument::Named(file.string(), frames);
    std::optional<std::string> text;
    document->Read([&](std::optional<std::string> read, std::string) { text = std::move(read); });
    queue.Drain();
    EXPECT_EQ(text, R"({"speed": 2})");
    EXPECT_EQ(document->Name(), file.string());
    std::filesystem::remove(file);
}

}  // namespace

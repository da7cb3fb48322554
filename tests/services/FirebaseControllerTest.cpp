/*
 * Plays a remote-config session step by step against scripted services and checks what
 * FirebaseController publishes, logs, caches and answers. Start boots a scene with the controller,
 * CompleteCheck lets the fetch begin, and CompleteFetch ends it and runs the frames for activation
 * and caching, so a full session calls them in that order. A cache or setting the controller
 * should find at startup has to be in place before Start.
 */
#include <gtest/gtest.h>

#include <thread>

#include "services/FirebaseController.h"
#include "support/ScriptedWorld.h"

namespace {

using Lines = std::vector<std::string>;
using platform::CapturingLog;

// A controller started in a scene; the dependency check and the fetch wait for the test.
class FirebaseControllerTest : public ScriptedWorld {
  protected:
    void Start() {
        // Recording begins before Boot because "5" is published during startup and would otherwise
        // be missed.
        RecordMessages({"5", "6"});
        Boot([](platform::Engine& e) {
            e.CreateObject("Firebase").AddComponent<FirebaseController>();
        });
        driver.RunFrames(1);
    }
    // The dependency check ends on its thread; its follow-up runs in the next frame.
    void CompleteCheck(platform::DependencyStatus status) {
        bootstrap.Complete(status);
        driver.RunFrames(1);
    }
    // The fetch ends on its thread; the main loop reads the result in the next frame, and the
    // activation it asks for comes back in the frame after.
    void CompleteFetch(platform::FetchStatus status) {
        remoteConfig.CompleteFetch(status);
        driver.RunFrames(2);
    }
    // The type of the fallback selects the type of the answer: an int here, a float in the tests
    // that pass one such as 0.0f.
    static int Int(const char* key, int fallback) {
        return FirebaseController::GetConfigIntValue(key, fallback);
    }
};

// Start is not called, so the static lookups must find nothing. Values left behind by a controller
// of an earlier test in the same process would show up here as 100 for "1".
TEST_F(FirebaseControllerTest, LookupsBeforeAnyControllerGiveTheDefault) {
    EXPECT_EQ(Int("1", 5), 5);
    EXPECT_EQ(FirebaseController::GetConfigIntValue("3", 2.5f), 2.5f);
}

TEST_F(FirebaseControllerTest, FirstRunSeedsTheDefaultsAndCachesThemAsTextsAfterActivation) {
    Start();
    EXPECT_EQ(messages, Lines{"5"});
    // The defaults already answer before the dependency check has ended; "9" is not among them, so
    // the caller's 7 comes back.
    EXPECT_EQ(Int("2", 0), 30);
    EXPECT_EQ(Int("9", 7), 7);
    EXPECT_EQ(bootstrap.options.projectId, "skylift-abcdef");

    CompleteCheck(platform::DependencyStatus::Available);
    EXPECT_EQ(remoteConfig.defaults,
              (ScriptedRemoteConfig::Values{{"1", "100"}, {"2", "30"}, {"3", "1"}, {"4", "1"}}));
    EXPECT_EQ(remoteConfig.fetchCacheExpiration, std::chrono::hours(6));
    // Setting the defaults ends apart from the fetch. The other tests leave it pending, and their
    // fetches still start and complete.
    remoteConfig.CompleteDefaults();
    driver.RunFrames(1);
    EXPECT_TRUE(log.HasLine("Set default: completed successfully!"));

    // "6" comes before the cache is written.
    bool cachedAtSix = true;
    // The flag starts as true, so the check below also fails if this handler never runs.
    dispatcher.Subscribe("6", [&] { cachedAtSix = store.HasKey("CACHED_CONFIG"); });
    CompleteFetch(platform::FetchStatus::Success);
    EXPECT_EQ(messages, (Lines{"5", "6"}));
    EXPECT_FALSE(cachedAtSix);
    const std::string cache = R"({"1":"100","2":"30","3":"1","4":"1"})";
    EXPECT_EQ(store.GetString("CACHED_CONFIG"), cache);
    EXPECT_TRUE(log.HasLine("remote config: " + cache));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready for use. Last fetch time "));
}

// The services end their work on threads of their own; everything after that is the main loop's.
TEST_F(FirebaseControllerTest, ServiceThreadsOnlyHandOverToTheMainLoop) {
    Start();
    // Joining at once means the completion is over before the checks, while no frame has run.
    // Empty defaults therefore show that the follow-up was only queued.
    std::thread([this] { bootstrap.Complete(platform::DependencyStatus::Available); }).join();
    EXPECT_TRUE(remoteConfig.defaults.empty());
    EXPECT_FALSE(remoteConfig.fetching());
    driver.RunFrames(1);
    ASSERT_TRUE(remoteConfig.fetching());

    std::thread([this] { remoteConfig.CompleteFetch(platform::FetchStatus::Success); }).join();
    // The first frame after the fetch asks for the activation and the second writes the cache, so
    // each step is checked with one frame between.
    EXPECT_EQ(remoteConfig.activations, 0);
    driver.RunFrames(1);
    EXPECT_EQ(remoteConfig.activations, 1);
    EXPECT_FALSE(store.HasKey("CACHED_CONFIG"));
    driver.RunFrames(1);
    EXPECT_TRUE(store.HasKey("CACHED_CONFIG"));
}

TEST_F(FirebaseControllerTest, OnlineValuesJoinTheCacheAfterTheKnownKeys) {
    Start();
    CompleteCheck(platform::DependencyStatus::Available);
    // Three cases in one: "7" is new and goes to the end, "2" replaces the default 30 in its
    // place, and "3" keeps its text "1.0" instead of being rewritten as a number.
    remoteConfig.online = {{"7", "seven"}, {"2", "45"}, {"3", "1.0"}};
    CompleteFetch(platform::FetchStatus::Success);

    EXPECT_EQ(store.GetString("CACHED_CONFIG"),
              R"({"1":"100","2":"45","3":"1.0","4":"1","7":"seven"})");
    EXPECT_EQ(Int("2", 0), 45);
    EXPECT_EQ(Int("7", -1), -1);  // not a number: the caller's default
    EXPECT_EQ(FirebaseController::GetConfigIntValue("3", 0.0f), 1.0f);
}

TEST_F(FirebaseControllerTest, ASecondRunReadsTheCacheWithoutTheDefaults) {
    // The cache replaces the defaults as a whole: "2" is absent here, so its lookup gives the
    // caller's -1 and not 30. The bare number under "8" must be as readable as the quoted ones.
    store.SetString("CACHED_CONFIG", R"({"1":"100","3":"1","8":2.5})");
    Start();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Int("1", 0), 100);
    EXPECT_EQ(Int("2", -1), -1);
    EXPECT_EQ(FirebaseController::GetConfigIntValue("3", 0.0f), 1.0f);
    EXPECT_EQ(FirebaseController::GetConfigIntValue("8", 0.0f), 2.5f);
}

struct BadCache {
    const char* cache;
    bool erroneous;  // the reader fails: logged, and "5" is published
};

class FirebaseBadCacheTest : public FirebaseControllerTest,
                             public ::testing::WithParamInterface<BadCache> {};

// The lookup must give -1 and not the default 100, even where "5" is published. "[1, 2]" is
// well-formed JSON and only the wrong kind, so it counts as no error, unlike "{not json".
TEST_P(FirebaseBadCacheTest, ACacheThatIsNoObjectLeavesTheMapEmpty) {
    store.SetString("CACHED_CONFIG", GetParam().cache);
    Start();
    EXPECT_EQ(Int("1", -1), -1);
    EXPECT_EQ(messages, GetParam().erroneous ? Lines{"5"} : Lines{});
    EXPECT_EQ(log.Texts(CapturingLog::Level::Error).size(), GetParam().erroneous ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Caches, FirebaseBadCacheTest,
                         ::testing::Values(BadCache{"{not json", true}, BadCache{"[1, 2]", false},
                                           BadCache{"", false}, BadCache{"\"text\"", false}));

TEST_F(FirebaseControllerTest, AFailedCheckLogsItsStatusAndLeavesTheGameRunning) {
    Start();
    CompleteCheck(platform::DependencyStatus::UnavailableMissing);
    EXPECT_TRUE(log.HasLine("Count not resolve all Firebase dependencies UnavailableMissing"));
    EXPECT_FALSE(remoteConfig.fetching());
    EXPECT_TRUE(remoteConfig.defaults.empty());

    driver.RunSeconds(2);
    FirebaseController::LogEvent("Behaviour_total_click_bag");
    EXPECT_EQ(analytics.events, Lines{"Behaviour_total_click_bag"});
    EXPECT_TRUE(log.HasLine("<color=yellow>Log firebase : Behaviour_total_click_bag</color>"));
    // Nothing reached the service, yet the defaults seeded at startup still answer.
    EXPECT_EQ(Int("1", 0), 100);
}

TEST_F(FirebaseControllerTest, AnUnsuccessfulFetchLogsItsStatusAndKeepsTheCache) {
    Start();
    CompleteCheck(platform::DependencyStatus::Available);
    // The reason must be set before CompleteFetch, which runs the frames that read the result.
    remoteConfig.info.failure = "remote.json: not a JSON object";
    CompleteFetch(platform::FetchStatus::Failure);
    EXPECT_TRUE(
        log.HasLine("RemoteConfig_FetchComplete was unsuccessful\nLastFetchStatus: Failure"));
    EXPECT_TRUE(log.HasLine("remote config: remote.json: not a JSON object"));
    EXPECT_FALSE(store.HasKey("CACHED_CONFIG"));
    // "6" is missing because no values were activated.
    EXPECT_EQ(messages, Lines{"5"});
    EXPECT_EQ(Int("2", 0), 30);  // from the defaults handed to the service
}

TEST_F(FirebaseControllerTest, MissingIdsKeepTheOnlineServicesOffWithoutLoggingValues) {
    // The value is present but not acceptable. The error has to name the setting without repeating
    // what it holds, which the search for "short-key" confirms.
    settings.Set("analytics.apiKey", "short-key");
    Start();
    EXPECT_FALSE(bootstrap.checking());
    EXPECT_TRUE(log.Contains(CapturingLog::Level::Error, "analytics.apiKey"));
    EXPECT_FALSE(log.Contains("short-key"));
    EXPECT_EQ(Int("2", 0), 30);
}

}  // namespace

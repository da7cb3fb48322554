/*
 * Checks how settings are gathered from the skylift.ini and settings.json of one or more folders,
 * with environment variables on top. Each fixture test writes its files into its own folder and
 * then calls Load, which looks variables up in a map, so the real environment has no influence.
 * Values are asked for by dotted names such as "ads.appKey", whichever source they came from.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/core/Assets.h"
#include "platform/services/Settings.h"
#include "services/SecretSetting.h"

namespace {

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Named after the running test, so that tests do not find each other's files.
        dir = std::filesystem::temp_directory_path() /
              ("skylift-settings-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    platform::Settings Load() {
        // Answers nullopt for a name not in the map, which keeps an unset variable distinct from
        // an empty one.
        return platform::Settings::Load({dir}, [this](const std::string& name) {
            auto it = environment.find(name);
            return it == environment.end() ? std::nullopt : std::optional(it->second);
        });
    }

    std::filesystem::path dir;
    std::map<std::string, std::string> environment;
};

TEST_F(SettingsTest, FileSectionsAndNestingNameTheSettingsAndTheEnvironmentWins) {
    // The temporary stream is destroyed at the end of the statement, which writes the file out
    // before Load reads it.
    std::ofstream(dir / "skylift.ini") << "# deployment\n[ads]\nappKey = fromini12\nfillRate=0.5\n"
                                          "[analytics]\nprojectId=from-ini\n";
    std::ofstream(dir / "settings.json") << R"({"analytics": {"appId": "from-json"}, "x": 3})";
    // The variable's name is derived from the setting's: a prefix, then the section and key in
    // capitals, with an underscore at the dot and before each inner capital. So ads.appKey becomes
    // SKYLIFT_ADS_APP_KEY.
    environment["SKYLIFT_ADS_APP_KEY"] = "fromenv12";
    environment["SKYLIFT_ANALYTICS_API_KEY"] = "envkey";

    const platform::Settings settings = Load();
    EXPECT_EQ(settings.Get("ads.appKey"), "fromenv12");
    EXPECT_EQ(settings.Get("analytics.apiKey"), "envkey");
    EXPECT_EQ(settings.Get("analytics.projectId"), "from-ini");
    EXPECT_EQ(settings.Get("analytics.appId"), "from-json");
    // The fallback differs from the file's value, so a setting that was not found would show.
    EXPECT_EQ(settings.GetNumber("ads.fillRate", 1.0), 0.5);
    EXPECT_EQ(settings.GetNumber("x", 0.0), 3.0);
    EXPECT_EQ(settings.Get("ads.loadSeconds"), std::nullopt);
}

TEST_F(SettingsTest, TheDataFolderOverridesTheShippedDefaultsKeyByKey) {
    const std::filesystem::path defaults = dir / "defaults";
    std::filesystem::create_directories(defaults);
    std::ofstream(defaults / "skylift.ini") << "[ads]\nappKey = shipped12\nfillRate = 0.9\n";
    std::ofstream(dir / "skylift.ini") << "[ads]\nfillRate = 0.25\n";

    // Later folders win, but only for the keys they hold: `dir` replaces fillRate, while appKey
    // still comes from the defaults.
    const platform::Settings settings = platform::Settings::Load(
        {defaults, dir}, [](const std::string&) { return std::optional<std::string>(); });
    EXPECT_EQ(settings.Get("ads.appKey"), "shipped12");
    EXPECT_EQ(settings.GetNumber("ads.fillRate", 1.0), 0.25);
}

TEST(ShippedSettingsTest, TheDevelopmentBuildHasEveryIdAndKeyInItsForm) {
    const platform::Settings settings =
        platform::Settings::Load({platform::AssetDirectory()},
                                 [](const std::string&) { return std::optional<std::string>(); });
    // The list is written out by hand, so a new kind of setting is checked here only once it is
    // added.
    for (const SecretSetting::Kind* kind :
         {&SecretSetting::AdsAppKey, &SecretSetting::AnalyticsApiKey,
          &SecretSetting::AnalyticsAppId, &SecretSetting::AnalyticsProjectId}) {
        auto value = settings.Get(kind->name);
        ASSERT_TRUE(value) << kind->name;
        EXPECT_TRUE(kind->valid(*value)) << kind->name;
    }
}

TEST_F(SettingsTest, ABrokenJsonFileNamesThePlaceButNotItsText) {
    // The unquoted word makes the JSON invalid exactly where a key would stand. An error that
    // quoted the offending text would carry the key into logs.
    std::ofstream(dir / "settings.json") << R"({"analytics": {"apiKey": SECRETVALUE}})";
    try {
        Load();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("settings.json"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("SECRETVALUE"), std::string::npos);
    }
}

// The reader walks nested objects recursively: a deep file is refused, not a stack overflow.
TEST_F(SettingsTest, ADeeplyNestedJsonFileIsRefused) {
    std::string text;
    // Openings and closings match, so the depth is the only thing wrong with this file.
    for (int i = 0; i < 20000; ++i) text += "{\"a\":";
    text += "1" + std::string(20000, '}');
    std::ofstream(dir / "settings.json") << text;
    try {
        Load();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "settings.json is nested deeper than 64 levels");
    }
}

}  // namespace

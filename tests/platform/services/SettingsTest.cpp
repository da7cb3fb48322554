/*
 * Writes small settings files into a folder, loads them with a made-up environment and checks the
 * values and the warnings that come out. The fixture owns the folder, the environment map and the
 * log; a test fills the first two, then calls Load, then reads settings by dotted name. Unusable
 * values and unknown names end as lines in the log with a default in use, while a broken, too deep
 * or non-regular file ends in an exception. The order matters: files and variables must be in
 * place before Load.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "platform/services/Assets.h"
#include "platform/services/Settings.h"
#include "platform/simulated/SimulatedAdSettings.h"
#include "services/SecretSetting.h"
#include "support/CapturingLog.h"

namespace {

// Base is a parameter so that plain tests and value-parameterised ones, which need a different
// GoogleTest base class, share one setup.
template <class Base>
class SettingsFixture : public Base {
  protected:
    void SetUp() override {
        // The test's name keeps the folders of different tests apart. A parameterised test's name
        // contains a slash, as in "GivesOneWarningAndTheDefault/0", so the path can be two levels
        // deep and needs create_directories.
        dir = std::filesystem::temp_directory_path() /
              ("skylift-settings-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Loads from the test's folder alone. Variables come from the map instead of the process, so
    // nothing set on the machine running the tests can change a result.
    platform::Settings Load() {
        return platform::Settings::Load(
            {dir},
            [this](const std::string& name) {
                auto it = environment.find(name);
                // An absent variable is nullopt and not an empty string, which lets the value from
                // a file stand.
                return it == environment.end() ? std::nullopt : std::optional(it->second);
            },
            &log);
    }

    std::filesystem::path dir;
    std::map<std::string, std::string> environment;
    // Written to after Load has returned too, as GetWhole and WarnUnknown report here, so it has
    // to outlive the settings.
    platform::CapturingLog log;
};

using SettingsTest = SettingsFixture<::testing::Test>;

TEST_F(SettingsTest, FileSectionsAndNestingNameTheSettingsAndTheEnvironmentWins) {
    // The stream is a temporary: it is flushed and closed at the end of the statement, before Load
    // reads the file. Section and key are joined with a dot, so this gives ads.appKey,
    // ads.fillRate and analytics.projectId, with or without blanks around the equals sign.
    std::ofstream(dir / "skylift.ini") << "# deployment\n[ads]\nappKey = fromini12\nfillRate=0.5\n"
                                          "[analytics]\nprojectId=from-ini\n";
    std::ofstream(dir / "settings.json") << R"({"analytics": {"appId": "from-json"}, "x": 3})";
    // The variable's name is the setting's in capitals after SKYLIFT_, with an underscore for the
    // dot and before each inner capital: ads.appKey becomes SKYLIFT_ADS_APP_KEY. The file gives
    // this key as well, so the test shows which one wins.
    environment["SKYLIFT_ADS_APP_KEY"] = "fromenv12";
    environment["SKYLIFT_ANALYTICS_API_KEY"] = "envkey";

    const platform::Settings settings = Load();
    EXPECT_EQ(settings.Get("ads.appKey"), "fromenv12");
    EXPECT_EQ(settings.Get("analytics.apiKey"), "envkey");
    EXPECT_EQ(settings.Get("analytics.projectId"), "from-ini");
    EXPECT_EQ(settings.Get("analytics.appId"), "from-json");
    EXPECT_EQ(settings.GetNumber("ads.fillRate", 1.0, 0.0, 1.0), 0.5);
    // A key outside any object has no prefix. The value equals the upper limit, so limits are
    // inclusive.
    EXPECT_EQ(settings.GetNumber("x", 0.0, 0.0, 3.0), 3.0);
    EXPECT_EQ(settings.Get("ads.loadSeconds"), std::nullopt);
}

TEST_F(SettingsTest, TheDataFolderOverridesTheShippedDefaultsKeyByKey) {
    const std::filesystem::path defaults = dir / "defaults";
    std::filesystem::create_directories(defaults);
    std::ofstream(defaults / "skylift.ini") << "[ads]\nappKey = shipped12\nfillRate = 0.9\n";
    std::ofstream(dir / "skylift.ini") << "[ads]\nfillRate = 0.25\n";

    // Later folders win. The data folder gives only fillRate, so 0.25 replaces 0.9 while appKey
    // still comes from the defaults; replacing the file as a whole would lose it.
    const platform::Settings settings = platform::Settings::Load(
        {defaults, dir}, [](const std::string&) { return std::optional<std::string>(); });
    EXPECT_EQ(settings.Get("ads.appKey"), "shipped12");
    EXPECT_EQ(settings.GetNumber("ads.fillRate", 1.0, 0.0, 1.0), 0.25);
}

// A count is a whole number: a fraction, like any value out of range, gives one warning and the
// default.
TEST_F(SettingsTest, AWholeNumberRefusesAFraction) {
    std::ofstream(dir / "skylift.ini") << "[backups]\nkeep = 2.5\neveryMinutes = 1e3\n";
    const platform::Settings settings = Load();
    EXPECT_EQ(settings.GetWhole("backups.keep", 5, 1, 1000), 5);
    // The form does not matter, only the value: 1e3 is the whole number 1000, accepted with a
    // limit of 1000 and refused with 999.
    EXPECT_EQ(settings.GetWhole("backups.everyMinutes", 5, 1, 1000), 1000);
    EXPECT_EQ(settings.GetWhole("backups.everyMinutes", 5, 1, 999), 5);
    EXPECT_EQ(settings.GetWhole("backups.absent", 7, 1, 10), 7);
    const std::string file = (dir / "skylift.ini").string();
    // Four reads give two warnings, in the order of the calls. An absent setting takes its default
    // silently, and the range is the caller's, so the same text can pass one read and fail
    // another.
    EXPECT_EQ(
        log.Texts(platform::CapturingLog::Level::Error),
        (std::vector<std::string>{"settings: " + file +
                                      ": backups.keep is not a whole number from 1 to 1000; "
                                      "using 5",
                                  "settings: " + file +
                                      ": backups.everyMinutes is not a whole number from 1 to "
                                      "999; using 5"}));
}

// Each setting a file gives that the game does not know gets one line with the nearest known one.
TEST_F(SettingsTest, AnUnknownSettingIsToldWithTheNearestKnownOne) {
    // The two keys differ only in case, and only the second is reported: names are case-sensitive.
    std::ofstream(dir / "skylift.ini") << "[ads]\nfillRate = 0.5\nfillrate = 0.5\n";
    std::ofstream(dir / "settings.json") << R"({"backup": {"keep": 3}, "debug": {"console": 1}})";
    constexpr std::string_view known[] = {"ads.fillRate", "backups.keep", "debug.console"};
    Load().WarnUnknown(known);
    EXPECT_EQ(log.Texts(platform::CapturingLog::Level::Error),
              (std::vector<std::string>{
                  "settings: " + (dir / "skylift.ini").string() +
                      ": ads.fillrate is not a setting of this game; did you mean ads.fillRate?",
                  "settings: " + (dir / "settings.json").string() +
                      ": backup.keep is not a setting of this game; did you mean backups.keep?"}));
}

// Reads the real asset folder with an empty environment, so a variable on the developer's machine
// cannot hide a value the files lack.
TEST(ShippedSettingsTest, TheDevelopmentBuildHasEveryIdAndKeyInItsForm) {
    const platform::Settings settings =
        platform::Settings::Load({platform::AssetDirectory()},
                                 [](const std::string&) { return std::optional<std::string>(); });
    for (const SecretSetting::Kind* kind :
         {&SecretSetting::AdsAppKey, &SecretSetting::AnalyticsApiKey,
          &SecretSetting::AnalyticsAppId, &SecretSetting::AnalyticsProjectId}) {
        auto value = settings.Get(kind->name);
        ASSERT_TRUE(value) << kind->name;
        EXPECT_TRUE(kind->valid(*value)) << kind->name;
    }
}

TEST_F(SettingsTest, ABrokenJsonFileNamesThePlaceButNotItsText) {
    // The bare word is not valid JSON, so parsing fails right at the value. Parsers often quote
    // the text they stopped at, which here would carry a key into the error message.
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
    for (int i = 0; i < 20000; ++i) text += "{\"a\":";
    // The braces balance, so the text is well-formed and depth is the only reason to refuse it.
    text += "1" + std::string(20000, '}');
    std::ofstream(dir / "settings.json") << text;
    try {
        Load();
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "settings.json is nested deeper than 64 levels");
    }
}

// A FIFO nobody writes to would hold the game at its start forever.
TEST_F(SettingsTest, AFifoInPlaceOfAFileIsRefused) {
    for (const char* name : {"skylift.ini", "settings.json"}) {
        ASSERT_EQ(::mkfifo((dir / name).c_str(), 0600), 0);
        try {
            Load();
            ADD_FAILURE() << name << " was read";
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(),
                      "cannot read '" + (dir / name).string() + "': not a regular file");
        }
        // Without this the first FIFO would still be there in the second round, and the error
        // could name the wrong file.
        std::filesystem::remove(dir / name);
    }
}

struct UnusableCase {
    const char* file;  // written in the data folder; "" for none
    // A string and not a char pointer, because one case holds zero bytes.
    std::string text;
    std::map<std::string, std::string> environment;
    const char* warning;  // after "settings: " and the file's path
};

class UnusableSettingTest : public SettingsFixture<::testing::TestWithParam<UnusableCase>> {};

// What cannot be used is said once, naming the file and the key, and the game keeps its default.
TEST_P(UnusableSettingTest, GivesOneWarningAndTheDefault) {
    const UnusableCase& c = GetParam();
    // A warning names where the value came from: the variable when the case has no file, otherwise
    // the file's full path.
    std::string origin = "SKYLIFT_ADS_FILL_RATE";
    if (*c.file) {
        std::ofstream(dir / c.file, std::ios::binary) << c.text;
        origin = (dir / c.file).string();
    }
    environment = c.environment;

    const auto ads = platform::SimulatedAdSettings::From(Load(), "ads");
    EXPECT_EQ(ads.fillRate, 1.0);
    EXPECT_EQ(ads.loadSeconds, 2.0);
    EXPECT_EQ(ads.showFailRate, 0.0);
    EXPECT_EQ(ads.adSeconds, 5.0);
    // Comparing the whole list also proves that the three settings the case leaves out caused no
    // warning.
    EXPECT_EQ(log.Texts(platform::CapturingLog::Level::Error),
              std::vector<std::string>{"settings: " + origin + ": " + c.warning});
}

// The cases go from bad values to bad files. "0.5x" is refused whole and not read as 0.5; 1e308
// fits a double but is over the limit, while 1e999 does not fit at all. The binary case passes its
// length, 8 + 6 + 13 = 27, since the text would otherwise end at its first zero byte, and its
// literal is split so that the E is not taken as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Values, UnusableSettingTest,
    ::testing::Values(UnusableCase{"skylift.ini",
                                   "[ads]\nfillRate = abc\n",
                                   {},
                                   "ads.fillRate is not a number from 0 to 1; using 1"},
                      UnusableCase{"skylift.ini",
                                   "[ads]\nfillRate = -1\n",
                                   {},
                                   "ads.fillRate is not a number from 0 to 1; using 1"},
                      UnusableCase{"skylift.ini",
                                   "[ads]\nfillRate = 0.5x\n",
                                   {},
                                   "ads.fillRate is not a number from 0 to 1; using 1"},
                      UnusableCase{"skylift.ini",
                                   "[ads]\nadSeconds = 1e308\n",
                                   {},
                                   "ads.adSeconds is not a number from 0 to 3600; using 5"},
                      UnusableCase{"skylift.ini",
                                   "[ads]\nadSeconds = 1e999\n",
                                   {},
                                   "ads.adSeconds is not a number from 0 to 3600; using 5"},
                      UnusableCase{"settings.json",
                                   R"({"ads": {"loadSeconds": "nan"}})",
                                   {},
                                   "ads.loadSeconds is not a number from 0 to 3600; using 2"},
                      UnusableCase{"settings.json",
                                   R"({"ads": {"showFailRate": [0.5]}})",
                                   {},
                                   "ads.showFailRate is not a number from 0 to 1; using 0"},
                      UnusableCase{"",
                                   "",
                                   {{"SKYLIFT_ADS_FILL_RATE", "2"}},
                                   "ads.fillRate is not a number from 0 to 1; using 1"},
                      UnusableCase{"skylift.ini",
                                   std::string("\x7f"
                                               "ELF\x02\x01\0\0[ads]\nfillRate=0.5\n",
                                               27),
                                   {},
                                   "not a text file of settings; ignored"},
                      UnusableCase{"skylift.ini",
                                   "[ads]\nfillRate 0.5\n",
                                   {},
                                   "line 2 is not 'key = value'; ignored"},
                      UnusableCase{"settings.json",
                                   R"([{"ads": {"fillRate": 0.5}}])",
                                   {},
                                   "not a JSON object of settings; ignored"}));

}  // namespace

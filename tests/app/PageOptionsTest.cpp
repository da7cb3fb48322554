/*
 * Runs a table of query lists through PageOptions and checks that the locale gets its own field,
 * the other names become settings in query order, and the data folder and window mode hold
 * throughout.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/PageOptions.h"

namespace {

using Settings = std::vector<std::pair<std::string, std::string>>;

TEST(PageOptionsTest, TheLocaleIsAnOptionEveryOtherNameASetting) {
    struct Case {
        std::vector<std::string> query;
        std::string locale;
        Settings settings;
    };
    // An entry splits at its first '=', so "/config.json?v=2" stays whole; the last locale wins,
    // but repeated settings are all kept.
    const Case cases[] = {
        {{}, "", {}},
        {{"ads.fillRate=0", "locale=de-DE"}, "de-DE", {{"ads.fillRate", "0"}}},
        {{"remoteConfig.source=/config.json?v=2"},
         "",
         {{"remoteConfig.source", "/config.json?v=2"}}},
        {{"ads.appKey"}, "", {{"ads.appKey", ""}}},
        {{"=x", "locale=fr-FR", "locale=en-US"}, "en-US", {}},
        {{"a=1", "a=2"}, "", {{"a", "1"}, {"a", "2"}}},
    };
    for (const Case& c : cases) {
        const AppOptions options = PageOptions(c.query, "/skylift");
        EXPECT_EQ(options.locale, c.locale) << c.query.size();
        EXPECT_EQ(options.settings, c.settings) << c.query.size();
        EXPECT_EQ(options.dataDir, "/skylift");
        EXPECT_EQ(options.mode(), AppOptions::Mode::Window);
    }
}

}  // namespace

/*
 * Checks the ids and keys that the ad and online services need before they start. Each Kind below
 * ties a setting's name and the service it holds back to a test of shape from the unnamed
 * namespace. Read fetches the text, runs that test and hands back the value or logs one error. The
 * tests look at form alone, so a well-formed value that the service would refuse still passes.
 */
#include "services/SecretSetting.h"

#include <algorithm>
#include <string>

#include "platform/services/Log.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsLowerHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f');
}

template <class Predicate>
bool All(std::string_view text, Predicate predicate) {
    // True for empty text, so each caller also checks the size or slices a fixed length.
    return std::all_of(text.begin(), text.end(), predicate);
}

// Nine digits or lower-case letters.
bool ValidAdsAppKey(std::string_view value) {
    return value.size() == 9 && All(value, [](char c) { return IsDigit(c) || IsLower(c); });
}

// 39 characters of the key alphabet.
bool ValidApiKey(std::string_view value) {
    return value.size() == 39 && All(value, [](char c) {
               return IsDigit(c) || IsLower(c) || (c >= 'A' && c <= 'Z') || c == '-' || c == '_';
           });
}

// "1:" + 12-digit project number + ":android:" + 22 lower-case hex digits.
bool ValidAppId(std::string_view value) {
    constexpr std::string_view platformTag = ":android:";
    if (value.size() != 45 || !value.starts_with("1:")) return false;
    // The size check above keeps these slices in range: 2 + 12 = 14 is where the tag starts, its 9
    // characters end at 23, and the remaining 22 make up the 45.
    return All(value.substr(2, 12), IsDigit) &&
           value.substr(14, platformTag.size()) == platformTag && All(value.substr(23), IsLowerHex);
}

// 14 lower-case letters with exactly one hyphen, not at either end.
bool ValidProjectId(std::string_view value) {
    // The size test comes first because front and back are undefined on empty text.
    return value.size() == 14 && std::count(value.begin(), value.end(), '-') == 1 &&
           value.front() != '-' && value.back() != '-' &&
           All(value, [](char c) { return IsLower(c) || c == '-'; });
}

}  // namespace

const SecretSetting::Kind SecretSetting::AdsAppKey{"ads.appKey", "the ad network", ValidAdsAppKey};
const SecretSetting::Kind SecretSetting::AnalyticsApiKey{"analytics.apiKey", "the online services",
                                                         ValidApiKey};
const SecretSetting::Kind SecretSetting::AnalyticsAppId{"analytics.appId", "the online services",
                                                        ValidAppId};
const SecretSetting::Kind SecretSetting::AnalyticsProjectId{"analytics.projectId",
                                                            "the online services", ValidProjectId};

std::optional<std::string> SecretSetting::Read(const platform::Services& services,
                                               const Kind& kind) {
    std::optional<std::string> value;
    // Without a settings service the value counts as missing.
    if (services.settings) value = services.settings->Get(kind.name);
    if (value && kind.valid(*value)) return value;
    const char* why = value ? " is not of its expected form" : " is missing";
    services.log->Error("Setting " + std::string(kind.name) + why + "; " +
                        std::string(kind.service) + " will not start");
    return std::nullopt;
}

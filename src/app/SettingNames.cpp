/*
 * Keeps the known setting names in one constant array and hands out a view of it.
 */
#include "app/SettingNames.h"

#include <array>

namespace {

// The size is fixed by hand: a name too many does not compile, one too few leaves an empty name.
constexpr std::array<std::string_view, 20> kNames{
    "store.synchronous",    "backups.keep",
    "backups.everyMinutes", "ads.appKey",
    "ads.fillRate",         "ads.loadSeconds",
    "ads.showFailRate",     "ads.adSeconds",
    "appOpen.fillRate",     "appOpen.loadSeconds",
    "appOpen.showFailRate", "appOpen.adSeconds",
    "analytics.apiKey",     "analytics.appId",
    "analytics.projectId",  "services.dependencyStatus",
    "remoteConfig.source",  "permissions.grant",
    "debug.console",        "notifications.source",
};

}  // namespace

std::span<const std::string_view> SettingNames() {
    return kNames;
}

/*
 * Answers configuration lookups and logs analytics events. On start it fills the local values from
 * the store or from built-in ones, then runs a chain of asynchronous steps: dependency check,
 * service defaults, fetch, activation, and saving the result for the next start. Each completion
 * only posts a job to the main thread queue, and the job checks the `alive_` token before it
 * touches the controller. When the chain stops early, lookups go on with the values known so far.
 * Events need no controller, only the engine's services.
 */
#include "services/FirebaseController.h"

#include <fmt/format.h>

#include <chrono>
#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/services/Culture.h"
#include "platform/services/JsonFile.h"
#include "platform/services/Log.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/MessageDispatcher.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "services/SecretSetting.h"

namespace {

constexpr std::string_view kDefaultsReady = "5";
constexpr std::string_view kActivated = "6";
constexpr std::chrono::hours kFetchCacheExpiration{6};

// A value's text form, as the service and the lookups read it.
std::string ValueText(const nlohmann::json& value, const platform::Culture& culture) {
    // Strings are returned bare, since dump would wrap them in quotes and they would no longer
    // parse as numbers. Booleans, null and nested values keep their JSON text, such as true.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number()) return culture.FormatGeneral(value.get<double>());
    return value.dump();
}

// The cache's JSON object of text values, written in order one member at a time: an ordered
// nlohmann object would search its keys at every insertion.
std::string CacheText(const platform::ConfigValues& values) {
    std::string text = "{";
    for (const auto& [key, value] : values.items()) {
        // The text holds only the opening brace before the first member, so that one gets no
        // comma. Two entries give {"1":"100","2":"30"}; dump adds the quotes and escapes, and
        // throws on text that is not valid UTF-8, which SaveRemoteConfig catches.
        if (text.size() > 1) text += ',';
        text += nlohmann::json(key).dump() + ':' + nlohmann::json(value).dump();
    }
    return text + '}';
}

// Empty text counts as blank too, because the search then finds nothing.
bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The universal civil time of an instant.
platform::LocalDateTime UtcCivil(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past, so an instant before 1970 still gets the right day and a time
    // of day that is not negative.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto day = floor<days>(seconds);
    const year_month_day date{day};
    const hh_mm_ss clock{seconds - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(unsigned(date.month())),
            static_cast<int>(unsigned(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

}  // namespace

// Only the token's existence matters; its bool is not read. Pending jobs hold weak references to
// it, which expire once OnDestroy lets go of it.
FirebaseController::FirebaseController() : alive_(std::make_shared<bool>(true)) {}

FirebaseController::~FirebaseController() = default;

void FirebaseController::LogEvent(std::string_view message) {
    LogEvent(message, {});
}

void FirebaseController::LogEvent(std::string_view message,
                                  std::span<const platform::AnalyticsParameter> parameters) {
    // Works through the running engine's services: without them the event is dropped, and without
    // analytics it is still written to the log.
    const auto* services = platform::Engine::CurrentInstance<platform::Services>();
    if (services == nullptr) return;
    if (services->analytics) services->analytics->LogEvent(message, parameters);
    services->log->Info("<color=yellow>Log firebase : " + std::string(message) + "</color>");
}

int FirebaseController::GetConfigIntValue(std::string_view key, int defaultValue) {
    FirebaseController* controller = Ins();
    return controller ? controller->RemoteConfig_GetIntConfig(key, defaultValue) : defaultValue;
}

// The type of the default picks the overload: a default of 1 reads an integer, 1.5f reads a float.
float FirebaseController::GetConfigIntValue(std::string_view key, float defaultValue) {
    FirebaseController* controller = Ins();
    return controller ? controller->RemoteConfig_GetFloatConfig(key, defaultValue) : defaultValue;
}

std::optional<std::string> FirebaseController::ConfigText(std::string_view key) const {
    // The service's value wins. The local values answer until InitRemoteConfig has set the
    // service, and afterwards for keys it has no value for.
    if (remoteConfig) {
        if (auto value = remoteConfig->Value(key)) return value;
    }
    const std::string* value = _remoteConfigs.Find(key);
    if (!value) return std::nullopt;
    return *value;
}

int FirebaseController::RemoteConfig_GetIntConfig(std::string_view key, int defaultValue) const {
    auto text = ConfigText(key);
    if (!text) return defaultValue;
    // Text that does not parse gives the caller's default, just like a missing key.
    return services().culture->ParseInt(*text).value_or(defaultValue);
}

float FirebaseController::RemoteConfig_GetFloatConfig(std::string_view key,
                                                      float defaultValue) const {
    auto text = ConfigText(key);
    if (!text) return defaultValue;
    return services().culture->ParseFloat(*text).value_or(defaultValue);
}

void FirebaseController::Start() {
    Init();
}

void FirebaseController::OnDestroy() {
    // Dropped before the base class cleans up, so that jobs still in the queue find the token
    // expired and return without using `this`.
    alive_.reset();
    Singleton<FirebaseController>::OnDestroy();
}

void FirebaseController::Init() {
    // Comes first so that lookups have values even if the settings or services below are absent
    // and the function returns early.
    LoadDefaultRemoteConfig();

    platform::Services& s = services();
    auto apiKey = SecretSetting::Read(s, SecretSetting::AnalyticsApiKey);
    auto appId = SecretSetting::Read(s, SecretSetting::AnalyticsAppId);
    auto projectId = SecretSetting::Read(s, SecretSetting::AnalyticsProjectId);
    if (!apiKey || !appId || !projectId || !s.bootstrap || !s.mainThread) return;
    app = s.bootstrap->CreateApp({*apiKey, *appId, *projectId});

    // The check completes on a worker thread; what follows belongs to the main loop.
    std::weak_ptr<bool> alive = alive_;
    platform::MainThreadQueue* mainThread = s.mainThread;
    // The callback touches no member on the worker thread: `this` is only passed along, and the
    // queue pointer is captured because reading it through the controller could come after its
    // end.
    s.bootstrap->CheckAndFixDependencies([this, alive,
                                          mainThread](platform::DependencyStatus status) {
        mainThread->Post([this, alive, status] {
            if (!alive.lock()) return;
            if (status == platform::DependencyStatus::Available) {
                // Replaces the app created in Init, now that the dependencies are known to be
                // available.
                app = services().bootstrap->DefaultApp();
                InitRemoteConfig();
            } else {
                services().log->Error(fmt::format("Count not resolve all Firebase dependencies {0}",
                                                  platform::DependencyStatusName(status)));
            }
        });
    });
}

void FirebaseController::LoadDefaultRemoteConfig() {
    platform::Services& s = services();
    // Saved values take the place of the built-in ones, which are used only when the key was never
    // stored. Blank saved text sets nothing, so lookups then end at the caller's default.
    if (s.store->HasKey(CONFIG_KEY_PREFS)) {
        const std::string text = s.store->GetString(CONFIG_KEY_PREFS, "");
        if (IsBlank(text)) return;
        try {
            if (auto cached = platform::ParseJsonObjectMembers(text)) {
                for (const auto& [key, value] : *cached) {
                    // SaveRemoteConfig writes every value as a string, so these normally pass
                    // through ValueText unchanged.
                    _remoteConfigs.Set(key, ValueText(value, *s.culture));
                }
            }
        } catch (const std::exception& error) {
            s.log->Error(error.what());
            s.dispatcher->Publish(kDefaultsReady);
        }
        return;
    }
    // Kept as text and parsed at each lookup: with no value from the service, asking for "2" as an
    // integer gives 30 whatever default the caller passes.
    _remoteConfigs.Set("1", "100");
    _remoteConfigs.Set("2", "30");
    _remoteConfigs.Set("3", "1");
    _remoteConfigs.Set("4", "1");
    s.dispatcher->Publish(kDefaultsReady);
}

void FirebaseController::InitRemoteConfig() {
    remoteConfig = services().remoteConfig;
    if (!remoteConfig) return;

    // The service starts out with the same values as the local table, so lookups that now go to it
    // first can still find them.
    platform::RemoteConfigService::Defaults defaults = _remoteConfigs.items();
    std::weak_ptr<bool> alive = alive_;
    platform::MainThreadQueue* mainThread = services().mainThread;
    remoteConfig->SetDefaultsAsync(std::move(defaults), [this, alive, mainThread](auto outcome) {
        mainThread->Post([this, alive, outcome] {
            if (!alive.lock()) return;
            switch (outcome) {
                case platform::TaskOutcome::Canceled:
                    services().log->Info("Set default: canceled.");
                    break;
                case platform::TaskOutcome::Faulted:
                    services().log->Info("Set default: encountered an error.");
                    break;
                case platform::TaskOutcome::Completed:
                    services().log->Info("Set default: completed successfully!");
                    break;
            }
        });
    });
    // Started without waiting for the defaults to be set; the outcome of that call is only logged.
    RemoteConfig_FetchData();
}

void FirebaseController::RemoteConfig_FetchData() {
    // The completion runs on the service's worker thread: it only hands over to the main loop.
    std::weak_ptr<bool> alive = alive_;
    platform::MainThreadQueue* mainThread = services().mainThread;
    // The outcome passed in is ignored, as RemoteConfig_FetchComplete reads the status from the
    // service itself.
    remoteConfig->FetchAsync(kFetchCacheExpiration, [this, alive, mainThread](auto) {
        mainThread->Post([this, alive] {
            if (alive.lock()) RemoteConfig_FetchComplete();
        });
    });
}

void FirebaseController::RemoteConfig_FetchComplete() {
    const platform::FetchInfo info = remoteConfig->Info();
    // On a failed fetch nothing is activated or saved, so the values in use and the saved text
    // stay as they were.
    if (info.lastFetchStatus != platform::FetchStatus::Success) {
        services().log->Error(fmt::format("{0} was unsuccessful\n{1}: {2}",
                                          "RemoteConfig_FetchComplete", "LastFetchStatus",
                                          platform::FetchStatusName(info.lastFetchStatus)));
        if (!info.failure.empty()) services().log->Error("remote config: " + info.failure);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    platform::MainThreadQueue* mainThread = services().mainThread;
    // Fetched values come into use only through activation, so announcing and saving them waits
    // for its completion.
    remoteConfig->ActivateAsync([this, alive, mainThread](auto) {
        mainThread->Post([this, alive] {
            if (alive.lock()) OnActivated();
        });
    });
}

void FirebaseController::OnActivated() {
    const platform::FetchInfo info = remoteConfig->Info();
    services().log->Info(fmt::format("Remote data loaded and ready for use. Last fetch time {0}.",
                                     services().culture->FormatDateTime(UtcCivil(info.fetchTime))));
    // Listeners can read the new values at once, before the local table is updated, because
    // ConfigText asks the service first.
    services().dispatcher->Publish(kActivated);
    SaveRemoteConfig();
}

void FirebaseController::SaveRemoteConfig() {
    try {
        for (std::string& key : remoteConfig->Keys()) {
            // The value is read in a statement of its own because the next line moves the key
            // away. Local entries whose keys the service does not list stay in the table and are
            // saved with the rest.
            std::string value = remoteConfig->Value(key).value_or("");
            _remoteConfigs.Set(std::move(key), std::move(value));
        }
        const std::string json = CacheText(_remoteConfigs);
        services().log->Info("remote config: " + json);
        // LoadDefaultRemoteConfig reads this text at the next start. If building it throws, this
        // line is not reached and the earlier text is kept.
        services().store->SetString(CONFIG_KEY_PREFS, json);
    } catch (const std::exception& error) {
        services().log->Error(error.what());
    }
}

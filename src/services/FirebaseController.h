#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/services/Analytics.h"
#include "platform/services/ConfigValues.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/ServiceBootstrap.h"
#include "scaffolding/Singleton.h"

// Talks to the online analytics and remote-configuration services. Events go out through the
// class-wide LogEvent; configuration values come back through GetConfigIntValue, from the
// service once it runs, else from the local map seeded with the defaults or the cache.
class FirebaseController : public Singleton<FirebaseController> {
  public:
    static constexpr std::string_view CONFIG_KEY_PREFS = "CACHED_CONFIG";

    FirebaseController();
    ~FirebaseController() override;

    static void LogEvent(std::string_view message);
    static void LogEvent(std::string_view message,
                         std::span<const platform::AnalyticsParameter> parameters);

    // The registered instance's lookup, or defaultValue when there is none.
    [[nodiscard]] static int GetConfigIntValue(std::string_view key, int defaultValue);
    [[nodiscard]] static float GetConfigIntValue(std::string_view key, float defaultValue);

    [[nodiscard]] int RemoteConfig_GetIntConfig(std::string_view key, int defaultValue) const;
    [[nodiscard]] float RemoteConfig_GetFloatConfig(std::string_view key, float defaultValue) const;

    void Start() override;
    void OnDestroy() override;

  private:
    void Init();
    void LoadDefaultRemoteConfig();
    void InitRemoteConfig();
    void RemoteConfig_FetchData();
    void RemoteConfig_FetchComplete();
    void OnActivated();
    void SaveRemoteConfig();
    [[nodiscard]] std::optional<std::string> ConfigText(std::string_view key) const;

    std::optional<platform::ServiceApp> app;
    platform::RemoteConfigService* remoteConfig = nullptr;
    // Configuration values in insertion order, as the cache stores them.
    platform::ConfigValues _remoteConfigs;
    // Shared with work posted back from the services' threads: expires when this is gone.
    std::shared_ptr<bool> alive_;
};

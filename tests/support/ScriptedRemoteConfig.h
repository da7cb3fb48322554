#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/RemoteConfigService.h"

// A remote-configuration service whose asynchronous calls complete when the test says so;
// the online values and the fetch status are the test's to set.
class ScriptedRemoteConfig final : public platform::RemoteConfigService {
  public:
    using Values = std::vector<std::pair<std::string, std::string>>;

    Values defaults;  // as the game handed them over
    Values online;    // what a fetch brings
    platform::FetchInfo info;
    std::chrono::seconds fetchCacheExpiration{0};
    int activations = 0;

    void SetDefaultsAsync(Defaults d, Completed onCompleted) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, Completed onCompleted) override;
    void ActivateAsync(Completed onCompleted) override;
    [[nodiscard]] platform::FetchInfo Info() const override { return info; }
    [[nodiscard]] std::vector<std::string> Keys() const override;
    [[nodiscard]] std::optional<std::string> Value(std::string_view key) const override;

    void CompleteDefaults(platform::TaskOutcome outcome = platform::TaskOutcome::Completed);
    // Ends the fetch with the status; then the activation, when one was asked for.
    void CompleteFetch(platform::FetchStatus status);
    [[nodiscard]] bool fetching() const { return static_cast<bool>(fetch_); }

  private:
    Completed defaults_;
    Completed fetch_;
    Values active_;
};

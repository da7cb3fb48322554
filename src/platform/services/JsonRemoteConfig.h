#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/services/ConfigValues.h"
#include "platform/services/RemoteConfigService.h"
#include "platform/services/RemoteDocument.h"

namespace platform {

class BackgroundWork;
class WallClock;

// Remote configuration served from a JSON document (an object of key → value) named by a
// setting. With no document the service is online but holds no values. A fetch younger than
// the cache expiration is answered from the last fetched values. The fetches and the completions
// run on the background work, never inside the call; every call is safe from any thread.
class JsonRemoteConfig final : public RemoteConfigService {
  public:
    // `work` outlives this, and has finished what this gave it before this goes; so has the
    // document (none: no online values).
    JsonRemoteConfig(std::unique_ptr<RemoteDocument> document, const WallClock& clock,
                     BackgroundWork& work);

    void SetDefaultsAsync(Defaults defaults, Completed onCompleted) override;
    void FetchAsync(std::chrono::seconds cacheExpiration, Completed onCompleted) override;
    void ActivateAsync(Completed onCompleted) override;
    [[nodiscard]] FetchInfo Info() const override;
    [[nodiscard]] std::vector<std::string> Keys() const override;
    [[nodiscard]] std::optional<std::string> Value(std::string_view key) const override;

  private:
    // The document's values; false, with the reason, when it is not a JSON object. Never
    // throws: it runs on a worker, where an exception would end the game.
    [[nodiscard]] bool Parse(const std::string& text, ConfigValues& values,
                             std::string& failure) const;
    // A fetch asked for at `askedAt` ended with `values`, or failed for `failure`.
    void Fetched(std::chrono::system_clock::time_point askedAt, std::optional<ConfigValues> values,
                 std::string failure);

    std::unique_ptr<RemoteDocument> document_;
    const WallClock& clock_;
    BackgroundWork& work_;
    mutable std::mutex mutex_;
    ConfigValues defaults_;
    ConfigValues fetched_;
    ConfigValues active_;
    FetchInfo info_;
    bool everFetched_ = false;
};

}  // namespace platform

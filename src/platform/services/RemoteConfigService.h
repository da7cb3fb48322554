#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class FetchStatus { Success, Failure, Pending };

std::string_view FetchStatusName(FetchStatus status);

// Status of the last fetch, why it failed, and when the last successful one ended.
struct FetchInfo {
    FetchStatus lastFetchStatus = FetchStatus::Pending;
    std::chrono::system_clock::time_point fetchTime{};
    std::string failure;  // empty unless the last fetch failed
};

// How an asynchronous call of the service ended.
enum class TaskOutcome { Completed, Faulted, Canceled };

// The online remote-configuration service: defaults set by the game, values fetched from the
// network and made active. Completions run on a worker thread; the service itself is safe to
// call from any thread.
class RemoteConfigService {
  public:
    using Completed = std::function<void(TaskOutcome)>;
    // Default values in text form, in the order the game lists them.
    using Defaults = std::vector<std::pair<std::string, std::string>>;

    virtual ~RemoteConfigService() = default;

    virtual void SetDefaultsAsync(Defaults defaults, Completed onCompleted) = 0;
    // Fetches unless the last successful fetch is younger than cacheExpiration.
    virtual void FetchAsync(std::chrono::seconds cacheExpiration, Completed onCompleted) = 0;
    virtual void ActivateAsync(Completed onCompleted) = 0;
    [[nodiscard]] virtual FetchInfo Info() const = 0;
    // Every key with a default or an active value, in the service's order.
    [[nodiscard]] virtual std::vector<std::string> Keys() const = 0;
    // The active value, else the default, in text form.
    [[nodiscard]] virtual std::optional<std::string> Value(std::string_view key) const = 0;
};

}  // namespace platform

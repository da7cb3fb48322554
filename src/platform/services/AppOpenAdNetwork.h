#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

struct AppOpenAdError {
    std::string message;
    [[nodiscard]] std::string ToString() const;
};

// A loaded app-open ad and its events. Events reach the handlers on the main loop.
class AppOpenAd {
  public:
    struct Events {
        std::function<void(std::int64_t valueMicros, const std::string& currencyCode)> paid;
        std::function<void()> impressionRecorded;
        std::function<void()> clicked;
        std::function<void()> fullScreenOpened;
        std::function<void()> fullScreenClosed;
        std::function<void(const AppOpenAdError&)> fullScreenFailed;
    };

    virtual ~AppOpenAd() = default;
    [[nodiscard]] virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
    // After this the ad sends no more events.
    virtual void Destroy() = 0;
    virtual void SetEvents(Events events) = 0;
};

// The app-open ad network. Results reach their callbacks on the main loop.
class AppOpenAdNetwork {
  public:
    using LoadCompleted =
        std::function<void(std::shared_ptr<AppOpenAd> ad, const AppOpenAdError* error)>;

    virtual ~AppOpenAdNetwork() = default;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // Exactly one of ad and error is set in the result.
    virtual void Load(const std::string& adUnitId, LoadCompleted onCompleted) = 0;
};

}  // namespace platform

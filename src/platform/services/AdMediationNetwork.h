#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// What the mediation network tells about an ad with its events.
struct AdInfo {
    std::string placement;
    std::string adUnit;  // "interstitial", "rewarded_video" or "banner"
    std::string network;
    [[nodiscard]] std::string ToString() const;
};

struct AdError {
    int code = 0;
    std::string description;
    [[nodiscard]] std::string ToString() const;
};

// One paid impression.
struct ImpressionData {
    std::string adUnit;
    std::string placement;
    std::string network;
    double revenue = 0.0;
    [[nodiscard]] std::string ToString() const;
    // The record's complete raw data.
    std::string allData;
};

struct AdEvent {
    enum class Kind {
        InitializationCompleted,
        RewardedOpened,
        RewardedClosed,
        RewardedAvailable,
        RewardedUnavailable,
        RewardedShowFailed,
        RewardedRewarded,
        RewardedClicked,
        InterstitialReady,
        InterstitialLoadFailed,
        InterstitialOpened,
        InterstitialClicked,
        InterstitialShowSucceeded,
        InterstitialShowFailed,
        InterstitialClosed,
        BannerLoaded,
        BannerLoadFailed,
        BannerClicked,
        BannerScreenPresented,
        BannerScreenDismissed,
        BannerLeftApplication,
        ImpressionRecorded,
        ImpressionDataReady,
    };
    Kind kind;
    AdInfo info;
    AdError error;
    std::string placement;  // the rewarded placement, for rewards and clicks
    ImpressionData impression;
};

enum class BannerSize { Standard };
enum class BannerPosition { Top, Bottom };

// The ad-mediation network for interstitial, rewarded and banner ads. It keeps a rewarded ad
// available by itself. Events reach subscribers on the main loop, during a frame.
class AdMediationNetwork {
  public:
    using Handler = std::function<void(const AdEvent&)>;
    using Subscription = std::uint64_t;

    virtual ~AdMediationNetwork() = default;

    virtual Subscription Subscribe(Handler handler) = 0;
    virtual void Unsubscribe(Subscription subscription) = 0;

    virtual void ValidateIntegration() = 0;
    [[nodiscard]] virtual std::string PluginVersion() const = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual void LoadInterstitial() = 0;
    [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void LoadBanner(BannerSize size, BannerPosition position) = 0;
    virtual void DestroyBanner() = 0;
    virtual void OnApplicationPause(bool paused) = 0;
};

}  // namespace platform

#pragma once

#include "platform/services/AppOpenAdNetwork.h"

// A loaded app-open ad under the test's control: it counts shows and destroys and lets the
// test fire its events.
class ScriptedAppOpenAd final : public platform::AppOpenAd {
  public:
    bool canShow = true;
    int shows = 0;
    bool destroyed = false;
    Events events;

    [[nodiscard]] bool CanShowAd() const override { return canShow && !destroyed; }
    void Show() override { ++shows; }
    void Destroy() override {
        destroyed = true;
        events = {};
    }
    void SetEvents(Events e) override { events = std::move(e); }
};

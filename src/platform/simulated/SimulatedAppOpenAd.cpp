/*
 * Plays one app-open ad: Show spends the ad, then queues either a failure or the opened,
 * impression and paid events, and the close follows when the ad screen calls back. Post reads the
 * handlers at delivery, so those set after Show still count.
 */
#include "platform/simulated/SimulatedAppOpenAd.h"

#include "platform/services/MainThreadQueue.h"
#include "platform/simulated/SimulatedAdScreen.h"

namespace platform {

template <class Call>
void SimulatedAppOpenAd::Post(Call call) {
    // Needs the ad to be owned by a shared_ptr; without one this pointer is empty and the event is
    // dropped.
    std::weak_ptr<SimulatedAppOpenAd> weak = weak_from_this();
    queue_.Post([weak, call] {
        auto self = weak.lock();
        if (!self || self->destroyed_) return;
        // A copy: a handler may replace the ad's events while it runs.
        Events events = self->events_;
        call(events);
    });
}

bool SimulatedAppOpenAd::CanShowAd() const {
    return !shown_ && !destroyed_ && !screen_.showing();
}

void SimulatedAppOpenAd::Show() {
    if (!CanShowAd()) return;
    // Set before the outcome is looked at, so an ad that fails to open is spent too.
    shown_ = true;
    if (failsToOpen_) {
        Post([](Events& e) {
            if (e.fullScreenFailed) e.fullScreenFailed({"The ad could not be opened."});
        });
        return;
    }
    Post([](Events& e) {
        if (e.fullScreenOpened) e.fullScreenOpened();
        if (e.impressionRecorded) e.impressionRecorded();
        if (e.paid) e.paid(0, "USD");
    });
    std::weak_ptr<SimulatedAppOpenAd> weak = weak_from_this();
    screen_.Present("App open ad", adSeconds_, [weak](bool) {
        if (auto self = weak.lock()) {
            self->Post([](Events& e) {
                if (e.fullScreenClosed) e.fullScreenClosed();
            });
        }
    });
}

void SimulatedAppOpenAd::Destroy() {
    destroyed_ = true;
    events_ = {};
}

}  // namespace platform

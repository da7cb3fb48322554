#pragma once

#include <string_view>

#include "ads/AdsManager.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "services/FirebaseController.h"

// The rewarded ad behind a boost type: its placement and the analytics event sent before the
// request. Type 1 is double hand and 3 x5 auto click; any other number asks for auto click.
struct BoostAd {
    std::string_view placement;
    std::string_view openEvent;

    static const BoostAd& For(int type);

    // Sends the type's event and asks for its ad. The result reaches the asker's callBack
    // through the asker's scene object, so a result that comes after the scene is gone is
    // dropped.
    template <class T>
    static void Request(int type, T& asker, void (T::*callBack)(bool)) {
        const BoostAd& ad = For(type);
        FirebaseController::LogEvent(ad.openEvent);
        AdsManager* ads = AdsManager::Ins();
        if (!ads) return;
        platform::Engine& engine = asker.engine();
        const platform::ObjectRef object = asker.gameObject().ref();
        ads->ShowReward(ad.placement, [&engine, object, callBack](bool success) {
            if (platform::GameObject* live = engine.Resolve(object)) {
                if (T* component = live->GetComponent<T>()) (component->*callBack)(success);
            }
        });
    }
};

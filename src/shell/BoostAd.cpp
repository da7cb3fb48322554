/*
 * Maps a boost type to its fixed pair of ad placement and analytics event; Request looks the pair
 * up here before it logs or asks.
 */
#include "shell/BoostAd.h"

#include "model/Consts.h"

const BoostAd& BoostAd::For(int type) {
    using Placement = Consts::AdsPlacement;
    using Event = Consts::FireBaseEvent;
    // Static storage keeps the returned reference valid after the call.
    static constexpr BoostAd kDoubleHand{Placement::DoubleHandBoost,
                                         Event::OpenVideoRewardDoubleHand};
    static constexpr BoostAd kX1AutoClick{Placement::X1AutoClickBoost,
                                          Event::OpenVideoRewardX1AutoClick};
    static constexpr BoostAd kX5AutoClick{Placement::X5AutoClickBoost,
                                          Event::OpenVideoRewardX5AutoClick};
    switch (type) {
        case Consts::BoostKey::TwoHand:
            return kDoubleHand;
        case Consts::BoostKey::X5AutoClick:
            return kX5AutoClick;
        default:
            return kX1AutoClick;
    }
}

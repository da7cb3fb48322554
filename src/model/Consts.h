/*
 * Groups compile-time constants into nested structs, so a use reads as group and name and no
 * object is needed. The C++ names can be renamed freely, but the texts and numbers are the
 * contract with saved data, buttons and services. Several groups run in parallel: BoostKey and
 * BoostName list the same three boosts, and the rewarded ad placements have matching open events.
 * An entry added to one group usually belongs in its partner too. The views point at string
 * literals, which live for the whole run, so a class such as CachedSetting can hold one without
 * copying it.
 */
#pragma once

#include <string_view>

// The game's fixed names: saved-state keys, boost types and names, ad placements and analytics
// events. Their texts are stored on devices and sent to services, so they never change.
struct Consts {
    // A changed text here does not move the value saved under the old one: the next read finds
    // nothing under the new key, and the player's progress or choice seems lost.
    struct PlayerPrefsKey {
        static constexpr std::string_view CurrentWeight = "currentWeight";
        static constexpr std::string_view CurrentFashion = "currentFashion";
        static constexpr std::string_view UnlockedWeightProgress = "unlockedWeightProgress";
        static constexpr std::string_view UnlockedFashionProgress = "unlockedFashionProgress";
        static constexpr std::string_view LiftSpeedUpgradeLevel = "liftSpeedUpgradeLevel";
        // GetStrengthWithUpgrade takes this level, counted from 1 with 1 as the default, so level
        // 1 is the first record of the earning list and 0 matches no record.
        static constexpr std::string_view EarningUpgradeLevel = "earningUpgradeLevel";
        static constexpr std::string_view OfflineIncomeUpgradeLevel = "offlineIncomeUpgradeLevel";
        static constexpr std::string_view SettingVibration = "settingVibration";
        static constexpr std::string_view SettingVfx = "settingVfx";
        static constexpr std::string_view SettingMusic = "settingMusic";
    };

    // The type number a boost button passes.
    struct BoostKey {
        // The numbers must stay distinct, and a button that passes one has to be changed along
        // with it.
        static constexpr int TwoHand = 1;
        static constexpr int X1AutoClick = 2;
        static constexpr int X5AutoClick = 3;
    };

    // Shown on a running boost's countdown item, and used to find that item again.
    struct BoostName {
        // Since an item is found again by its text, the three must differ from each other, and the
        // text shown must be exactly the one searched for.
        static constexpr std::string_view TwoHand = "Double hand";
        static constexpr std::string_view X1AutoClick = "Auto click";
        static constexpr std::string_view X5AutoClick = "X5 auto click";
    };

    // Apart from Interstitial, each of these twelve placements has an OpenVideoReward event of its
    // own in FireBaseEvent; a new rewarded placement keeps that pairing only if its event is added
    // as well.
    struct AdsPlacement {
        static constexpr std::string_view X2SellingBoost = "watch_ads_x2selling";
        static constexpr std::string_view X3SellingBoost = "watch_ads_x3selling";
        static constexpr std::string_view X5SellingBoost = "watch_ads_x5selling";
        static constexpr std::string_view X10SellingBoost = "watch_ads_x10selling";
        static constexpr std::string_view X1AutoClickBoost = "watch_ads_x1auto_click";
        static constexpr std::string_view X5AutoClickBoost = "watch_ads_x5auto_click";
        static constexpr std::string_view DoubleHandBoost = "watch_ads_double_hand";
        static constexpr std::string_view UpgradeLiftSpeed = "watch_ads_upgrade_lift_speed";
        static constexpr std::string_view UpgradeEarning = "watch_ads_upgrade_earning";
        static constexpr std::string_view UpgradeOfflineIncome = "watch_ads_upgrade_offline_income";
        static constexpr std::string_view UnlockWeight = "watch_ads_get_new_weight";
        static constexpr std::string_view UnlockHat = "watch_ads_get_new_hat";
        static constexpr std::string_view Interstitial = "reward_inter_home";
    };

    // Event names are matched as exact text, so a changed letter or capital starts a new event and
    // splits its counts from the earlier ones.
    struct FireBaseEvent {
        static constexpr std::string_view OpenVideoRewardX1AutoClick =
            "Ads_Open_video_reward_x1autoclick";
        static constexpr std::string_view OpenVideoRewardX5AutoClick =
            "Ads_Open_video_reward_x5autoclick";
        static constexpr std::string_view OpenVideoRewardDoubleHand =
            "Ads_Open_video_reward_double_hand";
        static constexpr std::string_view OpenVideoRewardX2Selling =
            "Ads_Open_video_reward_x2_selling";
        static constexpr std::string_view OpenVideoRewardX3Selling =
            "Ads_Open_video_reward_x3_selling";
        static constexpr std::string_view OpenVideoRewardX5Selling =
            "Ads_Open_video_reward_x5_selling";
        static constexpr std::string_view OpenVideoRewardX10Selling =
            "Ads_Open_video_reward_x10_selling";
        static constexpr std::string_view OpenVideoRewardUpgradeLiftSpeed =
            "Ads_Open_video_reward_upgrade_lift_speed";
        static constexpr std::string_view OpenVideoRewardUpgradeEarning =
            "Ads_Open_video_reward_upgrade_earning";
        static constexpr std::string_view OpenVideoRewardUpgradeOfflineIncome =
            "Ads_Open_video_reward_upgrade_offline_income";
        static constexpr std::string_view OpenVideoRewardGetNewWeight =
            "Ads_Open_video_reward_get_new_weight";
        static constexpr std::string_view OpenVideoRewardGetNewHat =
            "Ads_Open_video_reward_get_new_hat";
        // This general name is also the beginning of the twelve specific ones above, so a search
        // by prefix finds those too; compare the whole text to single it out.
        static constexpr std::string_view OpenVideoReward = "Ads_Open_video_reward";
        static constexpr std::string_view RewardedVideoOnAdAvailable = "Ads_video_reward_success";
        // The spelling is part of the name in this event and the next, and has to be kept as it
        // stands.
        static constexpr std::string_view CallInterstitial = "Ads_interstital";
        static constexpr std::string_view InterstitialOnAdReadyEvent = "Ads_interstital_success";
        // A prefix: the weight's catalog position is appended in decimal.
        static constexpr std::string_view UnlockWeightLv = "Behaviour_unlock_weight_lv";
        // Both "total_click" and "totalclick" occur in these names; copy the constant and do not
        // retype the text.
        static constexpr std::string_view ClickSell = "Behaviour_total_click_sell";
        // The three ByMoney names below extend this text with the upgrade's own, so it too matches
        // them by prefix.
        static constexpr std::string_view ClickUpgrade = "Behaviour_totalclick_upgrade";
        static constexpr std::string_view ClickLiftSpeedUpgradeByMoney =
            "Behaviour_totalclick_upgrade_liftspeed";
        static constexpr std::string_view ClickEarningUpgradeByMoney =
            "Behaviour_totalclick_upgrade_earning";
        static constexpr std::string_view ClickOfflineIncomeUpgradeByMoney =
            "Behaviour_totalclick_upgrade_offlineincome";
        static constexpr std::string_view ReceiveMoney = "Behaviour_earn_currency";
        static constexpr std::string_view FirstTimeInGame = "Behaviour_firsttime_ingame";
        static constexpr std::string_view ClickBag = "Behaviour_total_click_bag";
        static constexpr std::string_view ClickWeightTab = "Behaviour_total_click_weight_on_bag";
        static constexpr std::string_view ClickHatTab = "Behaviour_total_click_hat_on_bag";
        static constexpr std::string_view ClickSetting = "Behaviour_total_click_setting";
    };
};

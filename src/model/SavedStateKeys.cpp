#include "model/SavedStateKeys.h"

#include <array>

#include "model/Consts.h"

namespace {

using Key = Consts::PlayerPrefsKey;

constexpr std::array<SavedStateKey, 21> kKeys{{
    {Key::CurrentWeight, SavedType::String, SavedForm::WeightName},
    {"strengthToLift", SavedType::Float},
    {Key::UnlockedWeightProgress, SavedType::String, SavedForm::WeightList},
    {Key::UnlockedFashionProgress, SavedType::String, SavedForm::HatList},
    {Key::CurrentFashion, SavedType::String, SavedForm::HatName},
    {"currentStrength", SavedType::Float},
    {"money", SavedType::Float},
    {"highScore", SavedType::Float},
    {"highScorePosition", SavedType::Float},
    {Key::LiftSpeedUpgradeLevel, SavedType::Int},
    {Key::EarningUpgradeLevel, SavedType::Int},
    {Key::OfflineIncomeUpgradeLevel, SavedType::Int},
    {Key::SettingVibration, SavedType::Int},
    {Key::SettingVfx, SavedType::Int},
    {Key::SettingMusic, SavedType::Int},
    {"firstTime", SavedType::Int},
    {"quitedAt", SavedType::String},
    {"notFocusedAt", SavedType::String},
    {"showReward", SavedType::Int},
    {"CACHED_CONFIG", SavedType::String},
    {"tutorialDone", SavedType::Int},  // the first-time hint has had its taps
}};

}  // namespace

std::span<const SavedStateKey> SavedStateKeys() {
    return kKeys;
}

const SavedStateKey* FindSavedStateKey(std::string_view key) {
    for (const SavedStateKey& entry : kKeys) {
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

std::string_view SavedTypeName(SavedType type) {
    switch (type) {
        case SavedType::Int:
            return "int";
        case SavedType::Float:
            return "float";
        case SavedType::String:
            return "string";
    }
    return "";
}

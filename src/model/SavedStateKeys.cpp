/*
 * Holds the table of saved keys with the type and form of each, and answers lookups in it. The
 * import of a save document accepts only keys listed here, so a newly saved key needs its row or
 * an export that contains it cannot be read back.
 */
#include "model/SavedStateKeys.h"

#include <array>

#include "model/Consts.h"

namespace {

using Key = Consts::PlayerPrefsKey;

// The size must be kept equal to the number of rows: a surplus row does not compile, and a missing
// one leaves a blank entry.
constexpr std::array<SavedStateKey, 21> kKeys{{
    {Key::CurrentWeight, SavedType::String, SavedForm::WeightName},
    {"strengthToLift", SavedType::Float, SavedForm::Amount},
    {Key::UnlockedWeightProgress, SavedType::String, SavedForm::WeightList},
    {Key::UnlockedFashionProgress, SavedType::String, SavedForm::HatList},
    {Key::CurrentFashion, SavedType::String, SavedForm::HatName},
    {"currentStrength", SavedType::Float, SavedForm::Amount},
    {"money", SavedType::Float, SavedForm::Amount},
    {"highScore", SavedType::Float, SavedForm::Amount},
    {"highScorePosition", SavedType::Float},  // a world position: any finite value,
    {Key::LiftSpeedUpgradeLevel, SavedType::Int, SavedForm::Level},
    {Key::EarningUpgradeLevel, SavedType::Int, SavedForm::Level},
    {Key::OfflineIncomeUpgradeLevel, SavedType::Int, SavedForm::Level},
    {Key::SettingVibration, SavedType::Int, SavedForm::Switch},
    {Key::SettingVfx, SavedType::Int, SavedForm::Switch},
    {Key::SettingMusic, SavedType::Int, SavedForm::Switch},
    {"firstTime", SavedType::Int, SavedForm::Switch},
    {"quitedAt", SavedType::String, SavedForm::Stamp},
    {"notFocusedAt", SavedType::String, SavedForm::Stamp},
    {"showReward", SavedType::Int, SavedForm::Switch},
    {"CACHED_CONFIG", SavedType::String, SavedForm::JsonObject},
    {"tutorialDone", SavedType::Int, SavedForm::Switch},  // the first-time hint has had its taps
}};

}  // namespace

// The view stays valid for the whole run, as the table is static.
std::span<const SavedStateKey> SavedStateKeys() {
    return kKeys;
}

const SavedStateKey* FindSavedStateKey(std::string_view key) {
    for (const SavedStateKey& entry : kKeys) {
        // The loop takes references, so this address points into the table and not at a local
        // copy.
        if (entry.key == key) return &entry;
    }
    return nullptr;
}

// These words must match the ones the export writes, since the import compares them exactly.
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

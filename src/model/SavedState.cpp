/*
 * Fills in the keys a first run lacks, and takes apart, searches and builds the comma-joined name
 * lists that the store keeps as plain text.
 */
#include "model/SavedState.h"

#include "model/Consts.h"

std::string SeedFirstRun(platform::SavedStateStore& store, const WeightDataSO& weights,
                         const FashionDataSO& hats) {
    using Key = Consts::PlayerPrefsKey;
    // at() throws on an empty catalog, and both records are fetched before the first write, so
    // nothing is half seeded.
    const WeightData& firstWeight = weights.weight.at(0);
    const FashionData& firstHat = hats.fashion.at(0);
    // The strength per lift is seeded only together with the weight it belongs to.
    if (!store.HasKey(Key::CurrentWeight)) {
        store.SetString(Key::CurrentWeight, firstWeight.name);
        store.SetFloat("strengthToLift", firstWeight.strengthToLift);
    }
    if (!store.HasKey(Key::UnlockedFashionProgress)) {
        store.SetString(Key::UnlockedFashionProgress, firstHat.name);
    }
    if (!store.HasKey(Key::CurrentFashion)) store.SetString(Key::CurrentFashion, firstHat.name);
    return store.GetString(Key::UnlockedWeightProgress, firstWeight.name);
}

bool ReadSetting(const platform::SavedStateStore& store, std::string_view key) {
    return store.GetInt(key, 1) == 1;
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> names;
    for (;;) {
        const auto comma = list.find(',');
        // Without a comma substr takes all that is left, so the last piece is kept before
        // returning: "a,b" gives "a" and "b".
        names.emplace_back(list.substr(0, comma));
        if (comma == std::string_view::npos) return names;
        list.remove_prefix(comma + 1);
    }
}

bool ListHas(std::string_view list, std::string_view name) {
    for (;;) {
        const auto comma = list.find(',');
        // Compares whole pieces, so "Bar" is not found in "Barbell,Plate".
        if (list.substr(0, comma) == name) return true;
        if (comma == std::string_view::npos) return false;
        list.remove_prefix(comma + 1);
    }
}

std::string JoinList(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) {
        // Compares addresses, not text, so a repeat of the first name still gets its comma: "a"
        // twice gives "a,a".
        if (&name != &names.front()) list += ',';
        list += name;
    }
    return list;
}

// Expects a list that already holds a name, because the comma is added regardless.
std::string AppendToList(std::string_view list, std::string_view name) {
    std::string result(list);
    result += ',';
    result += name;
    return result;
}

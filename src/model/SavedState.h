#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/FashionDataSO.h"
#include "model/WeightDataSO.h"
#include "platform/store/SavedStateStore.h"

// First-run seeding: gives a fresh install its equipped weight, its strength per lift, its
// unlocked and worn hat, each only when absent (a present key is never corrected). Returns the
// owned-weight list, which stays unsaved until the first purchase. Both catalogs must hold a
// record 0.
std::string SeedFirstRun(platform::SavedStateStore& store, const WeightDataSO& weights,
                         const FashionDataSO& hats);

// A settings switch: absent counts as on; on exactly when the stored int is 1.
bool ReadSetting(const platform::SavedStateStore& store, std::string_view key);

// The owned lists are names joined by ","; splitting keeps empty pieces ("" gives one "").
std::vector<std::string> SplitList(std::string_view list);
std::string JoinList(const std::vector<std::string>& names);
// Whether the list holds the name, without splitting it: a check made every frame.
bool ListHas(std::string_view list, std::string_view name);
// The list with one more name at its end.
std::string AppendToList(std::string_view list, std::string_view name);

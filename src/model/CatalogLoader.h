#pragma once

#include <filesystem>

#include "model/FashionDataSO.h"
#include "model/HeightDataSO.h"
#include "model/UpgradeDataSO.h"
#include "model/WeightDataSO.h"

// The four catalogs the game reads, shared by reference for the whole run.
struct Catalogs {
    WeightDataSO weights;
    FashionDataSO hats;
    UpgradeDataSO upgrades;
    HeightDataSO heights;
};

// Reads weights.json, hats.json, upgrades.json and heights.json from `dir` and checks the rules
// the game relies on. Throws CatalogError naming the file, record and field of the first fault.
Catalogs LoadCatalogs(const std::filesystem::path& dir);

// One catalog file each; same checks and errors.
WeightDataSO LoadWeights(const std::filesystem::path& file);
FashionDataSO LoadHats(const std::filesystem::path& file);
UpgradeDataSO LoadUpgrades(const std::filesystem::path& file);
HeightDataSO LoadHeights(const std::filesystem::path& file);

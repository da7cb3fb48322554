#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/CatalogLoader.h"

// A balance sweep's change to the catalogs, as `--vary` spells it: "weight.unlockMoney=0.8,1,1.5"
// scales the field `unlockMoney` of every record of the list `weight` by each factor in turn.
// The list and the field are named as the catalog files spell them.
class CatalogVariation {
  public:
    // Throws std::invalid_argument saying what is wrong: no "=", an empty list or field, or a
    // factor that is not a number above 0.
    static CatalogVariation Parse(std::string_view text);

    // "weight.unlockMoney"
    std::string name() const { return list_ + "." + field_; }
    const std::vector<double>& factors() const { return factors_; }
    // How a factor reads in the table and the charts: "×0.8", "×1.25".
    static std::string Label(double factor);

    // The catalogs of `dir` with the field scaled by `factor`, read and checked as the game reads
    // them. Throws std::invalid_argument naming the list or the field when no catalog has them,
    // or the field is not a number, is a boolean or is a record's level (the levels run 1, 2,
    // 3 …); CatalogError when the scaled catalog breaks one of the game's rules.
    Catalogs Apply(const std::filesystem::path& dir, double factor) const;

  private:
    std::string list_;
    std::string field_;
    std::vector<double> factors_;
};

/*
 * Turns four JSON files into checked catalogs and throws at a fault instead of returning a partly
 * filled one. Each loader opens its file with OpenCatalog, takes a list from it with ListOf and
 * wraps every record in a JsonRecord that carries the file name and list position into its
 * messages. Weights and hats share ReadBagList, which leaves the fields particular to one of them
 * to a callback; upgrades and heights have their own loops because their records depend on their
 * position in the list.
 */
#include "model/CatalogLoader.h"

#include <fmt/format.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/CatalogError.h"
#include "model/ModelPart.h"
#include "platform/services/JsonFile.h"
#include "platform/services/JsonRecord.h"

namespace {

using nlohmann::json;
using platform::JsonRecord;
namespace fs = std::filesystem;

// A catalog file's root object, parsed; every error names the file.
struct CatalogFile {
    // The last component of the path only, so messages stay short: "weights.json" without its
    // folder.
    std::string name;
    json root;
};

CatalogFile OpenCatalog(const fs::path& path) {
    CatalogFile file{path.filename().string(), {}};
    try {
        file.root = platform::ParseJsonFile(path);
    } catch (const std::runtime_error& e) {
        // The reader's message already names the path and the parse position.
        throw CatalogError(e.what());
    }
    // The root has to be an object because ListOf looks its lists up by name.
    if (!file.root.is_object()) throw CatalogError(file.name + ": must hold a JSON object");
    return file;
}

// One list of a catalog file; with `required`, an empty list is an error.
const json& ListOf(const CatalogFile& file, const char* list, bool required) {
    // The result refers into file.root, so the CatalogFile must stay alive for as long as the list
    // or its records are being read.
    const auto it = file.root.find(list);
    if (it == file.root.end()) {
        throw CatalogError(fmt::format("{}: list \"{}\" is missing", file.name, list));
    }
    if (!it->is_array()) {
        throw CatalogError(fmt::format("{}: list \"{}\" must be an array", file.name, list));
    }
    if (required && it->empty()) {
        throw CatalogError(
            fmt::format("{}: list \"{}\" must hold at least one record", file.name, list));
    }
    return *it;
}

// The match is exact and case-sensitive: "Box" is found, "box" gives nullopt and the caller
// reports the field.
std::optional<platform::Shape::Kind> KindNamed(std::string_view name) {
    using Kind = platform::Shape::Kind;
    static const std::map<std::string_view, Kind> kinds{{"Box", Kind::Box},
                                                        {"Sphere", Kind::Sphere},
                                                        {"Capsule", Kind::Capsule},
                                                        {"Cylinder", Kind::Cylinder},
                                                        {"Disc", Kind::Disc}};
    const auto it = kinds.find(name);
    if (it == kinds.end()) return std::nullopt;
    return it->second;
}

// "#rrggbb" or "#rrggbbaa".
std::optional<platform::Color> ParseColor(std::string_view text) {
    // The length is tested first, so text[0] is not read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    // Alpha starts at 1 because the seven-character form has no fourth pair to fill it: "#rrggbb"
    // is opaque.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    // Each step takes one pair of digits as one channel. "80" becomes 8 * 16 + 0 = 128 and is
    // stored as 128 / 255, about 0.502.
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        unsigned value = 0;
        for (char digit : text.substr(i, 2)) {
            value *= 16;
            if (digit >= '0' && digit <= '9') {
                value += static_cast<unsigned>(digit - '0');
            } else if (digit >= 'a' && digit <= 'f') {
                value += static_cast<unsigned>(digit - 'a' + 10);
            } else if (digit >= 'A' && digit <= 'F') {
                value += static_cast<unsigned>(digit - 'A' + 10);
            } else {
                return std::nullopt;
            }
        }
        channels[c] = static_cast<float>(value) / 255.0f;
    }
    return platform::Color{channels[0], channels[1], channels[2], channels[3]};
}

// A colour field, "#rrggbb" or "#rrggbbaa".
platform::Color ReadColor(const JsonRecord& record, std::string_view field) {
    const auto color = ParseColor(record.Text(field));
    // Fail has to leave by an exception here, since the next line dereferences the optional.
    if (!color) record.Fail(field, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
    return *color;
}

// A model part {kind, size, color, offset?, rotation?}.
ModelPart ReadPart(const JsonRecord& part) {
    ModelPart result;
    const json& kind = part.Field("kind");
    // The type is tested before get, which throws the JSON library's own error for a value that is
    // not a string; this way a number as kind gets the same message as an unknown name.
    const auto parsedKind = kind.is_string() ? KindNamed(kind.get<std::string>()) : std::nullopt;
    if (!parsedKind) part.Fail("kind", "must be Box, Sphere, Capsule, Cylinder or Disc");
    result.kind = *parsedKind;
    result.size = part.Vector("size");
    result.color = ReadColor(part, "color");
    // The last two fields may be absent, and then the part keeps the defaults of ModelPart.
    if (part.Find("offset")) result.offset = part.Vector("offset");
    if (part.Find("rotation")) result.rotation = part.Vector("rotation");
    return result;
}

// A model: an array of parts.
std::vector<ModelPart> ReadModel(const JsonRecord& record, const char* field) {
    const json& parts = record.Field(field);
    if (!parts.is_array()) record.Fail(field, "must be an array of parts");
    std::vector<ModelPart> model;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The nested record is named by field and index, so a fault in the third part is reported
        // under "model[2]".
        model.push_back(ReadPart(record.Nested(parts[i], fmt::format("{}[{}]", field, i))));
    }
    return model;
}

// One record of a list, named "list[index]" in messages.
JsonRecord RecordOf(const CatalogFile& file, const char* list, std::size_t index,
                    const json& record) {
    return JsonRecord(file.name, fmt::format("{}[{}]", list, index), record);
}

// Names are identities in the comma-joined saved lists: non-empty, unique, without ",".
class NameRegistry {
  public:
    explicit NameRegistry(const char* list) : list_(list) {}

    std::string Take(JsonRecord& reader, std::size_t index) {
        std::string name = reader.Text("name");
        if (name.empty()) reader.Fail("name", "must not be empty");
        reader.Named(name);
        if (name.find(',') != std::string::npos) reader.Fail("name", "must not contain \",\"");
        // emplace keeps the first entry when the name is already there, so it->second is the index
        // of the earlier holder: a name used at 1 and again at 4 fails with "repeats weight[1]".
        const auto [it, fresh] = seen_.emplace(name, index);
        if (!fresh) reader.Fail("name", fmt::format("repeats {}[{}]", list_, it->second));
        return name;
    }

  private:
    const char* list_;
    // Each name with the index of the record that took it. A registry serves one list, so a weight
    // and a hat may share a name.
    std::map<std::string, std::size_t> seen_;
};

// Reads one upgrade list in level order. With valuePositive a value of zero is rejected as well as
// a negative one; a price may be zero in either case.
std::vector<UpgradeData> ReadUpgradeList(const CatalogFile& file, const char* list,
                                         bool valuePositive) {
    const json& records = ListOf(file, list, true);
    std::vector<UpgradeData> levels;
    for (std::size_t i = 0; i < records.size(); ++i) {
        JsonRecord reader = RecordOf(file, list, i, records[i]);
        UpgradeData data;
        // A level is found at index level - 1, so the levels must run 1, 2, 3, ...
        data.level = reader.Whole("level");
        // The record at index 2 must say level 3, so a gap, a repeat or a swapped pair fails at
        // the first record out of place.
        if (data.level != static_cast<int>(i) + 1) {
            reader.Fail("level", fmt::format("must be {}", i + 1));
        }
        data.value = valuePositive ? reader.Positive("value") : reader.NonNegative("value");
        data.price = reader.NonNegative("price");
        levels.push_back(data);
    }
    return levels;
}

// The list of a catalog of what the bag shows (weights, hats): each record's name, ad unlock,
// price and picture, then what is the record's own, read by `readOwn`.
template <class Data, class ReadOwn>
std::vector<Data> ReadBagList(const fs::path& path, const char* list, ReadOwn readOwn) {
    // Kept in a local for the whole function because records and every reader refer into it.
    const CatalogFile file = OpenCatalog(path);
    const json& records = ListOf(file, list, true);
    NameRegistry names(list);
    std::vector<Data> entries;
    for (std::size_t i = 0; i < records.size(); ++i) {
        JsonRecord reader = RecordOf(file, list, i, records[i]);
        Data data;
        data.name = names.Take(reader, i);
        data.hasAd = reader.Bool("hasAd");
        data.unlockMoney = reader.NonNegative("unlockMoney");
        data.icon = reader.Text("icon");
        data.iconColor = ReadColor(reader, "iconColor");
        // The callback gets the record after the shared fields are set and before the move into
        // entries, after which data must not be used.
        readOwn(reader, data);
        entries.push_back(std::move(data));
    }
    return entries;
}

}  // namespace

WeightDataSO LoadWeights(const fs::path& path) {
    return {ReadBagList<WeightData>(path, "weight", [](const JsonRecord& reader, WeightData& data) {
        data.strengthToLift = reader.Positive("strengthToLift");
        std::vector<ModelPart> model = ReadModel(reader, "model");
        // The mirrored model is made from a copy and must come first: the next line moves the
        // parts away and leaves nothing to mirror.
        data.weightLPrefab = MakeModelView(MirrorModel(model));
        data.weightPrefab = MakeModelView(std::move(model));
    })};
}

FashionDataSO LoadHats(const fs::path& path) {
    return {
        ReadBagList<FashionData>(path, "fashion", [](const JsonRecord& reader, FashionData& data) {
            data.fashionPrefab = MakeModelView(ReadModel(reader, "model"));
        })};
}

UpgradeDataSO LoadUpgrades(const fs::path& path) {
    const CatalogFile file = OpenCatalog(path);
    UpgradeDataSO catalog;
    // The lift interval is a divisor and a wait; zero would stall the game.
    catalog.liftSpeed = ReadUpgradeList(file, "liftSpeed", true);
    // Zero is accepted as a value in these two lists because they are factors on a gain, not
    // divisors.
    catalog.earning = ReadUpgradeList(file, "earning", false);
    catalog.offlineIncome = ReadUpgradeList(file, "offlineIncome", false);
    return catalog;
}

HeightDataSO LoadHeights(const fs::path& path) {
    const CatalogFile file = OpenCatalog(path);
    const json& records = ListOf(file, "height", true);
    HeightDataSO catalog;
    for (std::size_t i = 0; i < records.size(); ++i) {
        JsonRecord reader = RecordOf(file, "height", i, records[i]);
        HeightData data;
        // The growth divides by the first height; the band walk divides by each band's span.
        data.height = i == 0 ? reader.Positive("height") : reader.Number("height");
        // Heights must rise strictly. Bands at 10 and 10 would have a span of 0, and
        // CalculateHeight would then divide by a cost of 0. The test on i also keeps back() from
        // being called on an empty list.
        if (i > 0 && data.height <= catalog.height.back().height) {
            reader.Fail("height", fmt::format("must be above height[{}]", i - 1));
        }
        // A positive cost per foot is needed twice in CalculateHeight: in the cost of a whole band
        // and as the divisor in the last one.
        data.powerPerFit = reader.Positive("powerPerFit");
        catalog.height.push_back(data);
    }
    return catalog;
}

// The braced list follows the member order of Catalogs and is evaluated from left to right, so
// with faults in several files the weights are reported first, then hats, upgrades and heights.
Catalogs LoadCatalogs(const fs::path& dir) {
    return {LoadWeights(dir / "weights.json"), LoadHats(dir / "hats.json"),
            LoadUpgrades(dir / "upgrades.json"), LoadHeights(dir / "heights.json")};
}

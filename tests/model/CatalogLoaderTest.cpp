/*
 * Exercises the catalog loader on JSON files written to a temporary directory. A valid set is read
 * back field by field and its weight models are instantiated in an engine. Then one file at a time
 * is swapped for a faulty one, and the CatalogError that LoadCatalogs throws must say where the
 * fault lies. Tests must write the files before loading, since the loader is given nothing but the
 * directory path.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "model/CatalogError.h"
#include "model/CatalogLoader.h"
#include "platform/engine/Engine.h"
#include "platform/world/Shape.h"
#include "support/GameWorld.h"
#include "support/ServicesTestSupport.h"

namespace {

using platform::services_test::TempDir;

// A small catalog set that keeps every rule; each error case replaces one file.
const std::map<std::string, std::string> kValid{
    {"weights.json", R"({"weight": [
        {"name": "Dumbbell", "hasAd": false, "strengthToLift": 1, "unlockMoney": 0,
         "icon": "dumbbell", "iconColor": "#ff8000",
         "model": [{"kind": "Cylinder", "size": [0.1, 0.5, 0.1], "color": "#808080"},
                   {"kind": "Disc", "size": [0.2, 0.2, 0.1], "color": "#ff000080",
                    "offset": [0.25, 0, 0], "rotation": [0, 30, 90]}]},
        {"name": "Kettlebell", "hasAd": true, "strengthToLift": 2.5, "unlockMoney": 100,
         "icon": "kettlebell", "iconColor": "#202020", "model": []}]})"},
    {"hats.json", R"({"fashion": [
        {"name": "No Hat", "hasAd": false, "unlockMoney": 0, "icon": "none",
         "iconColor": "#ffffff", "model": []},
        {"name": "Cap", "hasAd": true, "unlockMoney": 50, "icon": "cap", "iconColor": "#ff0000",
         "model": [{"kind": "Sphere", "size": [0.5, 0.2, 0.5], "color": "#ff0000"}]}]})"},
    {"upgrades.json", R"({
        "liftSpeed": [{"level": 1, "value": 3, "price": 0}, {"level": 2, "value": 2, "price": 10}],
        "earning": [{"level": 1, "value": 1, "price": 0}, {"level": 2, "value": 1.5, "price": 20}],
        "offlineIncome": [{"level": 1, "value": 0.1, "price": 0}]})"},
    {"heights.json", R"({"height": [{"height": 5, "powerPerFit": 10},
                                    {"height": 10, "powerPerFit": 20}]})"},
};

// The directory starts without catalog files, so each test calls Write() before it loads anything.
class CatalogLoaderTest : public ::testing::Test {
  protected:
    void Write(const std::map<std::string, std::string>& files) {
        // Opening the stream truncates an existing file, which is how one broken file replaces its
        // valid version. The temporary stream is closed at the end of the statement, so the text
        // is on disk before a load begins.
        for (const auto& [name, text] : files) std::ofstream(dir / name) << text;
    }

    TempDir dir;
};

TEST_F(CatalogLoaderTest, ReadsEveryFieldOfAValidSet) {
    Write(kValid);
    const Catalogs catalogs = LoadCatalogs(dir.path());

    ASSERT_EQ(catalogs.weights.weight.size(), 2u);
    // The second record is inspected because its values, such as hasAd true and the fractional
    // 2.5, differ from those of the first.
    const WeightData& kettlebell = catalogs.weights.weight[1];
    EXPECT_EQ(kettlebell.name, "Kettlebell");
    EXPECT_TRUE(kettlebell.hasAd);
    EXPECT_EQ(kettlebell.strengthToLift, 2.5f);
    EXPECT_EQ(kettlebell.unlockMoney, 100.0f);
    EXPECT_EQ(kettlebell.icon, "kettlebell");
    // In "#ff8000" the pair 80 is 128, hence 128 / 255 for green. Six digits carry no alpha, which
    // then reads as 1.
    EXPECT_EQ(catalogs.weights.weight[0].iconColor, (platform::Color{1.0f, 128 / 255.0f, 0, 1}));
    ASSERT_EQ(catalogs.hats.fashion.size(), 2u);
    EXPECT_EQ(catalogs.hats.fashion[1].name, "Cap");
    EXPECT_EQ(catalogs.hats.fashion[1].unlockMoney, 50.0f);
    ASSERT_EQ(catalogs.upgrades.earning.size(), 2u);
    EXPECT_EQ(catalogs.upgrades.earning[1].level, 2);
    EXPECT_EQ(catalogs.upgrades.earning[1].value, 1.5f);
    EXPECT_EQ(catalogs.upgrades.earning[1].price, 20.0f);
    EXPECT_EQ(catalogs.upgrades.offlineIncome.size(), 1u);
    ASSERT_EQ(catalogs.heights.height.size(), 2u);
    EXPECT_EQ(catalogs.heights.height[1].height, 10.0f);
    EXPECT_EQ(catalogs.heights.height[1].powerPerFit, 20.0f);
}

TEST_F(CatalogLoaderTest, ModelsBuildOneShapePerPartAndMirrorForTheLeftHand) {
    Write(kValid);
    const Catalogs catalogs = LoadCatalogs(dir.path());
    GameWorld world;
    // The boot callback builds nothing, as the test needs only a running engine to instantiate the
    // models in.
    world.Boot([](platform::Engine&) {});
    platform::Engine& engine = world.engine;
    platform::GameObject& hand = engine.CreateObject("Hand");

    const WeightData& dumbbell = catalogs.weights.weight[0];
    // Both prefabs come from the single "model" list of the record: weightPrefab keeps the parts
    // as written, and weightLPrefab holds their mirror image.
    platform::GameObject& right = engine.Instantiate(dumbbell.weightPrefab, hand);
    platform::GameObject& left = engine.Instantiate(dumbbell.weightLPrefab, hand);

    ASSERT_EQ(right.childCount(), 2u);
    ASSERT_EQ(left.childCount(), 2u);
    const auto* bar = right.child(0).GetComponent<platform::Shape>();
    const auto* plate = right.child(1).GetComponent<platform::Shape>();
    // Both pointers are dereferenced below, so a missing Shape has to stop the test here.
    ASSERT_TRUE(bar && plate);
    EXPECT_EQ(bar->kind, platform::Shape::Kind::Cylinder);
    EXPECT_EQ(plate->kind, platform::Shape::Kind::Disc);
    EXPECT_EQ(plate->size, (platform::Vec3{0.2f, 0.2f, 0.1f}));
    // With eight digits the last pair is the alpha: "#ff000080" is red at 128 / 255.
    EXPECT_EQ(plate->color, (platform::Color{1.0f, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(right.child(1).transform().localPosition(), (platform::Vec3{0.25f, 0, 0}));
    EXPECT_EQ(right.child(1).transform().localEulerAngles(), (platform::Vec3{0, 30, 90}));
    // Mirroring flips the sideways offset, 0.25 to -0.25, and reverses the turns about y and z, so
    // (0, 30, 90) becomes (0, -30, -90).
    EXPECT_EQ(left.child(1).transform().localPosition(), (platform::Vec3{-0.25f, 0, 0}));
    EXPECT_EQ(left.child(1).transform().localEulerAngles(), (platform::Vec3{0, -30, -90}));
    // A hat with no parts attaches an empty model.
    EXPECT_EQ(engine.Instantiate(catalogs.hats.fashion[0].fashionPrefab, hand).childCount(), 0u);
}

// One fault: `text` becomes the entire content of `file`, and each string in `mustName` has to
// occur somewhere in the error message.
struct BrokenCase {
    const char* file;
    std::string text;
    std::vector<std::string> mustName;
};

// A weight file: a valid first record, then `second`.
std::string Weights(const std::string& second) {
    // The opening ends in a comma, so `second` must be one complete JSON value. It lands at index
    // 1, which is why the expected messages speak of weight[1]. It need not be an object: one case
    // passes a bare string.
    return R"({"weight": [{"name": "Dumbbell", "hasAd": false, "strengthToLift": 1,
        "unlockMoney": 0, "icon": "d", "iconColor": "#000000", "model": []}, )" +
           second + "]}";
}

// The middle of a record, without braces, name or model. The caller puts an opening brace and the
// name before it, and the model and closing brace after it.
const std::string kKettlebell =
    R"("hasAd": true, "strengthToLift": 2, "unlockMoney": 5, "icon": "k", "iconColor": "#000000")";

// The cases go from a file that does not parse, through a wrong top level and wrong lists, to
// single fields and model parts. A message gives the record's index, followed by its name where
// there is a usable one. Records in upgrades.json and heights.json have no name, so the index
// alone identifies them.
std::vector<BrokenCase> BrokenCases() {
    // This starts with a comma because kKettlebell ends without one. Cases that break the model
    // leave this out and append their own list.
    static const std::string model = R"(, "model": [])";
    // For faults inside the model: `kettle` + kKettlebell + a model list and closing brace makes a
    // record whose other fields are all valid.
    static const std::string kettle = R"({"name": "Kettlebell", )";
    // Some limits differ by field: unlockMoney and price may be 0, but strengthToLift, value,
    // height and powerPerFit must be above it. Levels count up from 1 without gaps or repeats, so
    // the second record must be level 2 whether it holds 3 or 1. Heights must strictly rise, so 5
    // after 5 is refused. The strength 1e39 is a valid JSON number but exceeds the largest float,
    // about 3.4e38. The record without a name lacks other fields too, yet the message still has to
    // report the name.
    return {
        {"weights.json",
         "{\"weight\": [\n  {\"name\": \"Dumbbell\",,}]}",
         {"weights.json", "line 2"}},
        {"weights.json", "[]", {"weights.json: must hold a JSON object"}},
        {"weights.json", "{}", {"weights.json: list \"weight\" is missing"}},
        {"weights.json", R"({"weight": {}})", {"weights.json: list \"weight\" must be an array"}},
        {"weights.json",
         R"({"weight": []})",
         {"weights.json: list \"weight\" must hold at least one record"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "hasAd": true, "strengthToLift": "2", "unlockMoney": 5,
                    "icon": "k", "iconColor": "#000000", "model": []})"),
         {R"(weights.json: weight[1] "Kettlebell": field "strengthToLift" must be a number)"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "strengthToLift": 2, "unlockMoney": 5, "icon": "k",
                    "iconColor": "#000000", "model": []})"),
         {R"(weights.json: weight[1] "Kettlebell": field "hasAd" is missing)"}},
        {"weights.json",
         Weights(R"({"name": "Kettle,bell", )" + kKettlebell + model + "}"),
         {R"(weights.json: weight[1] "Kettle,bell": field "name" must not contain ",")"}},
        {"weights.json",
         Weights(R"({"name": "Dumbbell", )" + kKettlebell + model + "}"),
         {R"(weights.json: weight[1] "Dumbbell": field "name" repeats weight[0])"}},
        {"weights.json",
         Weights(R"({"hasAd": true, "strengthToLift": 2, "model": []})"),
         {R"(weights.json: weight[1]: field "name" is missing)"}},
        {"weights.json",
         Weights(R"({"name": "", )" + kKettlebell + model + "}"),
         {R"(weights.json: weight[1]: field "name" must not be empty)"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "hasAd": true, "strengthToLift": 2, "unlockMoney": -5,
                    "icon": "k", "iconColor": "#000000", "model": []})"),
         {R"(weight[1] "Kettlebell": field "unlockMoney" must not be negative)"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "hasAd": true, "strengthToLift": 0, "unlockMoney": 5,
                    "icon": "k", "iconColor": "#000000", "model": []})"),
         {R"(weight[1] "Kettlebell": field "strengthToLift" must be above 0)"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "hasAd": "yes", "strengthToLift": 2, "unlockMoney": 5,
                    "icon": "k", "iconColor": "#000000", "model": []})"),
         {R"(weight[1] "Kettlebell": field "hasAd" must be true or false)"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "hasAd": true, "strengthToLift": 2, "unlockMoney": 5,
                    "icon": "k", "iconColor": "black", "model": []})"),
         {R"(weight[1] "Kettlebell": field "iconColor" must be a colour)"}},
        {"weights.json",
         Weights(kettle + kKettlebell + R"(, "model": [{"kind": "Cube", "size": [1, 1, 1],
                    "color": "#000000"}]})"),
         {R"(weight[1] "Kettlebell": field "model[0].kind" must be Box, Sphere)"}},
        {"weights.json",
         Weights(kettle + kKettlebell + R"(, "model": [{"kind": "Box", "size": [1, 1],
                    "color": "#000000"}]})"),
         {R"(weight[1] "Kettlebell": field "model[0].size" must be an array of 3 numbers)"}},
        {"weights.json",
         Weights(kettle + kKettlebell + R"(, "model": [{"kind": "Box", "size": [1, 1, 1]}]})"),
         {R"(weight[1] "Kettlebell": field "model[0].color" is missing)"}},
        {"weights.json",
         Weights(kettle + kKettlebell + R"(, "model": {}})"),
         {R"(weight[1] "Kettlebell": field "model" must be an array of parts)"}},
        {"weights.json", Weights(R"("Kettlebell")"), {"weights.json: weight[1] must be an object"}},
        {"weights.json",
         Weights(R"({"name": "Kettlebell", "hasAd": true, "strengthToLift": 1e39, "unlockMoney": 5,
                    "icon": "k", "iconColor": "#000000", "model": []})"),
         {R"(field "strengthToLift" must be a number within the float range)"}},
        {"hats.json",
         R"({"fashion": []})",
         {"hats.json: list \"fashion\" must hold at least one record"}},
        {"hats.json",
         R"({"fashion": [{"name": "Cap", "hasAd": true, "unlockMoney": 0,
            "icon": "c", "iconColor": "#000000", "model": []}, {"name": "Cap", "hasAd": true,
            "unlockMoney": 0, "icon": "c", "iconColor": "#000000", "model": []}]})",
         {R"(hats.json: fashion[1] "Cap": field "name" repeats fashion[0])"}},
        {"hats.json",
         R"({"fashion": [{"name": "Cap", "hasAd": true, "unlockMoney": 0,
            "iconColor": "#000000", "model": []}]})",
         {R"(hats.json: fashion[0] "Cap": field "icon" is missing)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1, "value": 3, "price": 0}],
            "earning": [{"level": 1, "value": 1, "price": 0}, {"level": 3, "value": 2, "price": 5}],
            "offlineIncome": [{"level": 1, "value": 0.1, "price": 0}]})",
         {R"(upgrades.json: earning[1]: field "level" must be 2)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1, "value": 3, "price": 0},
            {"level": 1, "value": 2, "price": 5}], "earning": [{"level": 1, "value": 1, "price": 0}],
            "offlineIncome": [{"level": 1, "value": 0.1, "price": 0}]})",
         {R"(upgrades.json: liftSpeed[1]: field "level" must be 2)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1.5, "value": 3, "price": 0}],
            "earning": [{"level": 1, "value": 1, "price": 0}],
            "offlineIncome": [{"level": 1, "value": 0.1, "price": 0}]})",
         {R"(upgrades.json: liftSpeed[0]: field "level" must be a whole number)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1, "value": 0, "price": 0}],
            "earning": [{"level": 1, "value": 1, "price": 0}],
            "offlineIncome": [{"level": 1, "value": 0.1, "price": 0}]})",
         {R"(upgrades.json: liftSpeed[0]: field "value" must be above 0)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1, "value": 3, "price": 0}],
            "earning": [{"level": 1, "value": 1, "price": 0}],
            "offlineIncome": [{"level": 1, "value": 0.1, "price": 0},
                              {"level": 2, "value": 0.2, "price": -1}]})",
         {R"(upgrades.json: offlineIncome[1]: field "price" must not be negative)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1, "value": 3, "price": 0}],
            "earning": [{"level": 1, "value": 1, "price": 0}]})",
         {R"(upgrades.json: list "offlineIncome" is missing)"}},
        {"upgrades.json",
         R"({"liftSpeed": [{"level": 1, "value": 3, "price": 0}],
            "earning": [], "offlineIncome": [{"level": 1, "value": 0.1, "price": 0}]})",
         {R"(upgrades.json: list "earning" must hold at least one record)"}},
        {"heights.json",
         R"({"height": []})",
         {R"(heights.json: list "height" must hold at least one record)"}},
        {"heights.json",
         R"({"height": [{"height": 0, "powerPerFit": 10}]})",
         {R"(heights.json: height[0]: field "height" must be above 0)"}},
        {"heights.json",
         R"({"height": [{"height": 5, "powerPerFit": 10},
            {"height": 5, "powerPerFit": 20}]})",
         {R"(heights.json: height[1]: field "height" must be above height[0])"}},
        {"heights.json",
         R"({"height": [{"height": 5, "powerPerFit": 0}]})",
         {R"(heights.json: height[0]: field "powerPerFit" must be above 0)"}},
        {"heights.json",
         R"({"height": [{"height": 5}]})",
         {R"(heights.json: height[0]: field "powerPerFit" is missing)"}},
    };
}

TEST_F(CatalogLoaderTest, EveryFaultNamesFileRecordAndField) {
    for (const BrokenCase& c : BrokenCases()) {
        // Rewriting the whole set repairs the file that the previous case broke, so each round
        // contains just one faulty file.
        Write(kValid);
        Write({{c.file, c.text}});
        try {
            LoadCatalogs(dir.path());
            // Reached only when the load did not throw. The failure is not fatal, so the remaining
            // cases still run, and the text identifies the case.
            ADD_FAILURE() << "no error for " << c.file << ": " << c.text;
        } catch (const CatalogError& e) {
            // The texts are matched as substrings, which lets a case leave out parts of the
            // message, such as the parser's own wording for a syntax error. An exception of
            // another type is not caught here and fails the test.
            for (const std::string& part : c.mustName) {
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos)
                    << "message: " << e.what() << "\nexpected: " << part;
            }
        }
    }
}

TEST_F(CatalogLoaderTest, MissingFileIsACatalogErrorNamingIt) {
    Write(kValid);
    // The other three files remain valid, so the absent one is the only thing the loader can
    // complain about.
    std::filesystem::remove(dir / "heights.json");
    try {
        LoadCatalogs(dir.path());
        // Without this line a load that succeeds despite the absent file would let the test pass.
        ADD_FAILURE() << "no error for a missing file";
    } catch (const CatalogError& e) {
        // Only the file name is required, so the rest of the wording can change without touching
        // this test.
        EXPECT_NE(std::string(e.what()).find("heights.json"), std::string::npos) << e.what();
    }
}

}  // namespace

// The typed semantics every SavedStateStore keeps, run against MemoryStore, SqliteStore and the
// journaled store in front of a SqliteStore.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "platform/core/BitCast.h"
#include "platform/store/JournaledStore.h"
#include "platform/store/SqliteStore.h"
#include "platform/store/StoreWatch.h"
#include "support/MemoryJournal.h"
#include "support/MemoryStore.h"
#include "support/ServicesTestSupport.h"

namespace platform {
namespace {

using services_test::TempDir;

struct MemoryFixture {
    std::unique_ptr<SavedStateStore> Make() { return std::make_unique<MemoryStore>(); }
};

struct SqliteFixture {
    TempDir dir;
    std::unique_ptr<SavedStateStore> Make() {
        return std::make_unique<SqliteStore>(SqliteStore::FileIn(dir.path()));
    }
};

struct JournaledFixture {
    TempDir dir;
    SqliteStore file{SqliteStore::FileIn(dir.path())};
    MemoryJournal journal;
    std::unique_ptr<SavedStateStore> Make() {
        return std::make_unique<JournaledStore>(file, journal);
    }
};

template <typename Fixture>
class SavedStateStoreTest : public ::testing::Test {
  protected:
    Fixture fixture;
    std::unique_ptr<SavedStateStore> store = fixture.Make();
};

using Stores = ::testing::Types<MemoryFixture, SqliteFixture, JournaledFixture>;
class StoreNames {
  public:
    template <typename T>
    static std::string GetName(int) {
        if (std::is_same_v<T, MemoryFixture>) return "Memory";
        return std::is_same_v<T, SqliteFixture> ? "Sqlite" : "Journaled";
    }
};
TYPED_TEST_SUITE(SavedStateStoreTest, Stores, StoreNames);

TYPED_TEST(SavedStateStoreTest, AbsentKeysGiveTheReadersDefault) {
    auto& s = *this->store;
    EXPECT_FALSE(s.HasKey("money"));
    EXPECT_EQ(s.GetInt("money"), 0);
    EXPECT_EQ(s.GetInt("money", 7), 7);
    EXPECT_EQ(s.GetFloat("money"), 0.0f);
    EXPECT_EQ(s.GetFloat("money", 2.5f), 2.5f);
    EXPECT_EQ(s.GetString("money"), "");
    EXPECT_EQ(s.GetString("money", "none"), "none");
}

TYPED_TEST(SavedStateStoreTest, ValuesReadBackUnderTheirType) {
    auto& s = *this->store;
    s.SetInt("liftSpeedUpgradeLevel", 3);
    s.SetFloat("money", 1234.5f);
    s.SetString("currentWeight", "Dumbbell");
    EXPECT_EQ(s.GetInt("liftSpeedUpgradeLevel", 1), 3);
    EXPECT_EQ(s.GetFloat("money"), 1234.5f);
    EXPECT_EQ(s.GetString("currentWeight"), "Dumbbell");
    EXPECT_TRUE(s.HasKey("liftSpeedUpgradeLevel"));
    EXPECT_TRUE(s.HasKey("money"));
    EXPECT_TRUE(s.HasKey("currentWeight"));
}

TYPED_TEST(SavedStateStoreTest, AReadUnderAnotherTypeGivesTheDefault) {
    auto& s = *this->store;
    s.SetInt("level", 5);
    s.SetFloat("money", 9.5f);
    s.SetString("name", "12");
    EXPECT_EQ(s.GetFloat("level", -1.0f), -1.0f);
    EXPECT_EQ(s.GetString("level", "d"), "d");
    EXPECT_EQ(s.GetInt("money", -1), -1);
    EXPECT_EQ(s.GetString("money", "d"), "d");
    EXPECT_EQ(s.GetInt("name", -1), -1);
    EXPECT_EQ(s.GetFloat("name", -1.0f), -1.0f);
    // The value itself is untouched by those reads.
    EXPECT_EQ(s.GetInt("level"), 5);
    EXPECT_EQ(s.GetFloat("money"), 9.5f);
    EXPECT_EQ(s.GetString("name"), "12");
}

TYPED_TEST(SavedStateStoreTest, AWriteOfAnotherTypeReplacesValueAndType) {
    auto& s = *this->store;
    s.SetInt("k", 5);
    s.SetString("k", "five");
    EXPECT_EQ(s.GetInt("k", -1), -1);
    EXPECT_EQ(s.GetString("k"), "five");
    s.SetFloat("k", 5.5f);
    EXPECT_EQ(s.GetString("k", "d"), "d");
    EXPECT_EQ(s.GetFloat("k"), 5.5f);
    s.SetInt("k", 6);
    EXPECT_EQ(s.GetFloat("k", -1.0f), -1.0f);
    EXPECT_EQ(s.GetInt("k"), 6);
}

TYPED_TEST(SavedStateStoreTest, OverwriteKeepsTheLatestValue) {
    auto& s = *this->store;
    for (int i = 0; i < 50; ++i) {
        s.SetFloat("currentStrength", static_cast<float>(i) * 1.5f);
    }
    EXPECT_EQ(s.GetFloat("currentStrength"), 49 * 1.5f);
}

TYPED_TEST(SavedStateStoreTest, HasKeyAndDeleteKey) {
    auto& s = *this->store;
    s.SetInt("firstTime", 1);
    EXPECT_TRUE(s.HasKey("firstTime"));
    EXPECT_FALSE(s.HasKey("firsttime"));  // Keys are case-sensitive.
    s.DeleteKey("firstTime");
    EXPECT_FALSE(s.HasKey("firstTime"));
    EXPECT_EQ(s.GetInt("firstTime", 9), 9);
    s.DeleteKey("firstTime");  // Deleting an absent key is fine.
    s.SetString("empty", "");
    EXPECT_TRUE(s.HasKey("empty"));  // Present even with an empty value.
    EXPECT_EQ(s.GetString("empty", "d"), "");
}

TYPED_TEST(SavedStateStoreTest, AWatchSeesEveryWriteOfItsKeysAndNoOther) {
    auto& s = *this->store;
    StoreWatch watch({"strengthToLift", "earningUpgradeLevel"});
    EXPECT_TRUE(watch.Changed(s));  // Nothing derived yet.
    EXPECT_FALSE(watch.Changed(s));
    s.SetFloat("currentStrength", 1.0f);
    s.SetInt("earningUpgradeLevelX", 1);
    EXPECT_FALSE(watch.Changed(s));
    s.SetFloat("strengthToLift", 2.0f);
    EXPECT_TRUE(watch.Changed(s));
    EXPECT_FALSE(watch.Changed(s));
    s.SetFloat("strengthToLift", 2.0f);  // Rewriting the value held: harmless either way.
    watch.Changed(s);
    s.SetInt("earningUpgradeLevel", 2);
    s.SetString("earningUpgradeLevel", "2");  // Two writes, one look.
    EXPECT_TRUE(watch.Changed(s));
    s.DeleteKey("earningUpgradeLevel");
    EXPECT_TRUE(watch.Changed(s));
    s.DeleteKey("earningUpgradeLevel");  // Already absent.
    watch.Changed(s);

    MemoryStore other;
    EXPECT_TRUE(watch.Changed(other));  // Another store: derive again.
    EXPECT_FALSE(watch.Changed(other));
    s.SetFloat("strengthToLift", 3.0f);  // The first store no longer counts.
    EXPECT_FALSE(watch.Changed(other));
}

TYPED_TEST(SavedStateStoreTest, IntExtremes) {
    auto& s = *this->store;
    s.SetInt("min", std::numeric_limits<int>::min());
    s.SetInt("max", std::numeric_limits<int>::max());
    s.SetInt("zero", 0);
    EXPECT_EQ(s.GetInt("min", 1), std::numeric_limits<int>::min());
    EXPECT_EQ(s.GetInt("max"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.GetInt("zero", 1), 0);
}

TYPED_TEST(SavedStateStoreTest, FloatsRoundTripBitForBit) {
    auto& s = *this->store;
    const float values[] = {0.1f,
                            -0.0f,
                            1.0f / 3.0f,
                            16777217.0f,
                            99999997952.0f,
                            std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::lowest(),
                            std::numeric_limits<float>::min(),
                            std::numeric_limits<float>::denorm_min(),
                            std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(),
                            std::nextafter(1.0f, 2.0f)};
    int i = 0;
    for (const float v : values) {
        const std::string key = "f" + std::to_string(i++);
        s.SetFloat(key, v);
        EXPECT_EQ(BitCast<std::uint32_t>(s.GetFloat(key, 42.0f)), BitCast<std::uint32_t>(v))
            << key << " = " << v;
    }
    s.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isnan(s.GetFloat("nan", 1.0f)));
    EXPECT_TRUE(s.HasKey("nan"));
}

TYPED_TEST(SavedStateStoreTest, StringsKeepEveryByte) {
    auto& s = *this->store;
    const std::string unicode = "Hut \xC3\xBC \xE2\x82\xAC \xF0\x9F\x8F\x8B";  // ü € 🏋
    const std::string withNul("a\0b", 3);
    const std::string json = R"({"a":"x'y","b":[1,2]})";
    const std::string big(200000, 'x');
    s.SetString("unicode", unicode);
    s.SetString("nul", withNul);
    s.SetString("CACHED_CONFIG", json);
    s.SetString("big", big);
    s.SetString("list", "Dumbbell,,Kettlebell");
    EXPECT_EQ(s.GetString("unicode"), unicode);
    EXPECT_EQ(s.GetString("nul"), withNul);
    EXPECT_EQ(s.GetString("CACHED_CONFIG"), json);
    EXPECT_EQ(s.GetString("big"), big);
    EXPECT_EQ(s.GetString("list"), "Dumbbell,,Kettlebell");
}

TYPED_TEST(SavedStateStoreTest, KeysAreJustKeys) {
    auto& s = *this->store;
    // Keys never become SQL: quotes, semicolons and wildcards are ordinary characters.
    const std::string evil = "x'); DROP TABLE saved_state; --";
    s.SetInt(evil, 1);
    s.SetInt("a%", 2);
    s.SetInt("a_", 3);
    s.SetInt("", 4);
    s.SetInt("\xC3\xBC", 5);
    EXPECT_EQ(s.GetInt(evil), 1);
    EXPECT_EQ(s.GetInt("a%"), 2);
    EXPECT_EQ(s.GetInt("a_"), 3);
    EXPECT_EQ(s.GetInt(""), 4);
    EXPECT_EQ(s.GetInt("\xC3\xBC"), 5);
    EXPECT_FALSE(s.HasKey("ab"));
    EXPECT_FALSE(s.HasKey("a"));
    s.SetInt("after", 6);
    EXPECT_EQ(s.GetInt("after"), 6);
}

TYPED_TEST(SavedStateStoreTest, KeysFromStringViewsThatAreNotTerminated) {
    auto& s = *this->store;
    const std::string buffer = "moneyXYZ";
    s.SetFloat(std::string_view(buffer).substr(0, 5), 3.0f);
    EXPECT_EQ(s.GetFloat("money"), 3.0f);
    EXPECT_FALSE(s.HasKey("moneyXYZ"));
    s.SetString("name", std::string_view(buffer).substr(5, 2));
    EXPECT_EQ(s.GetString("name"), "XY");
}

}  // namespace
}  // namespace platform

/*
 * Checks that effect objects are created once, lent out while idle and used again, first on bare
 * pools and then in the running game. The EffectPool tests add pools in a registered scene and
 * look at them only after Boot, when they have filled. The Popups tests start the game, tap to
 * lift and watch the objects of the ObjectPooler held in the engine's slot. The active flag links
 * the two: a popup becomes available again by going inactive when its fade ends.
 */
#include <gtest/gtest.h>

#include <set>

#include "lifting/MoneyPooler.h"
#include "lifting/ObjectPooler.h"
#include "lifting/Scores.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameWorldTest.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// A template whose own scale the pools either keep or replace.
const platform::ViewTemplate kBigTemplate = [](GameObject& object) {
    // Neither 1 nor 0.7, so a kept scale and a replaced one can be told apart.
    object.transform().SetLocalScale({2.0f, 2.0f, 2.0f});
};

// Pools on the test world; each test's engine has slots of its own.
class EffectPool : public ::testing::Test {
  protected:
    // The template and amount are set after AddComponent returns, so a pool can fill itself only
    // later, before Boot is over.
    template <class PoolType>
    PoolType& AddPool(platform::Engine& e, const char* name, int amount) {
        auto& pool = e.CreateObject(name).AddComponent<PoolType>();
        pool.objectToPool = kBigTemplate;
        pool.amountToPool = amount;
        return pool;
    }

    // Must stay above the two references: members are initialised in order of declaration, and
    // both bind to parts of this one.
    GameWorld world;
    platform::Engine& engine = world.engine;
    platform::HeadlessDriver& driver = world.driver;
};

TEST_F(EffectPool, CreatesIdleChildrenOnceAndHandsOutTheFirstIdleUntilNoneIsLeft) {
    ObjectPooler* pool = nullptr;
    // The lambda assigns the captured pointer when the scene is built, so it is null until Boot.
    engine.RegisterScene(
        "Test", [&](platform::Engine& e) { pool = &AddPool<ObjectPooler>(e, "Popups", 3); });
    engine.Boot("Test");

    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* object = pool->pooledObjects[i];
        EXPECT_EQ(object, &pool->gameObject().child(i));  // in creation order
        EXPECT_FALSE(object->activeSelf());
    }

    GameObject* taken = nullptr;
    ASSERT_TRUE(pool->GetPooledObject(taken));
    EXPECT_EQ(taken, pool->pooledObjects[0]);
    pool->pooledObjects[0]->SetActive(true);
    pool->pooledObjects[2]->SetActive(true);
    // With the first and last active, only the middle object is idle, so the search must step over
    // a busy one.
    ASSERT_TRUE(pool->GetPooledObject(taken));
    EXPECT_EQ(taken, pool->pooledObjects[1]);

    pool->pooledObjects[1]->SetActive(true);
    EXPECT_FALSE(pool->GetPooledObject(taken));
    // A failed call clears the pointer; otherwise it would still name the object lent before.
    EXPECT_EQ(taken, nullptr);
    EXPECT_EQ(pool->gameObject().childCount(), 3u);  // the pool never grows

    pool->pooledObjects[2]->SetActive(false);
    ASSERT_TRUE(pool->GetPooledObject(taken));
    EXPECT_EQ(taken, pool->pooledObjects[2]);
}

TEST_F(EffectPool, PopupsComeOutAtSevenTenthsAndPickupsKeepTheTemplateScale) {
    ObjectPooler* popups = nullptr;
    MoneyPooler* pickups = nullptr;
    engine.RegisterScene("Test", [&](platform::Engine& e) {
        popups = &AddPool<ObjectPooler>(e, "Popups", 2);
        pickups = &AddPool<MoneyPooler>(e, "Pickups", 2);
    });
    engine.Boot("Test");

    for (GameObject* popup : popups->pooledObjects)
        EXPECT_EQ(popup->transform().localScale(), (Vec3{0.7f, 0.7f, 0.7f}));
    for (GameObject* pickup : pickups->pooledObjects)
        EXPECT_EQ(pickup->transform().localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
}

TEST_F(EffectPool, TheLatestPoolOfAClassIsSharedAndAnEarlierOneStillWorksDirectly) {
    ObjectPooler* first = nullptr;
    ObjectPooler* second = nullptr;
    engine.RegisterScene("Test", [&](platform::Engine& e) {
        first = &AddPool<ObjectPooler>(e, "First", 1);
        second = &AddPool<ObjectPooler>(e, "Second", 1);
    });
    engine.Boot("Test");

    EXPECT_EQ(engine.Get<ObjectPooler>(), second);
    EXPECT_EQ(engine.Get<MoneyPooler>(), nullptr);  // one slot per class of pool
    GameObject* taken = nullptr;
    ASSERT_TRUE(first->GetPooledObject(taken));
    // The parent shows that the object came from the first pool's own children, not from the pool
    // in the shared slot.
    EXPECT_EQ(taken->parent(), &first->gameObject());
}

class Popups : public GameWorldTest {
  protected:
    // A lift of multiplier 10 with popups that stay where they appear.
    void StartAndLiftTenfold() {
        SceneValues values = SceneValues::Shipped();
        // Without a rise, positions read after the tap are still the points where the popups
        // appeared.
        values.popups.moveUpHeight = 0.0f;
        Start(values);
        player().twoHand = true;
        player().x5AutoClick = true;
        world->TapWorld();
    }
    std::vector<GameObject*> Active() const {
        std::vector<GameObject*> active;
        for (GameObject* popup : world->engine.Get<ObjectPooler>()->pooledObjects)
            if (popup->activeSelf()) active.push_back(popup);
        return active;
    }
};

TEST_F(Popups, OneLiftSpreadsItsPopupsOverTheMiddleHalfOfTheScreen) {
    StartAndLiftTenfold();
    const platform::Vec2 screen = world->engine.Find("Canvas")->transform().RectSize();
    const std::vector<GameObject*> shown = Active();
    ASSERT_EQ(shown.size(), 10u);

    std::set<float> xs;
    for (GameObject* popup : shown) {
        // Half the popup's size is added to each bound so that its edges, not just its centre,
        // stay in the middle half. On a screen 400 wide, a popup 40 wide must have its centre
        // between 120 and 280.
        const platform::Vec2 half = popup->transform().RectSize() * 0.5f;
        const Vec3 at = popup->transform().position();
        EXPECT_GE(at.x, screen.x / 4 + half.x);
        EXPECT_LE(at.x, screen.x * 3 / 4 - half.x);
        EXPECT_GE(at.y, screen.y / 4 + half.y);
        EXPECT_LE(at.y, screen.y * 3 / 4 - half.y);
        EXPECT_EQ(at.z, 0.0f);
        xs.insert(at.x);
    }
    EXPECT_EQ(xs.size(), shown.size());  // each popup draws its own point
}

TEST_F(Popups, APopupReusedRightAfterItsFadeStartsOpaque) {
    StartAndLiftTenfold();
    GameObject& first = *world->engine.Get<ObjectPooler>()->pooledObjects.front();
    const Scores& scores = *first.GetComponent<Scores>();
    world->driver.RunSeconds(scores._fadeOutDuration * 0.5f);
    ASSERT_LT(scores._txtContent->color.a, 0.9f);  // fading

    // The second half of the fade plus a small margin, to get past its last frame. The colours are
    // opaque again while the popup is still idle, so the reset does not wait for the next use.
    world->driver.RunSeconds(scores._fadeOutDuration * 0.5f + 0.02f);
    ASSERT_FALSE(first.activeSelf());
    EXPECT_EQ(scores._txtContent->color.a, 1.0f);
    EXPECT_EQ(scores._imgIcon->color.a, 1.0f);

    player().twoHand = false;
    player().x5AutoClick = false;
    world->TapWorld();
    ASSERT_TRUE(first.activeSelf());  // the first idle popup again
    EXPECT_GT(scores._txtContent->color.a, 0.95f);
    EXPECT_GT(scores._imgIcon->color.a, 0.95f);
}

// The rise is cut where the fade ends it when it is the longer, and goes its full height when
// it is no longer; either way the popup is idle once its text has faded.
TEST_F(Popups, TheRiseStopsWhenTheFadeEnds) {
    struct Case {
        float moveUpDuration;
        // With a linear ease this is the fade's one second over the rise's duration, at most 1: a
        // rise of 2 s gets to 0.5, one of 0.5 s is complete.
        float risenShare;  // of the full height, once the fade has ended
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{0.5f, 1.0f}, Case{2.0f, 0.5f}}) {
        SCOPED_TRACE(c.moveUpDuration);
        SceneValues values = SceneValues::Shipped();
        values.popups.moveUpDuration = c.moveUpDuration;
        values.popups.fadeOutDuration = 1.0f;
        values.popups.moveEase = platform::Ease::Linear;
        Start(values);
        world->TapWorld();
        GameObject& popup = *world->engine.Get<ObjectPooler>()->pooledObjects.front();
        ASSERT_TRUE(popup.activeSelf());
        const float spawnY = popup.transform().position().y;
        // No further lift takes the popup again: the gate stays shut once the lift has rested.
        world->driver.RunSeconds(0.2f);
        player().canAction = false;

        // Longer than the slowest rise of 2 s, so a rise that went on after the fade would reach
        // full height and fail the last case.
        world->driver.RunSeconds(3.0f);
        ASSERT_FALSE(popup.activeSelf());
        EXPECT_NEAR(popup.transform().position().y - spawnY,
                    values.popups.moveUpHeight * c.risenShare, values.popups.moveUpHeight * 0.05f);
    }
}

}  // namespace

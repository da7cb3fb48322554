#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/Engine.h"
#include "scenes/SceneryMotion.h"
#include "support/GameWorld.h"

namespace {

using platform::GameObject;

// A cloud drifting 2 units a second that comes round after 10 either side of where it starts,
// and one bird's wing.
struct DriftingScenery {
    DriftingScenery() {
        world.Boot([this](platform::Engine& e) {
            GameObject& root = e.CreateObject("Scenery");
            cloud = &root.AddChild("Cloud");
            cloud->transform().SetLocalPosition({1.0f, 50.0f, 3.0f});
            wing = &root.AddChild("Wing");
            wing->transform().SetLocalEulerAngles({0.0f, 0.0f, 25.0f});
            auto& motion = root.AddComponent<SceneryMotion>();
            motion.Add(cloud->transform(), 2.0f, 10.0f);
            motion.AddWing(wing->transform());
        });
        world.Start();
    }
    float CloudX() const { return cloud->transform().localPosition().x; }

    GameWorld world;
    GameObject* cloud = nullptr;
    GameObject* wing = nullptr;
};

class SceneryMotionTest : public ::testing::Test, protected DriftingScenery {};

TEST_F(SceneryMotionTest, ACloudDriftsOnTheGameClockAndComesRoundAgain) {
    world.driver.RunSeconds(2.0);
    EXPECT_NEAR(CloudX(), 5.0f, 0.05f);
    EXPECT_EQ(cloud->transform().localPosition().y, 50.0f);

    world.engine.clock().SetTimeScale(0.0f);  // an ad over the game: the world stands still
    world.driver.RunSeconds(3.0);
    EXPECT_NEAR(CloudX(), 5.0f, 0.05f);
    world.engine.clock().SetTimeScale(1.0f);

    // 12 units from home in six game seconds: 2 past the far edge, so 8 in from the near one.
    world.driver.RunSeconds(4.0);
    EXPECT_NEAR(CloudX(), -7.0f, 0.05f);
}

// While an ad holds the clock the scenery stays put to the last bit, and once the clock runs
// again it stands where a game that never stopped would have it.
TEST_F(SceneryMotionTest, AStoppedClockHoldsTheSceneryWhereTheTimePutsIt) {
    DriftingScenery unstopped;
    world.driver.RunSeconds(2.0);
    const platform::Vec3 held = cloud->transform().localPosition();
    const platform::Vec3 angles = wing->transform().localEulerAngles();
    world.engine.clock().SetTimeScale(0.0f);
    for (int frame = 0; frame < 90; ++frame) {
        world.driver.RunFrames(1);
        ASSERT_EQ(cloud->transform().localPosition(), held) << frame;
        ASSERT_EQ(wing->transform().localEulerAngles(), angles) << frame;
    }
    world.engine.clock().SetTimeScale(1.0f);
    world.driver.RunSeconds(1.0);

    unstopped.world.driver.RunSeconds(3.0);
    ASSERT_EQ(world.engine.clock().time(), unstopped.world.engine.clock().time());
    EXPECT_EQ(cloud->transform().localPosition(), unstopped.cloud->transform().localPosition());
    EXPECT_EQ(wing->transform().localEulerAngles(), unstopped.wing->transform().localEulerAngles());
}

TEST_F(SceneryMotionTest, ACloudStillDriftsSmoothlyAfterWeeksOfPlay) {
    // Three weeks of game clock: a float clock would only tell time in steps of a quarter second.
    world.engine.clock().Advance(21.0f * 24.0f * 3600.0f);
    world.driver.RunFrames(1);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = CloudX();
        world.driver.RunFrames(1);
        const float step = CloudX() - before;
        if (step < 0.0f) continue;  // came round again
        EXPECT_NEAR(step, 2.0f * world.engine.clock().deltaTime(), 1e-3f) << "frame " << frame;
    }
}

// Each frame every mover stands where the time puts it, to the last bit: its place along the
// lap std::fmod gives, for fast and slow movers, ones that fly left, ones that stand still, one
// that comes round every few frames, at frames that land exactly on a lap's end, after a jump of
// weeks and after the clock went back.
TEST(SceneryMotionPlaces, EveryFrameEachMoverStandsWhereTheTimePutsItToTheLastBit) {
    struct Drift {
        float speed;
        float span;
    };
    const Drift drifts[] = {{2.0f, 10.0f}, {-3.7f, 55.3f},  {18.0f, 420.0f}, {0.0f, 5.0f},
                            {5.0f, 0.3f},  {-0.37f, 0.75f}, {1.0f, 0.5f},    {-4.0f, 1.0f}};
    GameWorld world;
    std::vector<GameObject*> movers;
    world.Boot([&](platform::Engine& e) {
        GameObject& root = e.CreateObject("Scenery");
        auto& motion = root.AddComponent<SceneryMotion>();
        for (const Drift& drift : drifts) {
            GameObject& mover = root.AddChild("Mover");
            mover.transform().SetLocalPosition({1.5f, 2.0f, 3.0f});
            motion.Add(mover.transform(), drift.speed, drift.span);
            movers.push_back(&mover);
        }
    });
    const auto expectPlaces = [&](const char* when) {
        const double time = world.engine.clock().time();
        for (std::size_t i = 0; i < movers.size(); ++i) {
            const Drift& d = drifts[i];
            const auto travel = static_cast<float>(
                std::fmod(d.speed * time + d.span, 2.0 * static_cast<double>(d.span)));
            const float along = (travel < 0.0f ? travel + 2.0f * d.span : travel) - d.span;
            ASSERT_EQ(movers[i]->transform().localPosition(),
                      (platform::Vec3{1.5f + along, 2.0f, 3.0f}))
                << when << ", mover " << i << " at " << time;
        }
    };
    // Quarter seconds land exactly on the ends of the laps of a whole or half world unit.
    for (int frame = 0; frame < 40; ++frame) {
        world.engine.Tick(0.25f);
        expectPlaces("on the quarter seconds");
    }
    for (int frame = 0; frame < 400; ++frame) {
        world.engine.Tick(frame % 3 == 0 ? 0.25f : 0.01f);
        expectPlaces("early frames");
    }
    world.engine.Tick(21.0f * 24.0f * 3600.0f);
    expectPlaces("after three weeks");
    for (int frame = 0; frame < 400; ++frame) {
        world.engine.Tick(frame % 2 == 0 ? 0.25f : 1.0f / 30.0f);
        expectPlaces("weeks in");
    }
    world.engine.Tick(-30.0f * 24.0f * 3600.0f);
    for (int frame = 0; frame < 100; ++frame) {
        world.engine.Tick(0.25f);
        expectPlaces("before the clock's start");
    }
}

TEST_F(SceneryMotionTest, AWingBeatsAboutItsRestingAngle) {
    float lowest = 90.0f, highest = -90.0f;
    for (int frame = 0; frame < 60; ++frame) {
        world.driver.RunFrames(1);
        const float angle = wing->transform().localEulerAngles().z;
        lowest = std::min(lowest, angle);
        highest = std::max(highest, angle);
    }
    EXPECT_LT(lowest, 12.0f);
    EXPECT_GT(highest, 38.0f);
}

}  // namespace

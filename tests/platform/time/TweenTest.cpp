#include <memory>
#include <vector>

#include "platform/engine/EngineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"

using platform::Ease;
using platform::Engine;
using platform::GameObject;
using platform::Scene;
using platform::Vec3;

class TweenTest : public EngineFixture {
  protected:
    void SetUp() override {
        Boot([&](Engine& e) {
            object = &e.CreateObject("o");
            image = &object->AddComponent<platform::Image>();
        });
    }
    GameObject* object = nullptr;
    platform::Image* image = nullptr;
};

TEST_F(TweenTest, MovesAlongItsEaseAndCompletesOnce) {
    int completed = 0;
    engine.tweener()
        .Move(object->transform(), {10, 0, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    driver.RunSeconds(0.5);
    EXPECT_NEAR(object->transform().position().x, 5.0f, 1e-4);
    driver.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(object->transform().position().x, 10.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, DefaultEaseIsQuadraticOut) {
    engine.tweener().Scale(object->transform(), {3, 3, 3}, 1.0f);
    driver.RunSeconds(0.5);
    // 1 + 2 * (1 - (1 - 0.5)^2) = 2.5
    EXPECT_NEAR(object->transform().localScale().x, 2.5f, 1e-4);
}

TEST_F(TweenTest, StandsStillAtTimeScaleZeroUnlessUnscaled) {
    platform::Fade(engine.tweener(), *image, 0.0f, 1.0f).SetEase(Ease::Linear);
    platform::Fill(engine.tweener(), *image, 0.0f, 1.0f).SetEase(Ease::Linear).SetUnscaled();
    engine.clock().SetTimeScale(0.0f);
    driver.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    EXPECT_NEAR(image->fillAmount, 0.5f, 1e-4);
    engine.clock().SetTimeScale(1.0f);
    driver.RunSeconds(0.5);
    EXPECT_NEAR(image->color.a, 0.5f, 1e-4);
}

TEST_F(TweenTest, KillCancelsTheTargetsTweensWithoutTheirCallbacks) {
    bool completed = false;
    engine.tweener().MoveY(object->transform(), 5.0f, 1.0f).OnComplete([&] { completed = true; });
    platform::Fade(engine.tweener(), *image, 0.0f, 1.0f);
    driver.RunSeconds(0.2);
    engine.tweener().Kill(&object->transform());
    float y = object->transform().position().y;
    driver.RunSeconds(2.0);
    EXPECT_FLOAT_EQ(object->transform().position().y, y);
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);  // the image's own tween ran on
}

TEST_F(TweenTest, ADestroyedTargetEndsItsTweenQuietly) {
    bool completed = false;
    engine.tweener().Move(object->transform(), {1, 1, 1}, 0.5f).OnComplete([&] {
        completed = true;
    });
    driver.RunFrames(1);
    engine.Destroy(*object);
    driver.RunSeconds(1.0);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.tweener().activeCount(), 0u);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTween) {
    engine.tweener().MoveY(object->transform(), 1.0f, 0.195f).OnComplete([&] {
        engine.tweener().MoveY(object->transform(), 0.0f, 0.195f).SetEase(Ease::Linear);
    });
    driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(object->transform().position().y, 1.0f);
    driver.RunSeconds(0.2);
    EXPECT_FLOAT_EQ(object->transform().position().y, 0.0f);
}

// An ended tween's entry is kept for the next tween: the new one starts from its own values, and
// the dead one's callback lets go of its capture and never runs.
TEST_F(TweenTest, ATweenMadeAfterItsTargetDiedReusesTheEntryCleanly) {
    GameObject& other = engine.CreateObject("other");
    auto deadCapture = std::make_shared<int>(0);
    engine.tweener().Move(object->transform(), {9, 9, 9}, 1.0f).OnComplete([deadCapture] {
        ++*deadCapture;
    });
    engine.tweener().MoveY(other.transform(), 4.0f, 1.0f).SetEase(Ease::Linear);
    driver.RunFrames(1);
    engine.Destroy(*object);
    driver.RunFrames(1);  // the dead tween is swept; its entry stays for reuse
    EXPECT_EQ(deadCapture.use_count(), 1);

    int completed = 0;
    engine.tweener()
        .Scale(other.transform(), {2, 2, 2}, 0.5f)
        .SetEase(Ease::Linear)
        .OnComplete([&] { ++completed; });
    EXPECT_EQ(engine.tweener().activeCount(), 2u);
    driver.RunSeconds(0.25);
    EXPECT_NEAR(other.transform().localScale().x, 1.5f, 1e-4);
    driver.RunSeconds(1.0);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(other.transform().position().y, 4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(*deadCapture, 0);
    EXPECT_EQ(engine.tweener().activeCount(), 0u);
}

// A completion that makes more tweens than the list had room for, in the middle of a pass: the
// tweens after it in the list still take their step of that frame, and the new ones start on
// the next frame.
TEST_F(TweenTest, TweensMadeByACompletionMidPassLeaveTheRestOfThePassInStep) {
    GameObject& before = engine.CreateObject("before");
    GameObject& after = engine.CreateObject("after");
    engine.tweener().MoveY(before.transform(), 10.0f, 1.0f).SetEase(Ease::Linear);
    std::vector<GameObject*> made;
    engine.tweener().MoveY(object->transform(), 1.0f, 0.0f).OnComplete([&] {
        for (int i = 0; i < 300; ++i) {
            GameObject& o = engine.CreateObject("made");
            engine.tweener().MoveY(o.transform(), 3.0f, 1.0f).SetEase(Ease::Linear);
            made.push_back(&o);
        }
    });
    engine.tweener().MoveY(after.transform(), 10.0f, 1.0f).SetEase(Ease::Linear);

    driver.RunFrames(1);
    const float step = engine.clock().deltaTime() / 1.0f;
    EXPECT_FLOAT_EQ(before.transform().position().y, 10.0f * step);
    EXPECT_FLOAT_EQ(after.transform().position().y, 10.0f * step);
    ASSERT_EQ(made.size(), 300u);
    EXPECT_FLOAT_EQ(made.back()->transform().position().y, 0.0f);

    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(after.transform().position().y, 20.0f * step);
    for (const GameObject* o : made) ASSERT_FLOAT_EQ(o->transform().position().y, 3.0f * step);
}

// Entries of ended tweens are taken again in whatever order they ended in; the tweens made on them
// and those that live on still step, and complete, in the order they were made.
TEST_F(TweenTest, CompletionsFollowTheOrderTweensWereMadeInOnReusedEntries) {
    auto& tweener = engine.tweener();
    driver.RunFrames(1);
    const float step = engine.clock().deltaTime();
    std::vector<int> completed;
    auto record = [&completed](int i) { return [&completed, i] { completed.push_back(i); }; };
    std::vector<GameObject*> moved;
    for (int i = 0; i < 10; ++i) {
        moved.push_back(&engine.CreateObject("moved"));
        tweener.MoveY(moved.back()->transform(), 1.0f, 2.5f * step).OnComplete(record(i));
    }
    for (int i = 0; i < 10; ++i) platform::Fade(tweener, *image, 0.5f, 0.0f);
    driver.RunFrames(1);  // the fades end and are swept
    for (int i = 0; i < 5; ++i) tweener.Kill(&moved[i]->transform());
    driver.RunFrames(1);  // so are the first five moves, behind the fades' entries
    for (int i = 10; i < 20; ++i) platform::Fade(tweener, *image, 0.0f, 0.0f).OnComplete(record(i));
    driver.RunFrames(1);  // the other five moves end with the new fades
    EXPECT_EQ(completed, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(tweener.activeCount(), 0u);
}

// Many targets, more than share a count, some of whose tweens already ended or were killed: a kill
// ends exactly the live tweens of its target, also one made after its last tween had ended.
TEST_F(TweenTest, KillEndsExactlyItsTargetsLiveTweensAmongMany) {
    auto& tweener = engine.tweener();
    driver.RunFrames(1);
    const float step = engine.clock().deltaTime();
    std::vector<GameObject*> moved;
    std::vector<int> completed;
    auto record = [&completed](int i) { return [&completed, i] { completed.push_back(i); }; };
    constexpr int kTargets = 600;
    for (int i = 0; i < kTargets; ++i) {
        moved.push_back(&engine.CreateObject("moved"));
        // Every third one ends in the first frame, the others later.
        const float duration = i % 3 == 0 ? 0.5f * step : 10.0f * step;
        tweener.MoveY(moved.back()->transform(), 1.0f, duration).OnComplete(record(i));
    }
    driver.RunFrames(1);
    completed.clear();
    for (int i = 0; i < kTargets; ++i) {
        // Killing an ended tween's target, twice, must not hide the next tween made on it.
        if (i % 3 == 0) {
            tweener.Kill(&moved[i]->transform());
            tweener.Kill(&moved[i]->transform());
            tweener.MoveY(moved[i]->transform(), 2.0f, 0.5f * step).OnComplete(record(i));
        }
        if (i % 2 == 0) tweener.Kill(&moved[i]->transform());
    }
    EXPECT_EQ(tweener.activeCount(), static_cast<std::size_t>(kTargets / 2));
    driver.RunFrames(20);
    std::vector<int> expected;
    for (int i = 0; i < kTargets; ++i) {
        if (i % 2 != 0 && i % 3 == 0) expected.push_back(i);
    }
    for (int i = 0; i < kTargets; ++i) {
        if (i % 2 != 0 && i % 3 != 0) expected.push_back(i);
    }
    EXPECT_EQ(completed, expected);
    EXPECT_EQ(tweener.activeCount(), 0u);
}

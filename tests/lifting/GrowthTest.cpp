#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/ui/Text.h"
#include "platform/world/Camera.h"
#include "platform/world/Material.h"
#include "platform/world/Shape.h"
#include "support/GameWorldTest.h"

namespace {

using platform::Vec3;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

std::string MarkerText(const PlayerController& player) {
    const platform::GameObject* label = player.highScoreBox->FindDescendant("Label");
    return label ? label->GetComponent<platform::Shape>()->label : std::string();
}

class Growth : public GameWorldTest {};

TEST_F(Growth, StartUpGrowsToTheSavedStrengthAtOnce) {
    constexpr float kStrength = 2000.0f;
    store.SetFloat("currentStrength", kStrength);
    Start();

    ExpectNear(player().transform().localScale(), {19.8f, 19.8f, 19.8f});
    ExpectNear(gameManager().cam->transform().position(), {0.0f, 18.81f, -102.96f});
    ExpectNear(player().weightR->localScale(), {0.05319f, 0.05319f, 0.05319f});
    ExpectNear(player().weightL->localScale(), {0.05319f, 0.05319f, 0.05319f});
    EXPECT_EQ(player().scoreText->text, "94 ft");
}

TEST_F(Growth, ALiftTweensTheCharacterAndTheCameraToTheNewTarget) {
    Start();
    world->TapWorld();
    // 10 strength stands at 6 ft: a scale of 1 + 6 / 5.
    EXPECT_LT(player().transform().localScale().x, 2.2f);
    world->driver.RunSeconds(0.8);
    ExpectNear(player().transform().localScale(), {2.2f, 2.2f, 2.2f});
    ExpectNear(gameManager().cam->transform().position(), {0.0f, 2.09f, -11.44f});
}

TEST_F(Growth, AFreshInstallPutsTheMarkerAtTheGrownScoreBoxAndHidesIt) {
    Boot();
    const float before = player().scoreBox->transform().position().y;
    world->Start();
    const float after = player().scoreBox->transform().position().y;
    EXPECT_GT(after, before);
    EXPECT_EQ(player().highScorePosition, after);
    EXPECT_EQ(store.GetFloat("highScorePosition"), after);
    EXPECT_EQ(player().highScoreBox->transform().position().y, after);
    EXPECT_FALSE(player().scoreBox->activeSelf());
}

TEST_F(Growth, HighScoreAndMarkerOnlyRise) {
    Start();
    float marker = player().highScorePosition;
    auto expectMarkerNotBelow = [&](float previous) {
        EXPECT_GE(player().highScorePosition, previous);
        EXPECT_EQ(player().highScoreBox->transform().position().y, player().highScorePosition);
        marker = player().highScorePosition;
    };
    for (int i = 0; i < 5; ++i) {
        world->TapWorld();
        world->driver.RunSeconds(0.6);  // each growth settles before the next
        expectMarkerNotBelow(marker);
    }
    const float best = player().currentStrength;
    EXPECT_EQ(store.GetFloat("highScore"), best);
    EXPECT_FALSE(player().scoreText->gameObject().activeSelf());  // a new best hides the text
    EXPECT_EQ(MarkerText(player()), "HIGH SCORE:\n11 ft");

    player().ExchangeStrength(1);  // shrinks back; the marker keeps the best
    world->driver.RunSeconds(1.0);
    expectMarkerNotBelow(marker);
    world->TapWorld();  // below the best: the best, its text and the marker stay
    world->driver.RunSeconds(0.6);
    expectMarkerNotBelow(marker);
    EXPECT_EQ(store.GetFloat("highScore"), best);
    EXPECT_EQ(player().highScore, best);
    EXPECT_EQ(MarkerText(player()), "HIGH SCORE:\n11 ft");
    EXPECT_TRUE(player().scoreText->gameObject().activeSelf());
    EXPECT_LT(player().scoreBox->transform().position().y, player().highScorePosition);
}

// Where the top of the high-score tag's panel is drawn, in screen pixels from the top. The view
// spans the 720 pixels above the bottom edge, whatever the screen's height.
float TagTopPixels(const PlayerController& player, const platform::Camera& camera,
                   float screenHeight = 720.0f) {
    const platform::GameObject& panel = *player.highScoreBox->FindDescendant("Panel");
    const Vec3 at = panel.transform().position();
    const float top = at.y + panel.GetComponent<platform::Shape>()->size.y *
                                 panel.transform().lossyScale().y / 2.0f;
    const Vec3 eye = camera.transform().position();
    const float pixelsPerUnit =
        360.0f / ((at.z - eye.z) * std::tan(camera.fieldOfView * 3.14159265f / 360.0f));
    return screenHeight - 360.0f - (top - eye.y) * pixelsPerUnit;
}

// After a sale the best lies above the view: its tag is drawn just below the counters while the
// marker itself keeps its place in the world.
TEST_F(Growth, AMarkerAboveTheViewIsDrawnPinnedBelowTheCounters) {
    SceneValues values = SceneValues::Shipped();
    values.player.autoClickInterval = 1000.0f;  // only the taps here grow the character
    Start(values);
    store.SetFloat("strengthToLift", 400.0f);
    for (int lift = 0; lift < 2; ++lift) {  // the second growth moves the marker to the first's
        world->TapWorld();
        world->driver.RunSeconds(1.0);
    }
    player().ExchangeStrength(1);
    const float best = player().highScorePosition;
    world->driver.RunSeconds(0.4);  // the camera on its way down
    EXPECT_EQ(player().highScoreBox->transform().position().y, best);
    EXPECT_EQ(store.GetFloat("highScorePosition"), best);
    EXPECT_NEAR(TagTopPixels(player(), *gameManager().cam), 66.0f, 0.5f);

    // A marker well inside the view is drawn where it stands.
    player().highScorePosition = 1.0f;
    player().highScoreBox->transform().SetPosition({0.0f, 1.0f, 0.0f});
    world->driver.RunFrames(2);
    EXPECT_EQ(player().highScoreBox->FindDescendant("Tag")->transform().localPosition().y, 0.0f);
    EXPECT_GT(TagTopPixels(player(), *gameManager().cam), 66.0f);
}

// On a 9:20 phone the view shows more sky above the character: a best that was above the view
// on the 405x720 screen is drawn where it stands, and one still higher is pinned below the
// counters at the top of that taller screen.
TEST_F(Growth, OnATallPhoneTheTagIsPinnedBelowTheCountersAtItsTop) {
    SceneValues values = SceneValues::Shipped();
    values.player.autoClickInterval = 1000.0f;
    Start(values);
    world->engine.screen().Resize({405.0f, 900.0f});
    store.SetFloat("strengthToLift", 400.0f);
    for (int lift = 0; lift < 2; ++lift) {
        world->TapWorld();
        world->driver.RunSeconds(1.0);
    }
    player().ExchangeStrength(1);
    world->driver.RunSeconds(0.4);
    const platform::Camera& camera = *gameManager().cam;
    EXPECT_NEAR(TagTopPixels(player(), camera, 900.0f), 66.0f, 0.5f);

    player().highScoreBox->transform().SetPosition({0.0f, 1.0f, 0.0f});
    world->driver.RunFrames(2);
    EXPECT_EQ(player().highScoreBox->FindDescendant("Tag")->transform().localPosition().y, 0.0f);
    EXPECT_GT(TagTopPixels(player(), camera, 900.0f), 66.0f + 180.0f);
}

TEST_F(Growth, TheHeightCountsUpTenFeetPerSecondAndStopsAtItsTarget) {
    Start();
    platform::Text text;
    player().StartCoroutine(player().CountUpToTarget(&text, 13.5f, 12.0f));
    EXPECT_EQ(text.text, "12.1 ft");
    world->driver.RunFrames(5);
    EXPECT_EQ(text.text, "12.6 ft");
    world->driver.RunFrames(9);
    EXPECT_EQ(text.text, "13.5 ft");
    text.text = "done";
    world->driver.RunFrames(3);
    EXPECT_EQ(text.text, "done");
}

// While the game's clock stands still the count-up's text does too; a text written over it in
// the meantime gives way to the count-up's at its next step, as at every step.
TEST_F(Growth, TheHeightTextStandsStillWithTheClockAndIsWrittenAgainWhenOverwritten) {
    Start();
    platform::Text text;
    player().StartCoroutine(player().CountUpToTarget(&text, 13.5f, 12.0f));
    world->driver.RunFrames(1);
    EXPECT_EQ(text.text, "12.2 ft");
    world->engine.clock().SetTimeScale(0.0f);
    world->driver.RunFrames(3);
    EXPECT_EQ(text.text, "12.2 ft");
    text.text = "other";
    world->driver.RunFrames(1);
    EXPECT_EQ(text.text, "12.2 ft");
    world->engine.clock().SetTimeScale(1.0f);
    world->driver.RunFrames(1);
    EXPECT_EQ(text.text, "12.3 ft");
}

// A lift while an earlier count-up still runs: the newer one starts where the earlier one was
// heading, so the earlier one ends and the text settles on the newest height. Left running, the
// earlier one would count on long after the newer one had finished and leave its own, older
// height standing.
TEST_F(Growth, ANewerCountUpEndsTheEarlierOneSoTheTextSettlesOnTheNewestHeight) {
    Start();
    platform::Text text;
    player().StartCoroutine(player().CountUpToTarget(&text, 100.0f, 0.0f));
    world->driver.RunFrames(1);
    player().StartCoroutine(player().CountUpToTarget(&text, 101.0f, 100.0f));
    world->driver.RunSeconds(0.05);
    EXPECT_EQ(text.text, "100.6 ft");
    world->driver.RunSeconds(12.0);
    EXPECT_EQ(text.text, "101 ft");
}

// Each lift counts the height text up from the height of the previous lift to its own.
TEST_F(Growth, ALiftCountsTheHeightTextUpFromThePreviousHeight) {
    Start();
    store.SetFloat("strengthToLift", 20.0f);
    const platform::Text& text = *player().scoreText;
    // The height before each lift and after it, and the text one frame into the count-up.
    const struct {
        const char* firstFrame;
        const char* target;
    } lifts[] = {{"5.1 ft", "7 ft"}, {"7.1 ft", "9 ft"}};
    for (const auto& lift : lifts) {
        world->TapWorld();
        EXPECT_EQ(text.text, lift.firstFrame);
        world->driver.RunSeconds(0.5);
        EXPECT_EQ(text.text, lift.target);
    }
}

// A sale stops the running count-ups, also when a lift in the same frame lets them run again.
TEST_F(Growth, ASaleEndsTheCountUpsOfEarlierLiftsEvenWithALiftInItsFrame) {
    Start();
    store.SetFloat("strengthToLift", 5000.0f);
    world->TapWorld();  // a long count-up towards a great height
    world->driver.RunSeconds(0.5);
    ASSERT_NE(player().scoreText->text, "128.5 ft");  // still counting up

    player().ExchangeStrength(1);
    // After the sale: its ladder rebuild puts the equipped weight's own strength back.
    store.SetFloat("strengthToLift", 20.0f);
    player().Click();
    world->driver.RunSeconds(3.0);
    EXPECT_EQ(player().scoreText->text, "9 ft");
}

struct ExposureCase {
    float minHeightOffset;  // fade bounds relative to the height of strength 0
    float maxHeightOffset;
    float exposure;
};

class SkyExposure : public Growth, public testing::WithParamInterface<ExposureCase> {};

TEST_P(SkyExposure, FollowsTheHeightBetweenTheFadeBounds) {
    Start();
    const float ground = 5.0f;  // the height of strength 0, in feet
    player().switchEnvMinHgt = ground + GetParam().minHeightOffset;
    player().switchEnvMaxHgt = ground + GetParam().maxHeightOffset;
    player().Scale();
    EXPECT_FLOAT_EQ(player().skyBox->GetFloat("_Exposure"), GetParam().exposure);
}

INSTANTIATE_TEST_SUITE_P(Bounds, SkyExposure,
                         testing::Values(ExposureCase{0.0f, 10.0f, 1.0f},     // at the minimum
                                         ExposureCase{2.0f, 10.0f, 1.0f},     // below it
                                         ExposureCase{-5.0f, 5.0f, 0.5f},     // halfway
                                         ExposureCase{-10.0f, -2.0f, 0.0f},   // above the maximum
                                         ExposureCase{-10.0f, 0.0f, 0.0f}));  // at the maximum

}  // namespace

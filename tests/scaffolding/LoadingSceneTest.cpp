/*
 * Boots the real loading scene and follows it until gameplay takes over, with the permissions and
 * ads scripted. Time is read from two clocks: the game clock measures the wait and stands still
 * while an ad covers the game, and the unscaled clock keeps running. Start comes first in each
 * test, and the first frame after it starts the wait. The remaining checks cover what survives the
 * change of scene and what the screen shows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/PictureBook.h"
#include "platform/ui/Text.h"
#include "scaffolding/DialogGUI.h"
#include "scenes/GamePictures.h"
#include "scenes/LoadingScene.h"
#include "services/FirebaseController.h"
#include "services/KVNotificationsManager.h"
#include "support/ScriptedPermissions.h"
#include "support/ScriptedWorld.h"

namespace {

constexpr const char* kMicrophone = "android.permission.RECORD_AUDIO";

class LoadingSceneTest : public ScriptedWorld {
  protected:
    void Start() {
        // Replaced before Boot, so the scene already asks the scripted permissions in its first
        // frame.
        engine.services().permissions = &scriptedPermissions;
        // A bare scene is enough here: one object with a known name shows that the change took
        // place.
        engine.RegisterScene("Gameplay",
                             [](platform::Engine& e) { e.CreateObject("Game Manager"); });
        Boot(BuildLoadingScene, "Loading Scene");
    }
    // Frames until the gameplay scene is up; the game-clock seconds that took.
    double SecondsUntilGameplay() {
        const double start = engine.clock().time();
        // The limit uses the unscaled clock, because a game clock that stands still would never
        // reach it. If the scene never changes, the loop ends at 600 seconds and the caller's
        // checks fail.
        while (engine.activeSceneName() != "Gameplay" && engine.clock().unscaledTime() < 600) {
            driver.RunFrames(1);
        }
        return engine.clock().time() - start;
    }

    ScriptedPermissions scriptedPermissions;
};

TEST_F(LoadingSceneTest, HandsOverToGameplayAfterThreeSecondsAndTheServicesStay) {
    Start();
    driver.RunFrames(1);  // the first frame starts the wait
    EXPECT_EQ(engine.activeSceneName(), "Loading Scene");
    // The change can only fall on a frame, so the wait may be off by up to one frame's length.
    EXPECT_NEAR(SecondsUntilGameplay(), 3.0, driver.frameSeconds());

    ASSERT_NE(engine.Get<AdsManager>(), nullptr);
    ASSERT_NE(engine.Get<FirebaseController>(), nullptr);
    EXPECT_NE(engine.Find("Ads Manager"), nullptr);
    EXPECT_NE(engine.Find("Game Manager"), nullptr);
    // The loading scene's own object goes with its scene, while the services above stay.
    EXPECT_EQ(engine.Find("Loading"), nullptr);
    // Compares the whole list, so a second request for the same permission would fail too.
    EXPECT_EQ(scriptedPermissions.requests, std::vector<std::string>{kMicrophone});
}

// The reminders and the console outlive the loading scene; the shipped reminders are loaded and
// the shipped settings keep the console off.
TEST_F(LoadingSceneTest, TheRemindersAndTheConsoleStayForTheRun) {
    Start();
    driver.RunFrames(1);
    SecondsUntilGameplay();
    auto* reminders = engine.Get<Korvalo::Game::Notification::KVNotificationsManager>();
    ASSERT_NE(reminders, nullptr);
    EXPECT_NE(reminders->notificationManager, nullptr);
    EXPECT_EQ(reminders->scheduledItems.size(), 3u);
    EXPECT_EQ(notifications.channels.size(), 3u);
    ASSERT_NE(engine.Get<DialogGUI>(), nullptr);
    EXPECT_FALSE(engine.Get<DialogGUI>()->IsDebug);

    driver.Pause(true);
    EXPECT_EQ(notifications.pending.size(), 3u);
}

TEST_F(LoadingSceneTest, AGrantedPermissionIsNotAskedFor) {
    scriptedPermissions.granted.insert(kMicrophone);
    Start();
    driver.RunFrames(1);
    EXPECT_TRUE(scriptedPermissions.requests.empty());
}

TEST_F(LoadingSceneTest, TheFirstAppOpenAdHoldsTheWaitWhileItCoversTheGame) {
    Start();
    driver.Focus(true);  // the app's start-up report
    driver.RunFrames(1);
    const double firstFrame = engine.clock().time();
    appOpen.CompleteInitialization();
    // The ad arrives during the wait and is shown at once, without a further frame.
    auto ad = appOpen.Fill();
    EXPECT_EQ(ad->shows, 1);

    // The ad takes the focus for a minute; the game clock stands still meanwhile.
    driver.Focus(false);
    // Twenty times the three-second wait, so a wait on the unscaled clock would have ended long
    // before this check.
    driver.RunSeconds(60);
    EXPECT_EQ(engine.activeSceneName(), "Loading Scene");
    driver.Focus(true);
    SecondsUntilGameplay();
    // Measured from the first frame and not from the helper's return value, so the time before and
    // during the ad is included: 3 game seconds while more than 60 real ones pass.
    EXPECT_NEAR(engine.clock().time() - firstFrame, 3.0, driver.frameSeconds());
    EXPECT_GT(engine.clock().unscaledTime(), 60.0);
}

// The screen shows the game's name and its title picture, every picture from the game's book,
// every text readable, and nothing that counts progress: no bar, no percentage.
TEST_F(LoadingSceneTest, TheScreenShowsTheNameAndTheTitlePictureAndNoProgress) {
    Start();
    driver.RunFrames(1);
    const platform::GameObject* screen = engine.Find("Loading Canvas");
    ASSERT_NE(screen, nullptr);
    std::vector<std::string> texts;
    std::vector<std::string> sprites;
    // A lambda cannot call itself by name, so it receives itself as the first argument. It visits
    // a parent before its children and the children in order, which fixes the order of the
    // collected texts.
    const auto walk = [&](const auto& self, const platform::GameObject& object) -> void {
        if (const auto* text = object.GetComponent<platform::Text>()) {
            texts.push_back(text->text);
            EXPECT_GE(text->fontSize, 12) << text->text;
        }
        if (const auto* image = object.GetComponent<platform::Image>()) {
            EXPECT_FALSE(image->filled) << object.name();
            // An image without a sprite name has no picture to look up in the book.
            if (!image->sprite.empty()) {
                sprites.push_back(image->sprite);
                EXPECT_NE(GamePictures().Find(image->sprite), nullptr) << image->sprite;
            }
        }
        for (std::size_t i = 0; i < object.childCount(); ++i) self(self, object.child(i));
    };
    walk(walk, *screen);
    // The exact list also guards against additions: a percentage text would be a third entry and
    // fail.
    EXPECT_EQ(texts, (std::vector<std::string>{"Skylift", "Loading..."}));
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), "title-lifter"), sprites.end());
}

}  // namespace

/*
 * Flips the switches of the settings panel and follows each change to the saved key, the music and
 * the look of the switch. Tests start the scene, open the panel and then reach a switch by its
 * row's name. Saved values and music react at once, while the handle and color need Settle before
 * they are read. The store outlives a second Start, which is how a relaunch is played out.
 */
#include <gtest/gtest.h>

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "scaffolding/SwitchToggle.h"
#include "support/GameWorldTest.h"

namespace {

using platform::GameObject;

constexpr const char* kMusic = "sounds/music.wav";

// Looks at direct children only and returns the first match, or null. Deeper objects are reached
// one level at a time, as Switch does.
GameObject* ChildNamed(GameObject& parent, std::string_view name) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (parent.child(i).name() == name) return &parent.child(i);
    }
    return nullptr;
}

// The gameplay scene with its settings panel opened from the gear and its first frame run.
class SettingsSwitchesTest : public GameWorldTest {
  protected:
    void OpenSettings() {
        GameObject& canvas = *world->engine.Find("Canvas");
        ChildNamed(canvas, "Settings")->GetComponent<platform::Button>()->Click();
        world->driver.RunFrames(1);
    }
    // The path is Canvas, Settings Panel, Card, "<row> Row", Switch, so "Music" leads to "Music
    // Row". The panel must have been opened first.
    GameObject& Switch(const char* row) const {
        GameObject& canvas = *world->engine.Find("Canvas");
        GameObject& card = *ChildNamed(*ChildNamed(canvas, "Settings Panel"), "Card");
        return *ChildNamed(*ChildNamed(card, std::string(row) + " Row"), "Switch");
    }
    platform::Toggle& Toggle(const char* row) const {
        return *Switch(row).GetComponent<platform::Toggle>();
    }
    platform::Vec2 Handle(const char* row) const {
        return Switch(row).child(0).transform().rect()->anchoredPosition();
    }
    // Long enough for the handle to finish sliding and the color to finish changing; an earlier
    // read could catch a value on the way.
    void Settle() { world->driver.RunSeconds(0.6); }
};

TEST_F(SettingsSwitchesTest, VibrationOffWritesZeroAndRestartsTheMusic) {
    Start();
    // The tally counts how often a loop was started, not how many are playing, so a restart shows
    // as 2.
    EXPECT_EQ(world->audio.loops(), (platform::AudioTally::Counts{{kMusic, 1}}));
    OpenSettings();
    // An untouched setting has no key and counts as on.
    EXPECT_FALSE(store.HasKey("settingVibration"));

    Toggle("Vibration").SetIsOn(false);
    EXPECT_EQ(store.GetInt("settingVibration", 1), 0);
    EXPECT_EQ(world->audio.loops(), (platform::AudioTally::Counts{{kMusic, 2}}));
    Settle();
    // The handle rests at -18 when off and at 18 when on.
    EXPECT_EQ(Handle("Vibration").x, -18.0f);
    EXPECT_EQ(Switch("Vibration").GetComponent<platform::Image>()->color.r, 0.42f);
}

TEST_F(SettingsSwitchesTest, MusicOffStopsItAndOnPlaysItFromTheStart) {
    Start();
    OpenSettings();
    Toggle("Music").SetIsOn(false);
    EXPECT_EQ(store.GetInt("settingMusic", 1), 0);
    EXPECT_EQ(world->audio.stops(), 1);
    // Another switch keeps the music off.
    Toggle("Sound effects").SetIsOn(false);
    EXPECT_EQ(world->audio.loops(), (platform::AudioTally::Counts{{kMusic, 1}}));

    // The count goes from 1 to 2, so the music is started anew and not resumed.
    Toggle("Music").SetIsOn(true);
    EXPECT_EQ(store.GetInt("settingMusic", 0), 1);
    EXPECT_EQ(world->audio.loops(), (platform::AudioTally::Counts{{kMusic, 2}}));
}

TEST_F(SettingsSwitchesTest, AfterARestartSwitchesAndMusicMatchTheSavedSettings) {
    Start();
    OpenSettings();
    Toggle("Music").SetIsOn(false);
    Toggle("Sound effects").SetIsOn(false);

    Start();  // a relaunch on the same saved game
    // The new world has a tally of its own, so an empty one means that no music was started in
    // this launch.
    EXPECT_TRUE(world->audio.loops().empty());
    OpenSettings();
    EXPECT_TRUE(Toggle("Vibration").isOn());
    EXPECT_FALSE(Toggle("Sound effects").isOn());
    EXPECT_FALSE(Toggle("Music").isOn());
    EXPECT_EQ(store.GetInt("settingVfx", 1), 0);
    EXPECT_EQ(store.GetInt("settingMusic", 1), 0);
    // Neither starting nor opening the panel writes a setting that the player has not touched.
    EXPECT_FALSE(store.HasKey("settingVibration"));
    EXPECT_TRUE(world->audio.loops().empty());
    Settle();
    EXPECT_EQ(Handle("Music").x, -18.0f);
    EXPECT_EQ(Handle("Vibration").x, 18.0f);
}

// A switch whose control is authored off shows and saves on at creation; the control stays
// off, and the next tap turns it on with nothing to see.
TEST_F(SettingsSwitchesTest, ASwitchAuthoredOffShowsAndSavesOnAtCreation) {
    Start();
    // Written after the start and just before the switch is made, so the 1 read below must come
    // from its creation.
    store.SetInt("settingVfx", 0);
    GameObject& canvas = *world->engine.Find("Canvas");
    GameObject& made = world->engine.Instantiate(
        [](GameObject& track) {
            track.transform().AddRect();
            track.AddComponent<platform::Image>().color = {0.0f, 1.0f, 0.0f, 1.0f};
            track.AddComponent<platform::Toggle>();
            GameObject& handle = track.AddChild("Handle");
            handle.transform().AddRect().SetAnchoredPosition({20.0f, 0.0f});
            handle.AddComponent<platform::Image>();
            // Added last, when the toggle and the handle it works with are already there.
            auto& control = track.AddComponent<SwitchToggle>();
            control.uiHandleRectTransform = &handle.transform();
            control.settingKey = "settingVfx";
        },
        canvas, "Authored Off");
    auto& toggle = *made.GetComponent<platform::Toggle>();
    EXPECT_FALSE(toggle.isOn());
    EXPECT_EQ(store.GetInt("settingVfx", 0), 1);
    world->driver.RunSeconds(0.6);
    // The handle stays where it was authored, at 20, although the control itself is off.
    EXPECT_EQ(made.child(0).transform().rect()->anchoredPosition().x, 20.0f);

    // The control goes from off to on, but the saved value, the handle and the color were already
    // those of on, so all three stay the same.
    toggle.SetIsOn(true);
    world->driver.RunSeconds(0.6);
    EXPECT_EQ(store.GetInt("settingVfx", 0), 1);
    EXPECT_EQ(made.child(0).transform().rect()->anchoredPosition().x, 20.0f);
    EXPECT_EQ(made.GetComponent<platform::Image>()->color.g, 1.0f);
}

}  // namespace

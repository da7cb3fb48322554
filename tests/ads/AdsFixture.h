/*
 * Boots the scripted world with one object that carries the three ad components, and links the
 * manager to the other two before any frame runs. The single frame afterwards lets the components
 * start, so a test body begins with the start-up calls already made.
 */
#pragma once

#include "ads/AdmobManager.h"
#include "ads/AdsManager.h"
#include "ads/IronSourceManager.h"
#include "support/ScriptedWorld.h"

// The ad objects as the loading scene makes them, on scripted networks, started.
class AdsFixture : public ScriptedWorld {
  protected:
    void SetUp() override {
        Boot(
            [this](platform::Engine& e) {
                platform::GameObject& object = e.CreateObject("Ads Manager");
                manager = &object.AddComponent<AdsManager>();
                iron = &object.AddComponent<IronSourceManager>();
                admob = &object.AddComponent<AdmobManager>();
                manager->ironSourceManager = iron;
                manager->admobManager = admob;
            },
            sceneName);
        driver.RunFrames(1);
    }

    // Rewarded callbacks record their results here as "name:true" / "name:false".
    std::function<void(bool)> Record(std::string name) {
        return [this, name](bool rewarded) {
            results.push_back(name + (rewarded ? ":true" : ":false"));
        };
    }

    // Read once, during SetUp, so a derived fixture must change it before calling the base SetUp.
    std::string sceneName = "Test";
    // Set while booting and null before that; the components belong to the engine's object, not to
    // the fixture.
    AdsManager* manager = nullptr;
    IronSourceManager* iron = nullptr;
    AdmobManager* admob = nullptr;
    std::vector<std::string> results;
};

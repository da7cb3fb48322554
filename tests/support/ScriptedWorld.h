#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/services/CapturingLog.h"
#include "platform/services/Dispatcher.h"
#include "platform/services/FakeClock.h"
#include "platform/services/IcuCulture.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/MemoryStore.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/Settings.h"
#include "platform/simulated/SimulatedPermissions.h"
#include "support/ScriptedAdNetwork.h"
#include "support/ScriptedAnalytics.h"
#include "support/ScriptedAppOpenNetwork.h"
#include "support/ScriptedBootstrap.h"
#include "support/ScriptedRemoteConfig.h"

// A headless engine whose online services are all scripted: the store is in memory, the wall
// clock is fake, and each network event or service completion happens when the test says so.
// The settings hold made-up ids of the right forms.
class ScriptedWorld : public ::testing::Test {
  protected:
    ScriptedWorld();

    void Boot(platform::Engine::SceneBuilder build, std::string name = "Test") {
        engine.RegisterScene(name, std::move(build));
        engine.Boot(name);
    }
    // Names of the messages published on the dispatcher, in order.
    void RecordMessages(std::initializer_list<const char*> names);

    platform::Settings settings;
    platform::MemoryStore store;
    platform::CapturingLog log;
    platform::FakeClock clock;
    platform::IcuCulture culture{"en-US"};
    platform::Dispatcher dispatcher;
    platform::MainThreadQueue mainThread;
    platform::SeededRandom random{7};
    platform::SimulatedPermissions permissions{true};
    ScriptedAnalytics analytics;
    ScriptedBootstrap bootstrap;
    ScriptedRemoteConfig remoteConfig;
    ScriptedAdNetwork ads;
    ScriptedAppOpenNetwork appOpen;
    std::vector<std::string> messages;
    platform::Engine engine;
    platform::HeadlessDriver driver;

  private:
    platform::Services Wire();
    void AdvanceClock(double seconds);
    double pendingSeconds_ = 0.0;
};

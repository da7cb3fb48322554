#pragma once

#include <string>
#include <vector>

#include "platform/culture/LocaleCulture.h"
#include "platform/services/AudioTally.h"
#include "platform/services/Dispatcher.h"
#include "platform/services/FakeClock.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/SeededRandom.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/VibrationTally.h"
#include "platform/simulated/SimulatedPermissions.h"
#include "support/CapturingLog.h"
#include "support/RecordingNotifications.h"
#include "support/ScriptedAdNetwork.h"
#include "support/ScriptedAnalytics.h"
#include "support/ScriptedAppOpenNetwork.h"
#include "support/ScriptedBootstrap.h"
#include "support/ScriptedRemoteConfig.h"

// Every service an engine takes, as fakes and recorders a test reads and drives: a fake wall
// clock, a log that keeps its lines, en-US numbers, seeded random numbers, scripted online
// services, granted permissions, recorded notifications, and sound and vibration that are only
// counted. The settings hold made-up ids of the right forms. The saved state is the caller's, so a
// second engine on the same store is a restart of the game.
class TestServices {
  public:
    static constexpr unsigned kSeed = 12345;

    TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    platform::Services Wire(platform::SavedStateStore& store);

    // Names of the messages published on the dispatcher from now on, in order, in messages.
    void RecordMessages(std::initializer_list<const char*> names);
    // Empties every recording, so a long run keeps only what came since.
    void ClearRecordings();

    platform::Settings settings;
    platform::CapturingLog log;
    platform::FakeClock clock;
    platform::LocaleCulture culture{"en-US"};
    platform::Dispatcher dispatcher;
    platform::MainThreadQueue mainThread;
    platform::SeededRandom random{kSeed};
    platform::SimulatedPermissions permissions{true};
    ScriptedAnalytics analytics;
    ScriptedBootstrap bootstrap;
    ScriptedRemoteConfig remoteConfig;
    ScriptedAdNetwork ads;
    ScriptedAppOpenNetwork appOpen;
    platform::AudioTally audio;
    platform::VibrationTally vibration;
    RecordingNotifications notifications;
    std::vector<std::string> messages;
};

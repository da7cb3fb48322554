#pragma once

namespace platform {

class SavedStateStore;
class Log;
class WallClock;
class Culture;
class Random;
class MessageDispatcher;
class Vibration;
class AudioOutput;
class Permissions;
class Settings;
class MainThreadQueue;
class Analytics;
class ServiceBootstrap;
class RemoteConfigService;
class AdMediationNetwork;
class AppOpenAdNetwork;
class Notifications;
class PlayerNotices;
class BetweenFrames;

// The outside services the game reaches through the engine. The engine does not own them: the
// backend (window, headless run or test world) builds them and outlives the engine.
struct Services {
    SavedStateStore* store = nullptr;
    Log* log = nullptr;
    WallClock* clock = nullptr;
    Culture* culture = nullptr;
    Random* random = nullptr;
    MessageDispatcher* dispatcher = nullptr;
    Vibration* vibration = nullptr;
    AudioOutput* audio = nullptr;
    Permissions* permissions = nullptr;
    const Settings* settings = nullptr;
    // Drained by the engine at the start of each frame.
    MainThreadQueue* mainThread = nullptr;
    Analytics* analytics = nullptr;
    ServiceBootstrap* bootstrap = nullptr;
    RemoteConfigService* remoteConfig = nullptr;
    AdMediationNetwork* adNetwork = nullptr;
    AppOpenAdNetwork* appOpenNetwork = nullptr;
    Notifications* notifications = nullptr;
    // What the main screen's notice card shows.
    PlayerNotices* notices = nullptr;
    // Run by the engine after each frame and at quit.
    BetweenFrames* betweenFrames = nullptr;
};

}  // namespace platform

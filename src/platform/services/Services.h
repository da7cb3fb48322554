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
};

}  // namespace platform

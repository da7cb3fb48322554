/*
 * Fills a settings object with ids, hands an engine pointers to this object's fakes, and clears or
 * adds to what they record. Each engine wired from one instance shares the same fakes, so what a
 * test sets on them reaches all of those engines.
 */
#include "support/TestServices.h"

TestServices::TestServices() {
    settings.Set("ads.appKey", "1a2b3c4d5");
    settings.Set("analytics.apiKey", std::string(39, 'k'));
    settings.Set("analytics.appId", "1:123456789012:android:0123456789abcdef012345");
    settings.Set("analytics.projectId", "skylift-abcdef");
}

// The result holds plain pointers into this object and to the store, so both must outlive any
// engine that uses it.
platform::Services TestServices::Wire(platform::SavedStateStore& store) {
    platform::Services s;
    s.store = &store;
    s.log = &log;
    s.clock = &clock;
    s.culture = &culture;
    s.random = &random;
    s.dispatcher = &dispatcher;
    s.vibration = &vibration;
    s.audio = &audio;
    s.permissions = &permissions;
    s.settings = &settings;
    s.mainThread = &mainThread;
    s.analytics = &analytics;
    s.bootstrap = &bootstrap;
    s.remoteConfig = &remoteConfig;
    s.adNetwork = &ads;
    s.appOpenNetwork = &appOpen;
    s.notifications = &notifications;
    return s;
}

// Leaves the dispatcher alone, so names passed to RecordMessages go on being recorded.
void TestServices::ClearRecordings() {
    log.Clear();
    analytics.events.clear();
    ads.calls.clear();
    appOpen.loadedUnits.clear();
    audio.Clear();
    vibration.Clear();
    messages.clear();
}

void TestServices::RecordMessages(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Captures the pointer, not the text, so the names must outlive the subscription, as
        // string literals do.
        dispatcher.Subscribe(name, [this, name] { messages.emplace_back(name); });
    }
}

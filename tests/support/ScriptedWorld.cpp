/*
 * Wires an engine to the world's own test services and drives it in frames of a quarter second.
 * The driver's callback carries frame time to the fake clock, and subscribed message names are
 * collected in order of arrival.
 */
#include "support/ScriptedWorld.h"

#include <cmath>

ScriptedWorld::ScriptedWorld()
    : engine(Wire()), driver(engine, 0.25f, [this](double seconds) { AdvanceClock(seconds); }) {
    // Set after the engine was built; it holds a pointer to these settings, so later reads through
    // it see the values.
    settings.Set("ads.appKey", "1a2b3c4d5");
    settings.Set("analytics.apiKey", std::string(39, 'k'));
    settings.Set("analytics.appId", "1:123456789012:android:0123456789abcdef012345");
    settings.Set("analytics.projectId", "skylift-abcdef");
}

platform::Services ScriptedWorld::Wire() {
    platform::Services s;
    s.store = &store;
    s.log = &log;
    s.clock = &clock;
    s.culture = &culture;
    s.dispatcher = &dispatcher;
    s.random = &random;
    s.permissions = &permissions;
    s.settings = &settings;
    s.mainThread = &mainThread;
    s.analytics = &analytics;
    s.bootstrap = &bootstrap;
    s.remoteConfig = &remoteConfig;
    s.adNetwork = &ads;
    s.appOpenNetwork = &appOpen;
    return s;
}

void ScriptedWorld::AdvanceClock(double seconds) {
    // The fake clock keeps whole seconds; frames are shorter.
    pendingSeconds_ += seconds;
    // The fraction is carried over: of four steps of 0.25 s, three advance the clock by 0 and the
    // fourth by 1.
    const double whole = std::floor(pendingSeconds_);
    pendingSeconds_ -= whole;
    clock.Advance(static_cast<std::int64_t>(whole));
}

void ScriptedWorld::RecordMessages(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // The handler keeps the bare pointer, so a name must outlive the subscription, as a string
        // literal does.
        dispatcher.Subscribe(name, [this, name] { messages.emplace_back(name); });
    }
}

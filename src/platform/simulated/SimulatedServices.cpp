/*
 * Builds the simulated services as members of one object and hands out plain pointers to them. The
 * ad networks get the same main-loop queue and the same ad screen; the dependency check and the
 * remote configuration share the background work.
 */
#include "platform/simulated/SimulatedServices.h"

#include "platform/engine/Engine.h"
#include "platform/services/FrameWork.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/ThreadWork.h"
#include "platform/simulated/SimulatedAdOverlay.h"

namespace platform {

namespace {

std::unique_ptr<NdjsonAnalytics> MakeAnalytics(const Settings& settings,
                                               const std::filesystem::path& dataDirectory,
                                               const WallClock& clock) {
    // Only the presence of the key matters here; its value is not passed on.
    if (!settings.Get("analytics.apiKey")) return nullptr;
    return std::make_unique<NdjsonAnalytics>(NdjsonAnalytics::FileIn(dataDirectory), clock);
}

std::unique_ptr<RemoteDocument> RemoteSource(const Settings& settings, BackgroundWork& work) {
    auto source = settings.Get("remoteConfig.source");
    // An empty source counts as none, so a blank setting turns the online values off.
    if (!source || source->empty()) return nullptr;
    return RemoteDocument::Named(*source, work);
}

// A page has no threads for the services: their work waits for a later frame there.
std::unique_ptr<BackgroundWork> MakeBackgroundWork(MainThreadQueue& mainThread) {
#ifdef __EMSCRIPTEN__
    return std::make_unique<FrameWork>(mainThread);
#else
    (void)mainThread;
    return std::make_unique<ThreadWork>();
#endif
}

}  // namespace

// Members are built in the order the header declares them, and later ones take references to
// earlier ones: the queue comes before the work, the work before the bootstrap and the remote
// configuration, the screen before both ad networks. A misspelt dependency status becomes
// UnavailableOther, not the default.
SimulatedServices::SimulatedServices(const Settings& settings,
                                     const std::filesystem::path& dataDirectory,
                                     const WallClock& clock, Random& random)
    : work_(MakeBackgroundWork(mainThread_)),
      analytics_(MakeAnalytics(settings, dataDirectory, clock)),
      bootstrap_(SimulatedServiceBootstrap::StatusFromName(
                     settings.GetOr("services.dependencyStatus", "Available")),
                 *work_),
      screen_(mainThread_),
      adNetwork_(SimulatedAdSettings::From(settings, "ads"), random, mainThread_, screen_),
      appOpenNetwork_(SimulatedAdSettings::From(settings, "appOpen"), random, mainThread_, screen_),
      permissions_(settings.GetBool("permissions.grant", true)),
      remoteConfig_(RemoteSource(settings, *work_), clock, *work_) {}

SimulatedServices::~SimulatedServices() {
    // Members go in reverse order, so without this reset the bootstrap and the remote
    // configuration would be gone before the work that may still use them.
    work_.reset();
}

// The pointers stay owned here, so `services` must not be used after this object is gone. The
// analytics pointer is null when analytics is off.
void SimulatedServices::Fill(Services& services) {
    services.mainThread = &mainThread_;
    services.analytics = analytics_.get();
    services.bootstrap = &bootstrap_;
    services.remoteConfig = &remoteConfig_;
    services.adNetwork = &adNetwork_;
    services.appOpenNetwork = &appOpenNetwork_;
    services.permissions = &permissions_;
}

void SimulatedServices::Attach(Engine& engine) {
    SimulatedAdOverlay::Attach(engine, screen_, adNetwork_, appOpenNetwork_);
}

}  // namespace platform

#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/BackgroundWork.h"
#include "platform/services/JsonRemoteConfig.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/NdjsonAnalytics.h"
#include "platform/simulated/SimulatedAdNetwork.h"
#include "platform/simulated/SimulatedAdScreen.h"
#include "platform/simulated/SimulatedAppOpenNetwork.h"
#include "platform/simulated/SimulatedPermissions.h"
#include "platform/simulated/SimulatedServiceBootstrap.h"

namespace platform {

class Engine;
class Random;
class Settings;
class WallClock;
struct Services;

// The online services of a run without the real ones, built from the settings:
//   analytics         events appended to analytics.ndjson in the data directory (off without
//                     "analytics.apiKey")
//   bootstrap         "services.dependencyStatus" (default "Available")
//   remote config     the JSON document named by "remoteConfig.source" (none: no online values):
//                     a file, or in a browser page an address of the page's own server
//   ads, app-open ads "ads.*" and "appOpen.*": fillRate, loadSeconds, showFailRate, adSeconds
//   permissions       "permissions.grant" (default true) answers every request
// Build it before the engine and let it outlive the engine.
class SimulatedServices {
  public:
    SimulatedServices(const Settings& settings, const std::filesystem::path& dataDirectory,
                      const WallClock& clock, Random& random);
    // Finishes the background work first, while what it reaches still exists.
    ~SimulatedServices();

    // Points the services' online fields, the main-loop queue and the permissions at these.
    void Fill(Services& services);
    // Puts the ad overlay in the engine's surviving objects; call before booting the first scene.
    void Attach(Engine& engine);

  private:
    MainThreadQueue mainThread_;
    std::unique_ptr<BackgroundWork> work_;
    std::unique_ptr<NdjsonAnalytics> analytics_;
    SimulatedServiceBootstrap bootstrap_;
    SimulatedAdScreen screen_;
    SimulatedAdNetwork adNetwork_;
    SimulatedAppOpenNetwork appOpenNetwork_;
    SimulatedPermissions permissions_;
    JsonRemoteConfig remoteConfig_;
};

}  // namespace platform

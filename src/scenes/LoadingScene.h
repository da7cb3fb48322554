#pragma once

namespace platform {
class Engine;
}  // namespace platform

// "Loading Scene": the first scene of the app. It carries the service objects that live for the
// whole run (ads, analytics and configuration, reminders) and hands over to "Gameplay".
void BuildLoadingScene(platform::Engine& engine);

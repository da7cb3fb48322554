#include "support/GameWorld.h"

#include <cmath>
#include <cstdint>

#include "ads/AdsManager.h"
#include "ads/IronSourceManager.h"
#include "lifting/PlayerController.h"
#include "scenes/GameScenes.h"
#include "scenes/GameplayScene.h"
#include "shell/GameManager.h"

GameWorld::GameWorld(platform::SavedStateStore& savedState)
    : GameWorld(savedState, SceneValues::Shipped()) {}

GameWorld::GameWorld(platform::SavedStateStore& savedState, const SceneValues& values)
    : store(savedState),
      engine(MakeServices()),
      driver(engine, kFrameSeconds, [this](double seconds) { AdvanceWallClock(seconds); }),
      values_(values),
      startLocal_(clock.LocalNow()),
      startUtc_(clock.UtcNow()) {
    RegisterGameScenes(engine);
    // The real scene under its own name, built with this world's values.
    engine.RegisterScene("Gameplay", [this](platform::Engine& e, platform::Scene&) {
        BuildGameplaySceneWith(e, values_);
    });
    engine.Boot("Gameplay");
}

GameWorld::~GameWorld() = default;

platform::Services GameWorld::MakeServices() {
    platform::Services services;
    services.store = &store;
    services.log = &log;
    services.clock = &clock;
    services.culture = &culture;
    services.random = &random;
    services.vibration = &vibration;
    services.audio = &audio;
    services.adNetwork = &ads;
    return services;
}

PlayerController& GameWorld::player() const {
    return *engine.Find("Player")->GetComponent<PlayerController>();
}

GameManager& GameWorld::gameManager() const {
    return *engine.Find("Game Manager")->GetComponent<GameManager>();
}

void GameWorld::TapWorld() {
    driver.Press(tapWorld());
    driver.RunFrames(1);
    driver.Release(tapWorld());
}

void GameWorld::AddAdService() {
    platform::GameObject& object = engine.CreateObject("Ads Manager");
    auto& manager = object.AddComponent<AdsManager>();
    manager.ironSourceManager = &object.AddComponent<IronSourceManager>();
}

void GameWorld::AdvanceWallClock(double seconds) {
    elapsed_ += seconds;
    const auto utc = startUtc_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                     std::chrono::duration<double>(elapsed_));
    clock.Set(platform::AddSeconds(startLocal_, static_cast<std::int64_t>(std::floor(elapsed_))),
              utc);
}

#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoadingScene.h"

void RegisterGameScenes(platform::Engine& engine) {
    engine.RegisterScene("Loading Scene", BuildLoadingScene);
    engine.RegisterScene("Gameplay", BuildGameplayScene);
}

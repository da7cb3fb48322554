#include "scenes/GameScenes.h"

#include <string>

#include "platform/core/Engine.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoadingScene.h"

void RegisterGameScenes(platform::Engine& engine) {
    engine.RegisterScene(std::string(kFirstScene), BuildLoadingScene);
    engine.RegisterScene("Gameplay", BuildGameplayScene);
}

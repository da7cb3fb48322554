/*
 * Ties each scene name to the function that builds the scene.
 */
#include "scenes/GameScenes.h"

#include <string>

#include "platform/engine/Engine.h"
#include "scenes/GameplayScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/SceneValues.h"

void RegisterGameScenes(platform::Engine& engine) {
    engine.RegisterScene(std::string(kFirstScene), BuildLoadingScene);
    engine.RegisterScene("Gameplay", BuildGameplayScene);
}

void RegisterGameScenes(platform::Engine& engine, const Catalogs& catalogs) {
    engine.RegisterScene(std::string(kFirstScene), BuildLoadingScene);
    // Holds a reference to the catalogs, not a copy, and reads through it whenever the scene is
    // built, hence the lifetime rule.
    engine.RegisterScene("Gameplay", [&catalogs](platform::Engine& e) {
        BuildGameplaySceneWith(e, SceneValues::Shipped(), catalogs);
    });
}

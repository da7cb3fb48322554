/*
 * The shorter overloads fill in the shipped values and catalogs and pass on to the longest, which
 * does the building. That one creates the game manager, camera, sky and player and joins them
 * through pointers. The main screen comes last, as it takes the player and game manager already
 * wired.
 */
#include "scenes/GameplayScene.h"

#include "lifting/PlayerController.h"
#include "platform/engine/Engine.h"
#include "platform/world/Camera.h"
#include "scenes/GameCatalogs.h"
#include "scenes/GameplayWorld.h"
#include "scenes/MainScreen.h"
#include "scenes/SceneValues.h"
#include "shell/GameManager.h"

void BuildGameplayScene(platform::Engine& engine) {
    BuildGameplaySceneWith(engine, SceneValues::Shipped());
}

void BuildGameplaySceneWith(platform::Engine& engine, const SceneValues& values) {
    BuildGameplaySceneWith(engine, values, GameCatalogs());
}

void BuildGameplaySceneWith(platform::Engine& engine, const SceneValues& values,
                            const Catalogs& catalogs) {
    auto& gameManager = engine.CreateObject("Game Manager").AddComponent<GameManager>();
    gameManager.cam = &BuildCamera(engine, values.camera);
    gameManager.minFov = values.camera.minFov;
    gameManager.maxFov = values.camera.maxFov;
    // Addresses inside the caller's catalogs, as is the player's upgrade data below.
    gameManager.weightData = &catalogs.weights;
    gameManager.fashionData = &catalogs.hats;
    gameManager.heightData = &catalogs.heights;

    platform::Material& sky = BuildSky(engine);
    PlayerController& player = BuildPlayer(engine, values.player);
    player.skyBox = &sky;
    player.upgradeData = &catalogs.upgrades;
    // Dereferences the camera pointer, so it must be set before this.
    player.highScoreBox = &BuildHighScoreMarker(engine, *gameManager.cam, values.camera);

    BuildMainScreen(engine, player, gameManager, values);
}

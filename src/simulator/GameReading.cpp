/*
 * Copies a player's progress out of the running game into plain values. The weight in hand comes
 * from the saved state as a name, the levels and amounts from the live controller, and the heights
 * from the game's own strength-to-height conversion. The controller's gameManager must be set
 * before the call, which ModelSession::See waits for.
 */
#include "simulator/GameReading.h"

#include <string>

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "shell/GameManager.h"

GameReading GameReading::Of(const PlayerController& player) {
    const GameManager& game = *player.gameManager;
    GameReading r;
    const std::string current =
        player.services().store->GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    const auto& weights = game.weightData->weight;
    // A saved name that matches no record leaves the position at 0.
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i].name == current) r.shop.weight = i;
    }
    r.shop.liftSpeedLevel = player.liftSpeedUpgradeLevel;
    r.shop.earningLevel = player.earningUpgradeLevel;
    r.shop.offlineIncomeLevel = player.offlineIncomeUpgradeLevel;
    r.shop.money = player.money;
    r.shop.strength = player.currentStrength;
    r.heightFt = game.CalculateHeight(player.currentStrength);
    r.highScoreFt = game.CalculateHeight(player.highScore);
    r.switchEnvMinHgt = player.switchEnvMinHgt;
    r.switchEnvMaxHgt = player.switchEnvMaxHgt;
    return r;
}

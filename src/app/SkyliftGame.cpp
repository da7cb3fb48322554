/*
 * Fills in a GameEntry for this game: how its scenes are registered, which one comes first, its
 * pictures, and the functions that report on a running engine. The reports find the player by its
 * scene object and read its fields, its game manager and the store directly, changing nothing of
 * the player's. Both Skylift overloads give the same reports and differ only in how the scenes are
 * registered.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/GameEntry.h"
#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "model/FormatHeight.h"
#include "model/SavedState.h"
#include "platform/engine/Engine.h"
#include "platform/services/Culture.h"
#include "platform/store/SavedStateStore.h"
#include "scenes/GamePictures.h"
#include "scenes/GameScenes.h"
#include "shell/GameManager.h"

namespace {

// The scene appears a frame before the player's first update, where it reads the saved state and
// finds its game manager: until then there is no player to report on.
const PlayerController* FindPlayer(platform::Engine& engine) {
    platform::GameObject* object = engine.Find("Player");
    // Either lookup may give null, and a null here means "no player yet" to both callers.
    auto* player = object ? object->GetComponent<PlayerController>() : nullptr;
    return player && player->gameManager ? player : nullptr;
}

std::optional<GameEntry::PlayerNumbers> NumbersOf(platform::Engine& engine) {
    const PlayerController* player = FindPlayer(engine);
    if (!player) return std::nullopt;
    return GameEntry::PlayerNumbers{player->currentStrength, player->money};
}

std::vector<std::string> GameSummary(platform::Engine& engine) {
    std::vector<std::string> lines{"scene: " + engine.activeSceneName()};
    const PlayerController* player = FindPlayer(engine);
    // Before the player has its game manager the summary is the scene line alone.
    if (!player) return lines;
    const GameManager& game = *player->gameManager;
    const platform::Culture& culture = *engine.services().culture;
    lines.push_back(fmt::format("strength: {}", player->currentStrength));
    lines.push_back(fmt::format("money: {}", player->money));
    lines.push_back("height: " +
                    FormatHeight(game.CalculateHeight(player->currentStrength), culture));
    // The high score is kept as a strength, like the current one, and goes through the same
    // conversion, so the two heights compare directly.
    lines.push_back("high score: " +
                    FormatHeight(game.CalculateHeight(player->highScore), culture));
    // With no store the weight, hat and owned hats lines are left out; the rest come from the
    // player and its game manager.
    if (auto* store = engine.services().store) {
        lines.push_back("weight: " + store->GetString(Consts::PlayerPrefsKey::CurrentWeight));
        lines.push_back("hat: " + store->GetString(Consts::PlayerPrefsKey::CurrentFashion));
        lines.push_back(
            "owned hats: " +
            fmt::format("{}", fmt::join(SplitList(store->GetString(
                                            Consts::PlayerPrefsKey::UnlockedFashionProgress)),
                                        ", ")));
    }
    lines.push_back("owned weights: " +
                    fmt::format("{}", fmt::join(SplitList(game.unlockedWeightProgress), ", ")));
    lines.push_back(fmt::format("levels: lift speed {}, earning {}, offline income {}",
                                player->liftSpeedUpgradeLevel, player->earningUpgradeLevel,
                                player->offlineIncomeUpgradeLevel));
    // Boosts are summed up against the engine's clock, not the wall clock.
    lines.push_back("boosts: " + player->boostRuns().Summary(engine.clock().time()));
    return lines;
}

}  // namespace

GameEntry GameEntry::Skylift() {
    return {[](platform::Engine& engine) { RegisterGameScenes(engine); },
            std::string(kFirstScene),
            &GamePictures(),
            GameSummary,
            GameManager::StampQuitedAt,
            NumbersOf};
}

// The lambda holds a reference to the catalogs, so they must outlive the entry and every engine it
// registers scenes on.
GameEntry GameEntry::Skylift(const Catalogs& catalogs) {
    return {[&catalogs](platform::Engine& engine) { RegisterGameScenes(engine, catalogs); },
            std::string(kFirstScene),
            &GamePictures(),
            GameSummary,
            GameManager::StampQuitedAt,
            NumbersOf};
}

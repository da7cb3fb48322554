#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "platform/core/Vector.h"
#include "simulator/GameReading.h"
#include "simulator/ModelPlayer.h"
#include "simulator/PlayerProfile.h"

class GameManager;
class OfflineIncomePanel;
class PlayerController;

namespace platform {
class GameObject;
class HeadlessDriver;
class Scene;
}  // namespace platform

// One session of a model player on a freshly started app, played through the driver as a
// finger would: it taps the character at its profile's rate, presses the ladder's and the
// upgrade screen's buttons to buy what its model picks (selling first when the sale pays for
// it), takes offers of a rewarded ad (boosts, a boosted sale, a weight, a doubled offline
// credit) at its profile's rate and lets the ads play out, and at
// the end sells what is left and quits.
class ModelSession {
  public:
    // Sees each whole second of the session once the gameplay scene is up.
    using Observer = std::function<void(double sessionSeconds, const GameReading& reading)>;

    ModelSession(platform::HeadlessDriver& driver, const ModelPlayer& model,
                 const PlayerProfile& profile, std::mt19937& random);

    // Plays the session's seconds, then sells and quits.
    void Play(double seconds, const Observer& observe);
    // Sales made so far, boosted ones included.
    [[nodiscard]] int sales() const { return sales_; }
    // Unsold strength when the gameplay scene first showed (the offline credit is in it), and
    // when the session ended.
    [[nodiscard]] float startStrength() const { return startStrength_.value_or(0.0f); }
    [[nodiscard]] float endStrength() const { return endStrength_; }

  private:
    // A button to press, looked up when its turn comes; none skips the step.
    using Step = std::function<platform::GameObject*()>;

    // The objects the player looks at, found again when the scene changes; false while the
    // gameplay scene is not up.
    bool See();
    [[nodiscard]] bool AdShowing() const;
    void Frame();
    // Whether the player looks at the shop this frame to plan what to do next.
    [[nodiscard]] bool Decides() const;
    // Presses the plan's next step, plans afresh (from the reading, there whenever it decides) or
    // taps the character.
    void Act(const std::optional<GameReading>& reading);
    // Plans a purchase or an ad offer; false when there is nothing to do.
    bool Plan(const GameReading& reading);
    void PlanPurchase(const ModelPlayer::Choice& choice, const GameReading& reading);
    // Whether the player takes an offer of a rewarded ad, rolled once per offer.
    bool TakesAd();
    // A press on the button's middle, released next frame; false when something covers it.
    bool Press(platform::GameObject& button);
    void PressPoint(platform::Vec2 point);
    // Lets go of the point pressed last, if any.
    void ReleaseHeld();
    void SellAndQuit();

    // The buttons of the open scene a step may press, the upgrade screen's looked up as it opens.
    [[nodiscard]] platform::GameObject* NextWeightButton(std::size_t child) const;
    [[nodiscard]] platform::GameObject* UpgradeBuyButton(int row) const;
    [[nodiscard]] platform::GameObject* UpgradeScreenClose() const;

    platform::HeadlessDriver& driver_;
    const ModelPlayer& model_;
    const PlayerProfile& profile_;
    std::mt19937& random_;
    const platform::Scene* scene_ = nullptr;
    PlayerController* player_ = nullptr;
    GameManager* game_ = nullptr;
    platform::GameObject* adPanel_ = nullptr;
    platform::GameObject* sell_ = nullptr;
    platform::GameObject* boostedSell_ = nullptr;
    platform::GameObject* upgradeButton_ = nullptr;
    OfflineIncomePanel* awayCard_ = nullptr;
    // The boost buttons and the boost offer cards' "Watch ad", each with whether the player
    // has rolled for its showing.
    std::vector<std::pair<platform::GameObject*, bool>> boostOffers_;
    bool awayOfferSeen_ = false;
    std::deque<Step> plan_;
    std::optional<platform::Vec2> release_;
    double seconds_ = 0.0;
    double nextTap_ = 0.0;
    double nextStep_ = 0.0;
    double nextDecision_ = 0.0;
    bool sellOfferSeen_ = false;
    std::optional<std::size_t> weightOfferSeen_;
    int sales_ = 0;
    std::optional<float> startStrength_;
    float endStrength_ = 0.0f;
};

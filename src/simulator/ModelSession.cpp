/*
 * Plays a session frame by frame, looking at the scene's objects and pressing screen points
 * through the driver. In each pass of Play a held press is released, or else See refreshes the
 * objects and Act makes at most one press: the next step of plan_, or a tap on the character. Plan
 * fills plan_ with steps that find their button when their turn comes. All the timers compare with
 * seconds_, which Frame advances. Play ends by quitting the app, so a session object serves for
 * one Play.
 */
#include "simulator/ModelSession.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "lifting/OfflineIncomePanel.h"
#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/ScreenRect.h"
#include "scenes/GameplayScene.h"
#include "shell/GameManager.h"

namespace {

using platform::GameObject;

// A person looks at the shop about once a second and needs a moment between two presses.
constexpr double kDecisionSeconds = 1.0;
constexpr double kPressGap = 0.25;

// The object itself counts as within, and a null object, as from a hit on nothing, does not.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    for (; object; object = object->parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

// Weight never comes here, since PlanPurchase returns before it asks for a row; the default stands
// for the offline income.
int UpgradeRow(Purchase item) {
    switch (item) {
        case Purchase::LiftSpeed:
            return 0;
        case Purchase::Earning:
            return 1;
        default:
            return 2;
    }
}

}  // namespace

ModelSession::ModelSession(platform::HeadlessDriver& driver, const ModelPlayer& model,
                           const PlayerProfile& profile, std::mt19937& random)
    : driver_(driver), model_(model), profile_(profile), random_(random) {}

// The pointers are kept until the active scene changes. While no player has been found the search
// is repeated at each call, so a scene still being set up is picked up later.
bool ModelSession::See() {
    platform::Engine& engine = driver_.engine();
    // The loading scene has no player; the gameplay scene may take its place at its address.
    if (engine.activeScene() != scene_ || !player_) {
        scene_ = engine.activeScene();
        adPanel_ = engine.persistentScene().Find("Ad Panel");
        GameObject* player = scene_ ? scene_->Find("Player") : nullptr;
        player_ = player ? player->GetComponent<PlayerController>() : nullptr;
        sell_ = scene_ ? scene_->Find("Sell") : nullptr;
        upgradeButton_ = scene_ ? scene_->Find("Upgrade Button") : nullptr;
        GameObject* card = scene_ ? scene_->Find(OfflineIncomePanel::kObjectName) : nullptr;
        awayCard_ = card ? card->GetComponent<OfflineIncomePanel>() : nullptr;
        // The old entries point into the scene before, so they go before the new ones are
        // gathered, and their seen marks go with them.
        boostOffers_.clear();
        // The search stops at the first number not found, so the option objects have to be
        // numbered from 1 without a gap.
        for (int i = 1; GameObject* holder =
                            scene_ ? scene_->Find(fmt::format("Boost Option {}", i)) : nullptr;
             ++i) {
            if (holder->childCount() > 0) boostOffers_.emplace_back(&holder->child(0), false);
        }
        for (std::string_view boost : {Consts::BoostName::TwoHand, Consts::BoostName::X1AutoClick,
                                       Consts::BoostName::X5AutoClick}) {
            GameObject* offer = scene_ ? scene_->Find(std::string(boost) + " Offer") : nullptr;
            if (GameObject* watch = offer ? offer->FindDescendant("Watch Ad") : nullptr) {
                boostOffers_.emplace_back(watch, false);
            }
        }
    }
    // The player finds its game manager at its first frame.
    if (!player_ || !player_->gameManager || !sell_) return false;
    // The button lookups use game_ without a null check, so they must run after See has returned
    // true.
    game_ = player_->gameManager;
    boostedSell_ = player_->sellingBoost;
    return true;
}

bool ModelSession::AdShowing() const {
    return adPanel_ && adPanel_->activeInHierarchy();
}

// The next weight's cell of the ladder: child 1 buys it with money, child 4 for an ad.
GameObject* ModelSession::NextWeightButton(std::size_t child) const {
    GameObject* cell = game_->parent ? game_->parent->FindDescendant("Next Weight") : nullptr;
    // A cell already marked for destruction counts as gone, so no press lands on a weight that is
    // being replaced.
    if (!cell || cell->destroyPending() || cell->childCount() <= child) return nullptr;
    GameObject& button = cell->child(child);
    return button.activeInHierarchy() ? &button : nullptr;
}

// Row `index` of the open upgrade screen: child 5 is its purchase area, whose child 0 buys.
GameObject* ModelSession::UpgradeBuyButton(int index) const {
    GameObject* rows =
        game_->upgradeScreen ? game_->upgradeScreen->FindDescendant("Upgrade") : nullptr;
    if (!rows || rows->childCount() <= static_cast<std::size_t>(index)) return nullptr;
    GameObject& row = rows->child(static_cast<std::size_t>(index));
    // The counts are checked from the outside in, so a row that is not filled yet yields no
    // button.
    if (row.childCount() <= 5 || row.child(5).childCount() == 0) return nullptr;
    GameObject& buy = row.child(5).child(0);
    return buy.activeInHierarchy() ? &buy : nullptr;
}

GameObject* ModelSession::UpgradeScreenClose() const {
    if (!game_->upgradeScreen || !game_->upgradeScreen->activeInHierarchy()) return nullptr;
    return game_->upgradeScreen->FindDescendant("Close");
}

// Loading and ad frames pass through here too, so their time counts towards the session.
void ModelSession::Frame() {
    driver_.RunFrames(1);
    seconds_ += driver_.frameSeconds();
}

void ModelSession::PressPoint(platform::Vec2 point) {
    driver_.Press(point);
    release_ = point;
}

void ModelSession::ReleaseHeld() {
    if (!release_) return;
    driver_.Release(*release_);
    release_.reset();
}

bool ModelSession::Press(GameObject& button) {
    const platform::Vec2 point = platform::ScreenRect::Of(button).Centre();
    // The topmost object at the button's middle may be a child, such as its label, and still
    // counts. When something else is on top, no press is made.
    if (!IsWithin(driver_.engine().pointerRouter().HitTest(point), button)) return false;
    PressPoint(point);
    return true;
}

bool ModelSession::TakesAd() {
    // The draw is from 0 up to but not including 1, so a rate of 0 never takes an ad and a rate of
    // 1 always does. The generator is shared with the caller, so one draw more or less changes all
    // that follow.
    return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < profile_.adTakeRate;
}

void ModelSession::PlanPurchase(const ModelPlayer::Choice& choice, const GameReading& reading) {
    // Decide has checked that money and strength together cover the price. With 30 in money, 80 in
    // strength and a price of 100, the sale comes first and brings the money to 110.
    if (reading.shop.money < choice.price) plan_.push_back([this] { return sell_; });
    if (choice.item == Purchase::Weight) {
        plan_.push_back([this] { return NextWeightButton(1); });
        return;
    }
    // An upgrade takes three presses: open the screen, buy in the row, close the screen.
    const int row = UpgradeRow(choice.item);
    plan_.push_back([this] { return upgradeButton_; });
    plan_.push_back([this, row] { return UpgradeBuyButton(row); });
    plan_.push_back([this] { return UpgradeScreenClose(); });
}

// The order of the checks is their priority, and the first that finds something to do returns.
// What comes after it waits for a later look, so ad offers go before purchases.
bool ModelSession::Plan(const GameReading& reading) {
    // A screen left open by a purchase that fell through is closed first.
    if (UpgradeScreenClose()) {
        plan_.push_back([this] { return UpgradeScreenClose(); });
        return true;
    }
    // The card of the time away covers the character: the credit is doubled for an ad when the
    // player takes the offer, then the card is collected.
    if (awayCard_ && awayCard_->gameObject().activeInHierarchy()) {
        GameObject* twice = awayCard_->doubleButton;
        // The offer is marked as seen before the roll. A refusal therefore goes straight on to
        // Close, and after an accepted ad the next look finds the mark set and collects the card.
        if (!awayOfferSeen_ && twice && twice->activeInHierarchy()) {
            awayOfferSeen_ = true;
            if (TakesAd()) {
                plan_.push_back([twice] { return twice; });
                return true;
            }
        }
        plan_.push_back([this] { return awayCard_->gameObject().FindDescendant("Close"); });
        return true;
    }
    // Each offer is rolled for once, when it shows.
    for (auto& [button, seen] : boostOffers_) {
        // The mark is cleared once the button hides, so its next showing gets a new roll.
        const bool showing = button->activeInHierarchy();
        if (showing && !seen) {
            seen = true;
            if (TakesAd()) {
                plan_.push_back([boost = button] { return boost; });
                return true;
            }
        }
        if (!showing) seen = false;
    }
    // The boosted sale is rolled for when there is strength to sell. Its mark is cleared when the
    // button hides, not when the strength runs out, so one showing is not rolled for twice.
    const bool sellOffer = boostedSell_->activeInHierarchy() && reading.shop.strength > 0.0f;
    if (sellOffer && !sellOfferSeen_) {
        sellOfferSeen_ = true;
        if (TakesAd()) {
            plan_.push_back([this] { return boostedSell_; });
            return true;
        }
    }
    if (!boostedSell_->activeInHierarchy()) sellOfferSeen_ = false;

    // The roll is made once per weight in hand. The empty optional differs from position 0, so the
    // offer made with the first weight is rolled for as well.
    if (NextWeightButton(4) && weightOfferSeen_ != reading.shop.weight) {
        weightOfferSeen_ = reading.shop.weight;
        if (TakesAd()) {
            plan_.push_back([this] { return NextWeightButton(4); });
            return true;
        }
    }

    const std::optional<ModelPlayer::Choice> choice = model_.Decide(reading.shop);
    if (!choice) return false;
    PlanPurchase(*choice, reading);
    return true;
}

// Play asks this to know whether to take a reading, and Act asks it again before using one.
// Neither plan_ nor seconds_ may change between the two calls, or Act would read an empty
// optional.
bool ModelSession::Decides() const {
    return plan_.empty() && seconds_ >= nextDecision_;
}

void ModelSession::Act(const std::optional<GameReading>& reading) {
    if (!plan_.empty()) {
        // While a plan waits for its next step the character is not tapped.
        if (seconds_ < nextStep_) return;
        GameObject* button = plan_.front()();
        // A step whose button is gone or covered is dropped; the next look at the shop plans
        // afresh.
        if (!button || !Press(*button)) {
            plan_.clear();
            return;
        }
        if (button == sell_ || button == boostedSell_) ++sales_;
        plan_.pop_front();
        nextStep_ = seconds_ + kPressGap;
        return;
    }
    if (Decides()) {
        // The next look is set before planning, so looks stay at least a second apart even when
        // nothing is planned.
        nextDecision_ = seconds_ + kDecisionSeconds;
        // A new plan's first step is pressed in a later pass, so this frame goes by without a
        // press.
        if (Plan(*reading)) return;
    }
    if (profile_.tapsPerSecond > 0.0 && seconds_ >= nextTap_) {
        // The next tap is counted from when this one was due, not from now, so rounding to frames
        // does not slow the rate. At 8 taps a second and 30 frames a second, the tap due at 0.125
        // s falls on the frame at 0.133 s, and the next is still due at 0.25 s.
        nextTap_ += 1.0 / profile_.tapsPerSecond;
        PressPoint(kCharacterTapPoint);
    }
}

void ModelSession::Play(double seconds, const Observer& observe) {
    double nextObservation = 0.0;
    while (seconds_ < seconds) {
        // The release takes a pass of its own, so a tap needs at least two frames: 30 frames a
        // second allow at most 15 taps.
        if (release_) {
            ReleaseHeld();
        } else if (See() && !AdShowing()) {
            // While an ad covers the game the player waits for it to end. The progress is read
            // only when it is looked at: at the first sight, to decide, and each whole second.
            std::optional<GameReading> reading;
            if (!startStrength_ || Decides() || seconds_ >= nextObservation) {
                reading = GameReading::Of(*player_);
            }
            // This is taken before Act, so no sale of the session has lowered it yet.
            if (!startStrength_) startStrength_ = reading->shop.strength;
            Act(reading);
            if (seconds_ >= nextObservation) {
                observe(seconds_, *reading);
                nextObservation += 1.0;
            }
        }
        // Taps missed during an ad or a purchase are dropped, not made up. Without this, a 30 s ad
        // at ten taps a second would leave 300 taps due at once.
        if (nextTap_ < seconds_) nextTap_ = seconds_;
        Frame();
    }
    SellAndQuit();
}

void ModelSession::SellAndQuit() {
    // A press may still be held from the last pass; it has to be let go before the Sell button
    // gets its own.
    if (release_) {
        ReleaseHeld();
        Frame();
    }
    // If an ad or another object covers the button, the sale is left out and the strength stays
    // unsold, to be reported by endStrength.
    if (See() && !AdShowing() && player_->currentStrength > 0.0f && Press(*sell_)) {
        ++sales_;
        Frame();
        ReleaseHeld();
        Frame();
    }
    // The strength is read before Quit ends the app the player belongs to. If the gameplay scene
    // never came up, it stays 0.
    if (player_) endStrength_ = player_->currentStrength;
    driver_.Quit();
}

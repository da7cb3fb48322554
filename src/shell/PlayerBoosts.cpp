// The timed boosts on the player: switching one on, its countdown item in the boosts'
// container, and the routines that switch it off again when its time is up.
#include <charconv>
#include <string>

#include "lifting/PlayerController.h"
#include "model/Consts.h"
#include "platform/core/FloatChars.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/services/Culture.h"
#include "platform/services/Services.h"
#include "platform/store/SavedStateStore.h"
#include "platform/ui/Text.h"
#include "shell/GameManager.h"

namespace {

using Name = Consts::BoostName;

constexpr float kCountDownStep = 1.0f;

// The countdown item: child 0 holds the time text somewhere below it, child 1 is the name.
platform::Text* TimeText(const platform::GameObject& item) {
    return item.child(0).GetComponentInChildren<platform::Text>(true);
}
platform::Text* NameText(const platform::GameObject& item) {
    return item.child(1).GetComponent<platform::Text>();
}

// The float's own shortest digits ("4.3", not the 4.300000190734863 of its double), so the
// countdown of a fractional duration reads as the player set it.
double ShortestValue(float value) {
    char buffer[32];
    const auto written = platform::ShortestScientificChars(buffer, buffer + sizeof buffer, value);
    double shortest = 0.0;
    platform::ParseDoubleChars(buffer, written.ptr, shortest);
    return shortest;
}

// Destroying is deferred to the end of the frame: a child already on its way out is passed over.
platform::GameObject* FirstLiveChild(const platform::GameObject& parent) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
        if (!parent.child(i).destroyPending()) return &parent.child(i);
    }
    return nullptr;
}

}  // namespace

void PlayerController::Boost(int type, platform::GameObject* mainBtnObj, float duration) {
    platform::GameObject* popup = nullptr;
    bool* flag = nullptr;
    std::string_view name;
    platform::RoutineHandle* effect = nullptr;
    platform::Routine (PlayerController::*routine)(float) = nullptr;
    switch (type) {
        case Consts::BoostKey::X5AutoClick:
            popup = gameManager->x5AutoClickPopup;
            flag = &x5AutoClick;
            name = Name::X5AutoClick;
            effect = &_x5AutoClickEffectCoroutine;
            routine = &PlayerController::X5AutoClickEffect;
            break;
        case Consts::BoostKey::X1AutoClick:
            popup = gameManager->x1AutoClickPopup;
            flag = &x1AutoClick;
            name = Name::X1AutoClick;
            effect = &_x1AutoClickEffectCoroutine;
            routine = &PlayerController::X1AutoClickEffect;
            break;
        case Consts::BoostKey::TwoHand:
            popup = gameManager->doubleHandPopup;
            flag = &twoHand;
            name = Name::TwoHand;
            effect = &_doubleHandEffectCoroutine;
            routine = &PlayerController::DoubleHandEffect;
            break;
        default:
            return;
    }

    popup->SetActive(false);
    if (mainBtnObj) mainBtnObj->SetActive(false);
    *flag = true;
    // The auto clicks lift at once; the lift already sees the boost.
    if (type != Consts::BoostKey::TwoHand) {
        canAction = true;
        Click();
    }
    // Taken again while in force: it starts over at the full new duration, with one item.
    if (*effect) {
        ResetBoost(name);
        StopCoroutine(*effect);
    }
    platform::GameObject& item = engine().Instantiate(boostCountDownPref, *boostCountDownObj);
    StartCoroutine(CountDownBoost(item, duration, std::string(name)));
    *effect = StartCoroutine((this->*routine)(duration));
    boostRuns_.Begin(name, engine().clock().time());
}

void PlayerController::ResetBoost(std::string_view boostName) {
    for (std::size_t i = 0; i < boostCountDownObj->childCount(); ++i) {
        platform::GameObject& item = boostCountDownObj->child(i);
        if (NameText(item)->text == boostName) engine().Destroy(item);
    }
}

platform::Routine PlayerController::CountDownBoost(platform::GameObject& boostCountDownItem,
                                                   float duration, std::string boostName) {
    // The item may be removed while this waits: it is looked up again after every wait.
    platform::Engine& engine = boostCountDownItem.engine();
    const platform::ObjectRef itemRef = boostCountDownItem.ref();
    NameText(boostCountDownItem)->text = boostName;
    float remaining = duration;
    while (remaining > 0.0f) {
        co_await platform::WaitForSeconds(kCountDownStep);
        platform::GameObject* item = engine.Resolve(itemRef);
        if (!item) co_return;
        remaining -= kCountDownStep;
        TimeText(*item)->text = engine.services().culture->FormatGeneral(ShortestValue(remaining));
    }
    if (platform::GameObject* item = engine.Resolve(itemRef)) engine.Destroy(*item);
}

platform::Routine PlayerController::DoubleHandEffect(float duration) {
    platform::GameObject& hand = weightL->gameObject();
    if (platform::GameObject* model = FirstLiveChild(hand)) engine().Destroy(*model);
    const std::string equipped =
        services().store->GetString(Consts::PlayerPrefsKey::CurrentWeight, "");
    for (const WeightData& weight : gameManager->weightData->weight) {
        if (weight.name == equipped) {
            engine().Instantiate(weight.weightLPrefab, hand, weight.name);
            break;
        }
    }
    co_await platform::WaitForSeconds(duration);
    if (platform::GameObject* model = FirstLiveChild(hand)) engine().Destroy(*model);
    twoHand = false;
    boostRuns_.End(Name::TwoHand, engine().clock().time());
}

platform::Routine PlayerController::X1AutoClickEffect(float duration) {
    co_await platform::WaitForSeconds(duration);
    x1AutoClick = false;
    boostRuns_.End(Name::X1AutoClick, engine().clock().time());
}

platform::Routine PlayerController::X5AutoClickEffect(float duration) {
    co_await platform::WaitForSeconds(duration);
    x5AutoClick = false;
    boostRuns_.End(Name::X5AutoClick, engine().clock().time());
}

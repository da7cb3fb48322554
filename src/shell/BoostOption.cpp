#include "shell/BoostOption.h"

#include "lifting/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "shell/BoostAd.h"

void BoostOption::Start() {
    playerControllerScript = engine().Find("Player")->GetComponent<PlayerController>();
    mainObj = &gameObject().child(0);
    StartCoroutine(Show(firstDelay));
}

platform::Routine BoostOption::Show(float delay) {
    co_await platform::WaitForSeconds(delay);
    mainObj->SetActive(true);
}

void BoostOption::Click(int type) {
    mainObj->SetActive(false);
    StartCoroutine(Show(otherDelay));
    _boostType = type;
    BoostAd::Request(type, *this, &BoostOption::ClickCallBack);
}

// A reward that comes after the button is back hides it again, and with no show pending it
// stays hidden.
void BoostOption::ClickCallBack(bool success) {
    if (success) playerControllerScript->Boost(_boostType, mainObj, duration);
}

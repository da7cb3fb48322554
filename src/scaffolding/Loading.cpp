#include "scaffolding/Loading.h"

#include "platform/engine/Engine.h"

void Loading::Start() {
    StartCoroutine(LoadGameplay());
}

platform::Routine Loading::LoadGameplay() {
    // On the game clock: an app-open ad over the loading scene holds the wait.
    co_await platform::WaitForSeconds(3.0f);
    engine().LoadScene("Gameplay");
}

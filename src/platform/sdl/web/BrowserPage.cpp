/*
 * Hands the engine's frames to the browser and turns page events into focus, pause and quit. Page
 * scripts come in through two exported C functions, which find the page through a pointer the
 * constructor sets, so calls before that do nothing. Each frame steps the window first and then
 * publishes its state to window.skylift. Once the page is left, frames and events are both
 * ignored.
 */
#include "platform/sdl/web/BrowserPage.h"

#include <emscripten.h>

#include <string>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/sdl/SdlWindowApp.h"

namespace {

platform::BrowserPage* thePage = nullptr;

// clang-format off
EM_JS(void, PublishState, (const char* scene, double strength, double money, double frame,
                          double width, double height), {
    window.skylift = {scene: UTF8ToString(scene), strength: strength, money: money, frame: frame,
                      screen: {width: width, height: height}};
});
// clang-format on

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void skylift_page_shown(int visible) {
    if (thePage) thePage->Show(visible != 0);
}

EMSCRIPTEN_KEEPALIVE void skylift_page_left() {
    if (thePage) thePage->Leave();
}

}  // extern "C"

namespace platform {

BrowserPage::BrowserPage(SdlWindowApp& window, Engine& engine, Hooks hooks)
    : window_(window), engine_(engine), hooks_(std::move(hooks)) {
    thePage = this;
}

void BrowserPage::Run() {
    // The browser's own frame rate (requestAnimationFrame); main returns to the browser.
    emscripten_set_main_loop_arg(&BrowserPage::Frame, this, 0, 0);
}

// The main loop takes a plain function, so Run passes the page as its argument.
void BrowserPage::Frame(void* page) {
    auto& self = *static_cast<BrowserPage*>(page);
    if (self.left_) return;
    self.window_.Step(self.engine_);
    self.Publish();
}

void BrowserPage::Publish() {
    // Without a numbers hook, zeros are published.
    const Numbers numbers = hooks_.numbers ? hooks_.numbers(engine_) : Numbers{};
    const std::string scene = engine_.activeSceneName();
    const Vec2 screen = engine_.screen().size();
    PublishState(scene.c_str(), numbers.strength, numbers.money,
                 static_cast<double>(engine_.frameCount()), screen.x, screen.y);
}

void BrowserPage::Show(bool visible) {
    // Repeated reports of one state are dropped, so the hidden hook runs once for each hiding.
    if (left_ || visible == visible_) return;
    visible_ = visible;
    if (visible) {
        engine_.SetPause(false);
        engine_.SetFocus(true);
        return;
    }
    engine_.SetFocus(false);
    engine_.SetPause(true);
    if (hooks_.hidden) hooks_.hidden();
}

void BrowserPage::Leave() {
    // left_ is set before Quit, so a second call returns at once.
    if (left_) return;
    left_ = true;
    engine_.Quit();
    emscripten_cancel_main_loop();
}

}  // namespace platform

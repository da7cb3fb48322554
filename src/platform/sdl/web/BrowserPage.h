#pragma once

#include <functional>

namespace platform {

class Engine;
class SdlWindowApp;

// The game in a browser page: the browser's frame callback steps the window; the page hidden
// is the app losing focus and pausing, shown again the reverse, and leaving the page its quit,
// as a phone's app lives. Each frame the page's scripts find the game's state in
// window.skylift = {scene, strength, money, frame, screen: {width, height}}, the screen in
// interface pixels. One page per program.
class BrowserPage {
  public:
    struct Numbers {
        double strength = 0.0;
        double money = 0.0;
    };
    struct Hooks {
        // The player's numbers for window.skylift.
        std::function<Numbers(Engine&)> numbers;
        // After the game has paused for a hidden page: the page may not come back.
        std::function<void()> hidden;
    };

    BrowserPage(SdlWindowApp& window, Engine& engine, Hooks hooks);
    BrowserPage(const BrowserPage&) = delete;
    BrowserPage& operator=(const BrowserPage&) = delete;

    // Hands the frames to the browser and returns; the page, the window and the engine must
    // live on for the page's life.
    void Run();
    // From the page's scripts.
    void Show(bool visible);
    void Leave();

  private:
    static void Frame(void* page);
    void Publish();

    SdlWindowApp& window_;
    Engine& engine_;
    Hooks hooks_;
    bool visible_ = true;
    bool left_ = false;
};

}  // namespace platform

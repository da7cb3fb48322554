#pragma once

#include "platform/core/Component.h"

namespace platform {

class GameObject;
class SimulatedAdNetwork;
class SimulatedAdScreen;
class SimulatedAppOpenNetwork;
class Text;

// Draws the simulated ads over everything on a top canvas: the full-screen ad panel with its
// countdown and Skip button (Close once the countdown is over), and the banner strip at the
// bottom while one is loaded and no full-screen ad covers the screen.
// It also runs the simulated networks' timers on real time, which the ads keep while the game
// clock stands still behind them.
class SimulatedAdOverlay : public Component {
  public:
    SimulatedAdOverlay(SimulatedAdScreen& screen, SimulatedAdNetwork& network,
                       SimulatedAppOpenNetwork& appOpen)
        : screen_(screen), network_(network), appOpen_(appOpen) {}

    // A persistent object carrying the overlay; the screen's focus changes go to the engine.
    static SimulatedAdOverlay& Attach(Engine& engine, SimulatedAdScreen& screen,
                                      SimulatedAdNetwork& network,
                                      SimulatedAppOpenNetwork& appOpen);

    void Awake() override;
    void Update() override;

    [[nodiscard]] GameObject* panel() const { return panel_; }
    [[nodiscard]] GameObject* banner() const { return banner_; }

  private:
    GameObject& AddButton(GameObject& parent, const char* name, const char* label, float x);

    SimulatedAdScreen& screen_;
    SimulatedAdNetwork& network_;
    SimulatedAppOpenNetwork& appOpen_;
    GameObject* panel_ = nullptr;
    GameObject* banner_ = nullptr;
    GameObject* close_ = nullptr;
    GameObject* skip_ = nullptr;
    GameObject* timer_ = nullptr;
    Text* title_ = nullptr;
    Text* countdown_ = nullptr;
};

}  // namespace platform

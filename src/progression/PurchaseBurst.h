#pragma once

#include "lifting/Pool.h"
#include "platform/core/Vector.h"

// The celebration of something bought or unlocked: sparks in the item's colour fly out from the
// element it was bought with (or now shows in), slowing, shrinking and fading, and are gone
// after `duration` seconds of the game clock. The sparks are the pool's objects, spread round
// the centre in the order made; a burst only moves and tints them, so none of its frames
// allocates. A new burst takes the sparks over from one still flying.
class PurchaseBurst : public Pool<PurchaseBurst> {
  public:
    float duration = 0.6f;
    float reach = 90.0f;  // interface pixels the farthest sparks fly

    void Update() override;

    // Bursts over the middle of the element's rectangle on the screen.
    void Play(const platform::GameObject& near, platform::Color colour);
    // Plays on the current engine's burst; a scene without one celebrates nothing.
    static void Celebrate(const platform::GameObject& near, platform::Color colour) {
        if (PurchaseBurst* burst = SharedInstance()) burst->Play(near, colour);
    }
    [[nodiscard]] bool playing() const { return elapsed_ < duration; }

  private:
    friend class Pool<PurchaseBurst>;
    void Prepare(platform::GameObject& spark);
    // Every spark where it is at this share of the burst.
    void Place(float progress);

    platform::Vec2 centre_;  // in the burst's own rectangle, from its bottom-left corner
    platform::Vec2 sparkSize_;
    platform::Color colour_;
    float elapsed_ = duration;
};

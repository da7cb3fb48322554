/*
 * Repeats a rise, a fall and a rest, together 0.35 + 0.35 + 0.3 = 1 second by default.
 */
#include "app/DemoBouncer.h"

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

platform::Routine DemoBouncer::Hop() {
    // Read once, so later hops cannot drift off the first height.
    const float ground = transform().localPosition().y;
    platform::Tweener& tweener = engine().tweener();
    for (;;) {
        tweener.MoveY(transform(), ground + height, hopSeconds).SetEase(platform::Ease::OutQuad);
        co_await platform::WaitForSeconds(hopSeconds);
        tweener.MoveY(transform(), ground, hopSeconds).SetEase(platform::Ease::InQuad);
        co_await platform::WaitForSeconds(hopSeconds + restSeconds);
    }
}

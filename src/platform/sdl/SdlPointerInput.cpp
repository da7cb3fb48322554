/*
 * Filters SDL's mouse, wheel and finger events down to one stream of pointer and scroll calls
 * queued on Input. Positions pass through Screen::FromPixel first. The only state is finger_, the
 * id of the finger that owns the pointer, set on its press and cleared on its release.
 */
#include "platform/sdl/SdlPointerInput.h"

#include "platform/core/Input.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

Vec2 Pixel(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 FingerPixel(const SDL_TouchFingerEvent& finger, const Screen& screen) {
    // SDL gives a finger's position as 0..1 across the surface, so 0.5 on a screen 1000 wide is
    // pixel 500.
    return Vec2{finger.x, finger.y} * screen.size();
}

}  // namespace

bool SdlPointerInput::Handle(const SDL_Event& event, Input& input, const Screen& screen) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Ignored events still return true, because they concern the pointer even though
            // nothing is queued.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.QueuePointerDown(screen.FromPixel(Pixel(event.button.x, event.button.y)));
            } else {
                input.QueuePointerUp(screen.FromPixel(Pixel(event.button.x, event.button.y)));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.QueuePointerMove(screen.FromPixel(Pixel(event.motion.x, event.motion.y)));
            }
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped wheel reports reversed values, so negating them gives the same sign for
            // either setting.
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // A purely sideways scroll has y at zero and queues nothing.
            if (notches != 0) input.QueueScroll(static_cast<float>(notches));
            return true;
        }
        case SDL_FINGERDOWN:
            if (finger_) return true;
            finger_ = event.tfinger.fingerId;
            input.QueuePointerDown(screen.FromPixel(FingerPixel(event.tfinger, screen)));
            return true;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so motion without an owning finger is dropped.
            if (finger_ == event.tfinger.fingerId) {
                input.QueuePointerMove(screen.FromPixel(FingerPixel(event.tfinger, screen)));
            }
            return true;
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) return true;
            // Frees the pointer for the next finger pressed; one already resting on the screen
            // does not take over.
            finger_.reset();
            input.QueuePointerUp(screen.FromPixel(FingerPixel(event.tfinger, screen)));
            return true;
        default:
            return false;
    }
}

}  // namespace platform

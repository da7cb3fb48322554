#include "platform/sdl/SdlPointerInput.h"

#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"

namespace platform {

namespace {

Vec2 ToInterface(Vec2 pixel) {
    return Canvas::FromScreenPixel(pixel);
}

Vec2 Pixel(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

Vec2 FingerPixel(const SDL_TouchFingerEvent& finger) {
    return {finger.x * Canvas::kScreenSize.x, finger.y * Canvas::kScreenSize.y};
}

}  // namespace

bool SdlPointerInput::Handle(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) {
                return true;
            }
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                input.QueuePointerDown(ToInterface(Pixel(event.button.x, event.button.y)));
            } else {
                input.QueuePointerUp(ToInterface(Pixel(event.button.x, event.button.y)));
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.QueuePointerMove(ToInterface(Pixel(event.motion.x, event.motion.y)));
            }
            return true;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return true;
            const int notches =
                event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            if (notches != 0) input.QueueScroll(static_cast<float>(notches));
            return true;
        }
        case SDL_FINGERDOWN:
            if (finger_) return true;
            finger_ = event.tfinger.fingerId;
            input.QueuePointerDown(ToInterface(FingerPixel(event.tfinger)));
            return true;
        case SDL_FINGERMOTION:
            if (finger_ == event.tfinger.fingerId) {
                input.QueuePointerMove(ToInterface(FingerPixel(event.tfinger)));
            }
            return true;
        case SDL_FINGERUP:
            if (finger_ != event.tfinger.fingerId) return true;
            finger_.reset();
            input.QueuePointerUp(ToInterface(FingerPixel(event.tfinger)));
            return true;
        default:
            return false;
    }
}

}  // namespace platform

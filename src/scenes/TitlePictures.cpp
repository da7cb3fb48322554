/*
 * Composes two pictures from flat shapes and registers them in the picture book under the names
 * "title-lifter" and "cloud". Parts are listed from back to front: the sun comes first, then the
 * body, the face and the barbell, so moving a line changes what covers what. Mirrored parts are
 * worked out for the right side and repeated with `side` at -1 and 1.
 */
#include "scenes/TitlePictures.h"

#include <cmath>
#include <numbers>

#include "model/Palette.h"
#include "platform/ui/PictureBook.h"
#include "scenes/WorldColours.h"

using platform::Color;
using platform::Picture;
using platform::PicturePart;
using platform::Vec2;

namespace {

constexpr Color kSun{1.0f, 0.9f, 0.45f, 1.0f};
constexpr Color kSunGlow{1.0f, 1.0f, 1.0f, 0.3f};
constexpr Color kBar{0.78f, 0.8f, 0.86f, 1.0f};
constexpr Color kPlate{0.22f, 0.24f, 0.32f, 1.0f};
constexpr Color kPlateShine{0.4f, 0.43f, 0.54f, 1.0f};
constexpr Color kEffort{1.0f, 1.0f, 1.0f, 0.8f};

// A capsule of the given width from one point to another, round at both ends.
PicturePart Limb(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 along = to - from;
    const float length = std::hypot(along.x, along.y);
    // An upright capsule turned counter-clockwise until it points from `from` to `to`.
    const float degrees = std::atan2(-along.x, along.y) * 180.0f / std::numbers::pi_v<float>;
    // The capsule's length includes its round ends, so the width is added to put the centres of
    // the ends on `from` and `to`. The right forearm runs from (0.34, 0.38) to (0.36, 0.66): about
    // 0.28 long, 0.39 with its ends, turned about -4 degrees.
    return PicturePart::Capsule((from + to) * 0.5f, {width, length + width}, degrees, color);
}

// The character from the front, arms straight up, a barbell over its head; the sun behind it
// and the strain in short strokes beside the plates. It stands on the picture's bottom edge.
Picture Lifter() {
    constexpr float kBarY = 0.66f;
    Picture picture{PicturePart::Circle({0.0f, 0.12f}, 0.78f, kSunGlow),
                    PicturePart::Circle({0.0f, 0.12f}, 0.6f, kSun)};
    // Legs and arms go in before the shirt and shorts, which then cover the tops of the legs and
    // the shoulders.
    for (const float side : {-1.0f, 1.0f}) {
        picture.push_back(Limb({side * 0.1f, -0.36f}, {side * 0.12f, -0.88f}, 0.13f, kSkin));
        picture.push_back(
            PicturePart::Capsule({side * 0.14f, -0.93f}, {0.22f, 0.11f}, 0.0f, kShoes));
        const Vec2 shoulder{side * 0.19f, 0.1f};
        const Vec2 elbow{side * 0.34f, 0.38f};
        const Vec2 hand{side * 0.36f, kBarY};
        picture.push_back(Limb(shoulder, elbow, 0.12f, kSkin));
        picture.push_back(Limb(elbow, hand, 0.11f, kSkin));
        picture.push_back(PicturePart::Circle(hand, 0.07f, kSkin));
    }
    picture.push_back(PicturePart::RoundedRect({0.0f, -0.02f}, {0.46f, 0.5f}, 0.14f, kShirt));
    picture.push_back(PicturePart::Box({0.0f, -0.34f}, {0.42f, 0.2f}, 0.0f, kShorts));
    picture.push_back(PicturePart::Circle({0.0f, 0.02f}, 0.06f, kBadge));
    picture.push_back(PicturePart::Box({0.0f, 0.24f}, {0.1f, 0.1f}, 0.0f, kSkin));
    picture.push_back(PicturePart::Circle({0.0f, 0.4f}, 0.17f, kSkin));
    // As wide as the head, 0.34, and reaching 0.585, which stays below the bar's lower edge at
    // about 0.64.
    picture.push_back(PicturePart::Capsule({0.0f, 0.51f}, {0.34f, 0.15f}, 0.0f, kHair));
    for (const float side : {-1.0f, 1.0f}) {
        picture.push_back(PicturePart::Circle({side * 0.06f, 0.41f}, 0.03f, kEyeWhite));
        picture.push_back(PicturePart::Circle({side * 0.06f, 0.405f}, 0.015f, kPupil));
    }
    picture.push_back(PicturePart::Capsule({0.0f, 0.32f}, {0.09f, 0.03f}, 0.0f, kMouth));

    // Added after the hands, so the bar passes in front of them. Its ends at 0.68 to either side
    // are level with the outer faces of the small plates, 0.64 + 0.04.
    picture.push_back(PicturePart::Box({0.0f, kBarY}, {1.36f, 0.045f}, 0.0f, kBar));
    for (const float side : {-1.0f, 1.0f}) {
        picture.push_back(
            PicturePart::RoundedRect({side * 0.55f, kBarY}, {0.11f, 0.4f}, 0.03f, kPlate));
        picture.push_back(
            PicturePart::RoundedRect({side * 0.64f, kBarY}, {0.08f, 0.3f}, 0.03f, kPlate));
        picture.push_back(
            PicturePart::Box({side * 0.53f, kBarY + 0.08f}, {0.025f, 0.16f}, 0.0f, kPlateShine));
        for (const float y : {0.12f, 0.0f, -0.12f}) {
            // The tilt grows with the distance from the bar: on the right 14.4, 0 and -14.4
            // degrees, mirrored on the left, so the strokes fan outwards.
            picture.push_back(PicturePart::Capsule({side * 0.8f, kBarY + y}, {0.12f, 0.03f},
                                                   side * y * 120.0f, kEffort));
        }
    }
    return picture;
}

// Three puffs on a flat base.
Picture Cloud() {
    return {PicturePart::Circle({-0.45f, -0.1f}, 0.35f, kWhite),
            PicturePart::Circle({0.05f, 0.12f}, 0.5f, kWhite),
            PicturePart::Circle({0.5f, -0.08f}, 0.33f, kWhite),
            PicturePart::Capsule({0.0f, -0.25f}, {1.7f, 0.3f}, 0.0f, kWhite)};
}

}  // namespace

void AddTitlePictures(platform::PictureBook& book) {
    book.Add("title-lifter", Lifter());
    book.Add("cloud", Cloud());
}

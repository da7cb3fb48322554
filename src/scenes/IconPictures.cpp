#include "scenes/IconPictures.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "model/Palette.h"
#include "platform/ui/PictureBook.h"

using platform::Color;
using platform::Picture;
using platform::PicturePart;
using platform::Vec2;

namespace {

constexpr Color kCoinGold{1.0f, 0.8f, 0.2f, 1.0f};
constexpr Color kCoinShine{1.0f, 0.93f, 0.6f, 1.0f};
constexpr Color kBoltYellow{1.0f, 0.78f, 0.15f, 1.0f};
constexpr Color kGearHole{0.2f, 0.22f, 0.3f, 1.0f};
constexpr Color kSkin{1.0f, 0.86f, 0.72f, 1.0f};
constexpr Color kDialHand{0.15f, 0.2f, 0.3f, 1.0f};
constexpr Color kPaleBolt{1.0f, 0.95f, 0.5f, 1.0f};
constexpr Color kNight{0.22f, 0.25f, 0.5f, 1.0f};
constexpr Color kPlayRed{0.85f, 0.25f, 0.3f, 1.0f};
constexpr Color kMetal{0.92f, 0.92f, 0.96f, 1.0f};
constexpr Color kShackleHole{0.12f, 0.13f, 0.18f, 1.0f};
constexpr Color kKeyhole{0.3f, 0.3f, 0.35f, 1.0f};

// A lightning bolt of the given half height, on the centre.
void AddBolt(Picture& picture, float size, Color color) {
    const auto at = [size](float x, float y) { return Vec2{x * size, y * size}; };
    picture.push_back(
        PicturePart::Polygon({at(0.25f, 1.0f), at(-0.55f, -0.15f), at(0.05f, -0.15f)}, color));
    picture.push_back(
        PicturePart::Polygon({at(-0.05f, 0.15f), at(0.55f, 0.15f), at(-0.25f, -1.0f)}, color));
}

Picture Coin() {
    return {PicturePart::Circle({}, 1.0f, Shade(kCoinGold, 0.3f)),
            PicturePart::Circle({}, 0.86f, kCoinGold),
            PicturePart::Circle({}, 0.56f, Shade(kCoinGold, 0.12f)),
            PicturePart::RoundedRect({}, {0.2f, 0.76f}, 0.1f, kCoinShine)};
}

Picture Strength() {
    Picture picture;
    AddBolt(picture, 1.0f, kBoltYellow);
    return picture;
}

// Eight teeth round a disc with a hole; drawn in the image's own colour.
Picture Gear() {
    constexpr int kTeeth = 8;
    Picture picture;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = static_cast<float>(i) * 2.0f * std::numbers::pi_v<float> / kTeeth;
        const float ca = std::cos(a), sa = std::sin(a);
        // Tooth i points i eighths of a turn round.
        const auto at = [&](float along, float across) {
            return Vec2{ca * along - sa * across, -(sa * along + ca * across)};
        };
        picture.push_back(PicturePart::Polygon(
            {at(0.55f, -0.17f), at(1.0f, -0.13f), at(1.0f, 0.13f), at(0.55f, 0.17f)}, kWhite));
    }
    picture.push_back(PicturePart::Circle({}, 0.72f, kWhite));
    picture.push_back(PicturePart::Circle({}, 0.3f, kGearHole));
    return picture;
}

// A hand pointing up and to the left, at what to tap: an outline of darker skin, then the skin.
Picture Hand() {
    const Color edge = Shade(kSkin, 0.45f);
    Picture picture;
    for (const auto& [grow, color] : {std::pair{0.09f, edge}, std::pair{0.0f, kSkin}}) {
        picture.push_back(PicturePart::Capsule(
            {-0.35f, 0.55f}, {0.3f + 2.0f * grow, 0.95f + 2.0f * grow}, -28.0f, color));
        picture.push_back(PicturePart::RoundedRect(
            {0.075f, -0.425f}, {1.05f + 2.0f * grow, 0.95f + 2.0f * grow}, 0.3f, color));
    }
    for (int knuckle = 0; knuckle < 3; ++knuckle) {
        const float x = -0.03f + static_cast<float>(knuckle) * 0.22f;
        picture.push_back(PicturePart::Box({x, -0.225f}, {0.04f, 0.35f}, 0.0f, edge));
    }
    return picture;
}

// A stopwatch.
Picture LiftSpeed() {
    return {PicturePart::RoundedRect({0.0f, 0.85f}, {0.32f, 0.3f}, 0.06f, kLiftSpeedBlue),
            PicturePart::Circle({0.0f, -0.12f}, 0.84f, kLiftSpeedBlue),
            PicturePart::Circle({0.0f, -0.12f}, 0.64f, kWhite),
            PicturePart::Box({0.14f, 0.08f}, {0.12f, 0.5f}, -35.0f, kDialHand)};
}

// More strength per lift: a bolt on a warm disc.
Picture Earning() {
    Picture picture{PicturePart::Circle({}, 0.95f, kEarningOrange)};
    AddBolt(picture, 0.62f, kPaleBolt);
    return picture;
}

// A crescent moon and two stars in the night: income while asleep.
Picture OfflineIncome() {
    return {PicturePart::Circle({}, 0.95f, kNight),
            PicturePart::Circle({-0.1f, 0.0f}, 0.6f, kOfflineMoon),
            PicturePart::Circle({0.18f, 0.16f}, 0.5f, kNight),
            PicturePart::Circle({0.45f, 0.5f}, 0.08f, kOfflineMoon),
            PicturePart::Circle({0.55f, -0.2f}, 0.06f, kOfflineMoon)};
}

// A film frame with a play mark: watch an ad.
Picture Video() {
    return {PicturePart::RoundedRect({}, {2.0f, 1.4f}, 0.3f, kWhite),
            PicturePart::Polygon({{-0.3f, 0.4f}, {0.45f, 0.0f}, {-0.3f, -0.4f}}, kPlayRed)};
}

// An arrow pointing up.
Picture Upgrade() {
    return {PicturePart::Polygon({{0.0f, 0.9f}, {0.8f, 0.0f}, {-0.8f, 0.0f}}, kWhite),
            PicturePart::Box({0.0f, -0.4f}, {0.64f, 0.9f}, 0.0f, kWhite)};
}

// A padlock; its shackle's hole is dark, as on the dark veil it sits on.
Picture Lock() {
    return {PicturePart::Capsule({0.0f, 0.3f}, {0.95f, 1.1f}, 0.0f, kMetal),
            PicturePart::Capsule({0.0f, 0.3f}, {0.55f, 0.75f}, 0.0f, kShackleHole),
            PicturePart::RoundedRect({0.0f, -0.4f}, {1.5f, 1.1f}, 0.2f, kMetal),
            PicturePart::Circle({0.0f, -0.3f}, 0.15f, kKeyhole)};
}

// A four-pointed sparkle of a celebration, drawn in the image's own colour.
Picture Spark() {
    return {PicturePart::Capsule({}, {0.34f, 2.0f}, 0.0f, kWhite),
            PicturePart::Capsule({}, {0.34f, 2.0f}, 90.0f, kWhite),
            PicturePart::Circle({}, 0.4f, kWhite)};
}

}  // namespace

void AddIconPictures(platform::PictureBook& book) {
    book.Add("coin", Coin());
    book.Add("strength", Strength());
    book.Add("gear", Gear());
    book.Add("hand", Hand());
    book.Add("lift-speed", LiftSpeed());
    book.Add("earning", Earning());
    book.Add("offline-income", OfflineIncome());
    book.Add("video", Video());
    book.Add("upgrade", Upgrade());
    book.Add("lock", Lock());
    book.Add("spark", Spark());
}

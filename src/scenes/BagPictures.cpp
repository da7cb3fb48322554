#include "scenes/BagPictures.h"

#include "model/Palette.h"
#include "platform/ui/PictureBook.h"

using platform::Color;
using platform::Picture;
using platform::PicturePart;

namespace {

constexpr Color kCellFill{0.2f, 0.23f, 0.42f, 1.0f};
constexpr Color kCellFrame{0.33f, 0.37f, 0.62f, 1.0f};
constexpr Color kFocusedFill{0.27f, 0.4f, 0.74f, 1.0f};
constexpr Color kSelectedTag{1.0f, 0.86f, 0.58f, 1.0f};
constexpr Color kOwnedTag{0.8f, 0.91f, 1.0f, 1.0f};
constexpr Color kLockedTag{0.13f, 0.14f, 0.22f, 1.0f};
// The equip button's face, drawn light so the button's yellow tint turns it a warm gold with an
// amber rim and a paler shine, under which its dark label reads; untinted (equipped) it is cream.
constexpr Color kEquipRim{0.7f, 0.42f, 0.2f, 1.0f};
constexpr Color kEquipFace{1.0f, 0.8f, 0.58f, 1.0f};
constexpr Color kEquipShine{1.0f, 0.88f, 0.74f, 1.0f};
constexpr Color kFreeFrame{0.85f, 0.7f, 1.0f, 1.0f};
constexpr Color kLeather{0.98f, 0.85f, 0.6f, 1.0f};
constexpr Color kFlap{0.86f, 0.62f, 0.34f, 1.0f};
constexpr Color kHandle{0.78f, 0.5f, 0.25f, 1.0f};
constexpr Color kFelt{0.75f, 0.78f, 0.88f, 1.0f};
constexpr Color kStrike{0.9f, 0.27f, 0.3f, 1.0f};

// A rounded panel of the element's shape inside a frame of the given width.
Picture FramedPanel(Color fill, Color frame, float frameWidth) {
    return {PicturePart::Panel(0.0f, frame), PicturePart::Panel(frameWidth, fill)};
}

// The bag's 190x50 equip button: a framed face with a shine across its upper half.
Picture EquipFace() {
    Picture picture = FramedPanel(kEquipFace, kEquipRim, 2.5f);
    picture.push_back(PicturePart::RoundedRect({0.0f, 0.5f}, {6.2f, 0.3f}, 0.15f, kEquipShine));
    return picture;
}

// A satchel with a handle, a flap and a buckle.
Picture Satchel() {
    return {PicturePart::Capsule({0.0f, 0.62f}, {0.9f, 0.34f}, 0.0f, kLeather),
            PicturePart::Capsule({0.0f, 0.62f}, {0.5f, 0.14f}, 0.0f, kHandle),
            PicturePart::RoundedRect({0.0f, -0.225f}, {1.8f, 1.45f}, 0.28f, kLeather),
            PicturePart::RoundedRect({0.0f, 0.15f}, {1.8f, 0.7f}, 0.28f, kFlap),
            PicturePart::RoundedRect({0.0f, -0.13f}, {0.32f, 0.3f}, 0.06f, kGold)};
}

// A plain hat, struck through: no hat on the head.
Picture NoHat() {
    return {PicturePart::RoundedRect({0.0f, 0.15f}, {0.9f, 0.8f}, 0.2f, kFelt),
            PicturePart::Capsule({0.0f, -0.28f}, {1.6f, 0.26f}, 0.0f, kFelt),
            PicturePart::Box({}, {0.2f, 2.0f}, 45.0f, kStrike)};
}

}  // namespace

void AddBagPictures(platform::PictureBook& book) {
    book.Add("bag-cell", FramedPanel(kCellFill, kCellFrame, 2.0f));
    book.Add("bag-cell-focused", FramedPanel(kFocusedFill, kGold, 3.0f));
    book.Add("tag-selected", {PicturePart::Panel(0.0f, kSelectedTag)});
    book.Add("tag-owned", {PicturePart::Panel(0.0f, kOwnedTag)});
    book.Add("tag-locked", {PicturePart::Panel(0.0f, kLockedTag)});
    book.Add("equip-button", EquipFace());
    book.Add("equip-free", FramedPanel(kAdPurple, kFreeFrame, 2.0f));
    book.Add("bag", Satchel());
    book.Add("hat-none", NoHat());
}

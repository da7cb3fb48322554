/*
 * Small builders that the screens are put together from. Element makes a placed child, AddImage
 * and AddText add a component to an object, and the button builders combine these and return the
 * Button for the caller to wire. What is passed as a name or label is moved into place.
 */
#include "scenes/InterfaceElements.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::GameObject;

GameObject& Element(GameObject& parent, std::string name, Place place) {
    GameObject& element = parent.AddChild(std::move(name));
    platform::RectTransform& rect = element.transform().AddRect();
    // One value serves as both anchor and pivot, so an offset runs from a point of the parent to
    // the same point of the element: with {1, 1}, from top right corner to top right corner.
    rect.SetAnchorsAndPivot(place.anchor);
    rect.SetAnchoredPosition(place.position);
    rect.SetSizeDelta(place.size);
    return element;
}

GameObject& Stretched(GameObject& parent, std::string name) {
    GameObject& object = parent.AddChild(std::move(name));
    object.transform().AddRect().Stretch(0.0f, 0.0f, 0.0f, 0.0f);
    return object;
}

platform::Image& AddImage(GameObject& object, std::string sprite, platform::Color color,
                          bool blocksTaps) {
    auto& image = object.AddComponent<platform::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = blocksTaps;
    return image;
}

platform::Text& AddText(GameObject& object, std::string content, int fontSize,
                        platform::Text::Align align) {
    auto& text = object.AddComponent<platform::Text>();
    text.text = std::move(content);
    text.fontSize = fontSize;
    // Text starts bold; a caller wanting plain text clears this on the returned reference.
    text.bold = true;
    text.align = align;
    return text;
}

platform::Button& LabelledButton(GameObject& parent, std::string name, Place place,
                                 platform::Color color, std::string label) {
    GameObject& object = Element(parent, std::move(name), place);
    AddImage(object, "", color);
    GameObject& text = Element(object, "Label", {{0.5f, 0.5f}, {}, place.size});
    AddText(text, std::move(label), 24);
    return object.AddComponent<platform::Button>();
}

platform::Button& CloseButton(GameObject& card) {
    platform::Button& close = LabelledButton(
        card, "Close", {{1.0f, 1.0f}, {14.0f, 14.0f}, {48.0f, 48.0f}}, kCloseRed, "X");
    // LabelledButton put the image on the button's own object, so the lookup finds it.
    close.gameObject().GetComponent<platform::Image>()->shape = platform::Image::Shape::Circle;
    return close;
}

platform::Button& AdButton(GameObject& parent, std::string name, Place place, std::string label) {
    GameObject& object = Element(parent, std::move(name), place);
    AddImage(object, "", kAdPurple);
    // Half the button's height, at most 26: a button 40 high gets a mark of 24 by 20, one 60 high
    // a mark of 31.2 by 26.
    const float markHeight = std::min(26.0f, place.size.y * 0.5f);
    const platform::Vec2 mark{markHeight * 1.2f, markHeight};
    constexpr float kInset = 10.0f;
    VideoMark(object, {{0.0f, 0.5f}, {kInset, 0.0f}, mark});
    // The label fills the rest, centred between the mark and the right edge.
    const float labelWidth = place.size.x - mark.x - 2.0f * kInset;
    // On a button of 200 by 60 the label is 200 - 31.2 - 20 = 148.8 wide and spans 46.2 to 195, 5
    // clear of both the mark and the right edge. The button must be wider than its mark plus 20,
    // or the width is not positive.
    AddText(Element(object, "Label",
                    {{1.0f, 0.5f}, {-kInset / 2.0f, 0.0f}, {labelWidth, place.size.y}}),
            std::move(label), 24);
    return object.AddComponent<platform::Button>();
}

GameObject& VideoMark(GameObject& parent, Place place) {
    GameObject& mark = Element(parent, "Video", place);
    // Not a raycast target, so the mark does not take taps meant for the button under it.
    AddImage(mark, "video", kWhite, false);
    return mark;
}

// Adds no rect, so placing the object is left to the caller.
platform::Button& ColouredButton(GameObject& object, platform::Color face) {
    AddImage(object, "", face);
    return object.AddComponent<platform::Button>();
}

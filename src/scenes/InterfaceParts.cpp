/*
 * Creates bare layout elements and puts pictures or text on them, handing back a reference each
 * time so that the caller can adjust what the parameters leave out.
 */
#include "scenes/InterfaceParts.h"

#include <utility>

#include "platform/core/RectTransform.h"

platform::GameObject& Element(platform::GameObject& parent, std::string name, Place place) {
    platform::GameObject& element = parent.AddChild(std::move(name));
    platform::RectTransform& rect = element.transform().AddRect();
    // With both anchors on one point, sizeDelta is the element's whole size. Anchor {1, 1} with
    // position {-10, -10} puts its top right corner 10 units inside the parent's on both axes.
    rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
    return element;
}

platform::Image& AddImage(platform::GameObject& object, std::string sprite, platform::Color color,
                          bool blocksTaps) {
    auto& image = object.AddComponent<platform::Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = blocksTaps;
    return image;
}

platform::Text& AddText(platform::GameObject& object, std::string content, int fontSize,
                        platform::Text::Align align) {
    auto& text = object.AddComponent<platform::Text>();
    text.text = std::move(content);
    text.fontSize = fontSize;
    text.bold = true;
    text.align = align;
    return text;
}

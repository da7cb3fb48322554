#include "scenes/InterfaceElements.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using platform::GameObject;

GameObject& Element(GameObject& parent, std::string name, Place place) {
    GameObject& element = parent.AddChild(std::move(name));
    platform::RectTransform& rect = element.transform().AddRect();
    rect.anchorMin = rect.anchorMax = rect.pivot = place.anchor;
    rect.anchoredPosition = place.position;
    rect.sizeDelta = place.size;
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

platform::Button& ColouredButton(GameObject& object, platform::Color face) {
    AddImage(object, "", face);
    return object.AddComponent<platform::Button>();
}

#include "progression/ItemIcon.h"

#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

void ShowIcon(platform::Engine& engine, platform::GameObject& icon, const std::string& sprite,
              const platform::ViewTemplate& model, const std::string& name) {
    for (std::size_t i = 0; i < icon.childCount(); ++i) engine.Destroy(icon.child(i));
    const bool shown = model && engine.Instantiate(model, icon, name).childCount() > 0;
    // The picture stands in for a model with nothing to show (the first hat, none at all).
    if (auto* image = icon.GetComponent<platform::Image>()) {
        image->sprite = sprite;
        image->color = {1.0f, 1.0f, 1.0f, shown ? 0.0f : 1.0f};
    }
}

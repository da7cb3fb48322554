#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"

// Visits the rectangle of each child of a layout that takes a place in it: shown, and not on
// its way out.
template <class Visit>
void ForEachShownItem(platform::GameObject& layout, Visit visit) {
    for (std::size_t i = 0; i < layout.childCount(); ++i) {
        platform::GameObject& item = layout.child(i);
        platform::RectTransform* rect = item.transform().rect();
        if (rect && !item.destroyPending() && item.activeSelf()) visit(*rect);
    }
}

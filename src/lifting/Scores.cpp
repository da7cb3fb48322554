/*
 * Plays a popup that appears at a random spot around its parent, rises while its icon and text
 * fade, and then deactivates its own object. SetData writes the text and DoAction starts the
 * motion. OnDisable restores the opacity, so the same object can be played again.
 */
#include "lifting/Scores.h"

#include "lifting/SpawnArea.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceTweens.h"
#include "platform/ui/Text.h"

void Scores::Awake() {
    ResolveReferences();
    _isInited = true;
}

// Replaces even a parent that was set earlier, unlike ResolveReferences.
void Scores::Start() {
    parent = gameObject().parent();
}

// Fills only references that are still null, so repeated calls keep what is set; SetData calls it
// too and so does not depend on Awake having run.
void Scores::ResolveReferences() {
    if (_imgIcon == nullptr) _imgIcon = gameObject().GetComponentInChildren<platform::Image>(true);
    if (_txtContent == nullptr)
        _txtContent = gameObject().GetComponentInChildren<platform::Text>(true);
    if (parent == nullptr) parent = gameObject().parent();
}

void Scores::SetData(std::string_view content) {
    ResolveReferences();
    if (_txtContent) _txtContent->text = content;
}

void Scores::DoAction() {
    platform::Transform& self = transform();
    const platform::Vec3 spawn =
        RandomSpawnPosition(parent->transform().position(), self.RectSize(), *services().random,
                            {maxX, maxY, minX, minY});
    // Placed before it is activated, so it does not show at the end point of its last rise.
    self.SetPosition(spawn);
    gameObject().SetActive(true);

    auto& tweener = engine().tweener();
    tweener.MoveY(self, spawn.y + _moveUpHeght, _moveUpDuration).SetEase(_moveEase);
    if (_imgIcon)
        platform::Fade(tweener, *_imgIcon, _moveUpFadeTarget, _fadeOutDuration).SetEase(_fadeEase);
    // The end of the text's fade, not the icon's, finishes the popup.
    if (_txtContent) {
        platform::Fade(tweener, *_txtContent, _moveUpFadeTarget, _fadeOutDuration)
            .SetEase(_fadeEase)
            .OnComplete([this] {
                gameObject().SetActive(false);
                engine().tweener().Kill(&transform());  // a longer rise is cut short
            });
    }
}

// Set at once, whatever the time scale, so the next spawn starts opaque.
void Scores::OnDisable() {
    if (!_isInited) return;
    if (_txtContent) _txtContent->SetAlpha(1.0f);
    if (_imgIcon) _imgIcon->SetAlpha(1.0f);
}

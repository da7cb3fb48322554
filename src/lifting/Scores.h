/*
 * Holds what one strength popup needs: the picture and text it shows, separate durations and eases
 * for its rise and its fade, and four float bounds of the kind RandomSpawnPosition writes back
 * through SpawnBounds.
 */
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "platform/time/Ease.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

// One strength popup: "+12" appearing near the middle of the screen, rising and fading out.
class Scores : public platform::Component {
  public:
    // Both pointers start null, so each needs a target before the popup can show through it.
    platform::Image* _imgIcon = nullptr;
    platform::Text* _txtContent = nullptr;
    float _moveUpDuration = 1.0f;
    float _moveUpHeght = 2.0f;
    float _fadeOutDuration = 1.0f;
    float _moveUpFadeTarget = 0.0f;
    platform::Ease _moveEase = platform::Ease::Linear;
    platform::Ease _fadeEase = platform::Ease::Linear;
    float maxX = 0.0f;
    float maxY = 0.0f;
    float minX = 0.0f;
    float minY = 0.0f;
    platform::GameObject* parent = nullptr;
    bool _isInited = false;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void SetData(std::string_view content);
    void DoAction();

  private:
    void ResolveReferences();
};

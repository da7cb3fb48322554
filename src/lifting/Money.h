#pragma once

#include "platform/core/Component.h"
#include "platform/time/Ease.h"

namespace platform {
class GameObject;
}

class GameManager;

// One money pickup: after a sale it appears near the middle of the screen and flies to the
// money counter.
class Money : public platform::Component {
  public:
    float moveUpDuration = 1.0f;
    platform::Ease moveEase = platform::Ease::Linear;
    float _maxX = 0.0f;
    float _maxY = 0.0f;
    float _minX = 0.0f;
    float _minY = 0.0f;
    platform::GameObject* _parent = nullptr;
    bool _isInited = false;

    void Awake() override;
    void Start() override;

    void DoAction(GameManager& gameManager);
};

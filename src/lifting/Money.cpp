/*
 * Places a pickup at a random point around its parent, shows it and tweens it to the money
 * counter, hiding it on arrival so it can be used again. DoAction reads _parent, so that must be
 * set by then.
 */
#include "lifting/Money.h"

#include "lifting/SpawnArea.h"
#include "platform/core/GameObject.h"
#include "platform/engine/Engine.h"
#include "shell/GameManager.h"

void Money::Awake() {
    if (_parent == nullptr) _parent = gameObject().parent();
    _isInited = true;
}

void Money::Start() {
    _parent = gameObject().parent();
}

void Money::DoAction(GameManager& gameManager) {
    platform::Transform& self = transform();
    // The limits are passed with both maxima first.
    self.SetPosition(RandomSpawnPosition(_parent->transform().position(), self.RectSize(),
                                         *services().random, {_maxX, _maxY, _minX, _minY}));
    gameObject().SetActive(true);
    engine()
        .tweener()
        .Move(self, gameManager.moneyObj->transform().position(), moveUpDuration)
        .SetEase(moveEase)
        .OnComplete([this] {
            gameObject().SetActive(false);
            engine().tweener().Kill(&transform());
        });
}

#pragma once

#include "lifting/Pool.h"

// The pool of strength popups. Popups come out at 0.7 of their template's size.
class ObjectPooler : public Pool<ObjectPooler> {
  private:
    friend class Pool<ObjectPooler>;
    void Prepare(platform::GameObject& object);
};

#pragma once

#include "lifting/Pool.h"

// The pool of money pickups that fly to the money counter after a sale; they keep the
// template's size.
class MoneyPooler : public Pool<MoneyPooler> {};

#pragma once

#include <gtest/gtest.h>

#include "support/GameWorld.h"

// A test that is a world of its own: nothing booted, an in-memory store, and each network event
// or service completion when the test says so. Boot the test's scene with Boot(build, name).
class ScriptedWorld : public ::testing::Test, public GameWorld {};

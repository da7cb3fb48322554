#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "lifting/PlayerController.h"
#include "shell/GameManager.h"
#include "support/GameWorld.h"
#include "support/MemoryStore.h"

// A fixture with one in-memory store and a world booted on it; Restart builds a fresh world on
// the same store, as a relaunch of the game does.
class GameWorldTest : public ::testing::Test {
  protected:
    GameWorld& Boot(const SceneValues& values = SceneValues::Shipped()) {
        world.reset();
        world = std::make_unique<GameWorld>(store, values);
        return *world;
    }
    GameWorld& Start(const SceneValues& values = SceneValues::Shipped()) {
        Boot(values).Start();
        return *world;
    }

    [[nodiscard]] PlayerController& player() const { return world->player(); }
    [[nodiscard]] GameManager& gameManager() const { return world->gameManager(); }
    // Whole lifts of the plain strength per lift in the unsold strength.
    [[nodiscard]] float Lifts() const { return player().currentStrength / player().strengthToLift; }

    platform::MemoryStore store;
    std::unique_ptr<GameWorld> world;
};

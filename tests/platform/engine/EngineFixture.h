#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/headless/HeadlessDriver.h"
#include "support/GameWorld.h"

// The test world with a scene named "Test" that a test fills through build, and a journal the
// test's components write to.
class EngineFixture : public ::testing::Test {
  protected:
    void Boot(platform::Engine::SceneBuilder build) { world.Boot(std::move(build)); }

    // Declared before the world: components still write to it while the engine tears down.
    std::vector<std::string> log;
    GameWorld world;
    platform::Engine& engine = world.engine;
    platform::HeadlessDriver& driver = world.driver;
};

// A component that writes each hook it gets into a shared journal as "name:Hook".
class Journal : public platform::Component {
  public:
    Journal(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    void Awake() override { Write("Awake"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void OnEnable() override { Write("OnEnable"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus" : "Blur"); }

  private:
    void Write(const char* hook) { log_.push_back(name_ + ":" + hook); }
    std::vector<std::string>& log_;
    std::string name_;
};

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/headless/HeadlessDriver.h"

// An engine with no services and a scene named "Test" that a test fills through build.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() : driver(engine, 0.1f) {}

    void Boot(platform::Engine::SceneBuilder build) {
        engine.RegisterScene("Test", std::move(build));
        engine.Boot("Test");
    }

    // Declared before the engine: components still write to it while the engine tears down.
    std::vector<std::string> log;
    platform::Engine engine{platform::Services{}};
    platform::HeadlessDriver driver;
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

#include <string>
#include <vector>

#include "platform/engine/EngineFixture.h"

using platform::Engine;
using platform::NextFrame;
using platform::Routine;
using platform::Scene;
using platform::WaitForEndOfFrame;
using platform::WaitForSeconds;

namespace {

// A component whose routines write what they did into a shared log.
class Worker : public platform::Component {
  public:
    explicit Worker(std::vector<std::string>& log) : log_(log) {}

    void Update() override { log_.push_back("update"); }

    Routine Wait(float seconds, std::string tag) {
        log_.push_back(tag + ":begin");
        co_await WaitForSeconds(seconds);
        log_.push_back(tag + ":end@" + std::to_string(engine().frameCount()));
    }

    Routine Frames() {
        log_.push_back("frames:0");
        co_await NextFrame{};
        log_.push_back("frames:1");
        co_await WaitForEndOfFrame{};
        log_.push_back("frames:eof");
    }

    // After a frame, starts a wait of its own from inside the frame's pass.
    Routine Chain(float seconds, std::string tag) {
        co_await NextFrame{};
        StartCoroutine(Wait(seconds, std::move(tag)));
    }

    // Waits for the frame's end, then for the game clock, then for the end and the next frame.
    Routine AfterTheEnd(float seconds, std::string tag) {
        co_await WaitForEndOfFrame{};
        co_await WaitForSeconds(seconds);
        log_.push_back(tag + ":waited@" + std::to_string(engine().frameCount()));
        co_await WaitForEndOfFrame{};
        co_await NextFrame{};
        log_.push_back(tag + ":end@" + std::to_string(engine().frameCount()));
    }

    // Tells where its frame lies: a local kept across a wait lives in the frame.
    Routine Where(const void*& at) {
        const char here = 0;
        at = &here;
        co_await NextFrame{};
    }

  private:
    std::vector<std::string>& log_;
};

class RoutineTest : public EngineFixture {
  protected:
    void SetUp() override {
        Boot([&](Engine& e) { worker = &e.CreateObject("w").AddComponent<Worker>(log); });
        driver.RunFrames(1);
        log.clear();
    }
    // The log's lines that tell the frame they were written in.
    [[nodiscard]] std::vector<std::string> Stamped() const {
        std::vector<std::string> stamped;
        for (const std::string& entry : log) {
            if (entry.find('@') != std::string::npos) stamped.push_back(entry);
        }
        return stamped;
    }
    Worker* worker = nullptr;
};

}  // namespace

TEST_F(RoutineTest, FirstStepRunsAtOnceAndTheWaitEndsOnTheGameClock) {
    worker->StartCoroutine(worker->Wait(0.295f, "w"));
    EXPECT_EQ(log, (std::vector<std::string>{"w:begin"}));
    driver.RunFrames(29);
    EXPECT_EQ(log.back(), "update");
    driver.RunFrames(1);  // frames are 0.01 s: the thirtieth frame passes 0.295 s
    EXPECT_EQ(log.back(), "w:end@31");
}

TEST_F(RoutineTest, TimeScaleZeroHoldsWaitsAndTheyResumeWhereTheyStood) {
    worker->StartCoroutine(worker->Wait(0.245f, "w"));
    driver.RunFrames(24);  // 0.24 s of the 0.245 s
    engine.clock().SetTimeScale(0.0f);
    driver.RunFrames(50);
    EXPECT_EQ(log.back(), "update");
    engine.clock().SetTimeScale(1.0f);
    driver.RunFrames(1);
    EXPECT_EQ(log.back(), "w:end@76");
}

TEST_F(RoutineTest, NextFrameResumesAfterThatFramesUpdatesAndEndOfFrameLast) {
    worker->StartCoroutine(worker->Frames());
    driver.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"frames:0", "update", "frames:1", "frames:eof"}));
}

TEST_F(RoutineTest, AnEndedRoutinesFrameIsReusedAndTheNextRoutineStartsClean) {
    const void* first = nullptr;
    const void* second = nullptr;
    const void* third = nullptr;
    worker->StartCoroutine(worker->Where(first));
    driver.RunFrames(1);
    worker->StartCoroutine(worker->Where(second));
    worker->StartCoroutine(worker->Where(third));
    EXPECT_EQ(second, first);  // the ended routine's frame
    EXPECT_NE(third, first);   // while that one is alive, another frame

    log.clear();
    worker->StartCoroutine(worker->Wait(0.015f, "a"));
    driver.RunFrames(3);
    worker->StartCoroutine(worker->Wait(0.015f, "second routine"));
    driver.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a:begin", "update", "update", "a:end@4", "update",
                                             "second routine:begin", "update", "update",
                                             "second routine:end@7"}));
}

// However a wait was started (between frames, by a routine's step, by a delayed call), and
// whatever waits are longer or shorter, each ends on its own frame.
TEST_F(RoutineTest, WaitsStartedBesideLongerOnesEndOnTime) {
    worker->StartCoroutine(worker->Wait(1.0f, "long"));
    driver.RunFrames(3);
    worker->StartCoroutine(worker->Wait(0.025f, "between"));
    worker->StartCoroutine(worker->Chain(0.015f, "chained"));
    worker->Invoke([this] { worker->StartCoroutine(worker->Wait(0.005f, "called")); }, 0.0f);
    driver.RunFrames(120);
    EXPECT_EQ(Stamped(), (std::vector<std::string>{"called:end@6", "between:end@7", "chained:end@7",
                                                   "long:end@101"}));
}

// A wait begun at a frame's end, while the only other wait is far off, still ends on its frame.
TEST_F(RoutineTest, AWaitBegunAtTheEndOfAFrameEndsOnTime) {
    worker->StartCoroutine(worker->Wait(1.0f, "long"));
    driver.RunFrames(3);
    worker->StartCoroutine(worker->AfterTheEnd(0.05f, "late"));
    driver.RunFrames(120);
    EXPECT_EQ(Stamped(),
              (std::vector<std::string>{"late:waited@10", "late:end@11", "long:end@101"}));
}

// A routine started after another ended takes its place in the scheduler; the old handle still
// names only the old routine.
TEST_F(RoutineTest, AnEndedRoutinesHandleLeavesTheRoutineInItsPlaceAlone) {
    auto ended = worker->StartCoroutine(worker->Wait(0.005f, "ended"));
    driver.RunFrames(1);
    auto next = worker->StartCoroutine(worker->Wait(0.015f, "next"));
    EXPECT_FALSE(engine.scheduler().IsRunning(ended));
    worker->StopCoroutine(ended);
    EXPECT_TRUE(engine.scheduler().IsRunning(next));
    driver.RunFrames(2);
    EXPECT_EQ(log.back(), "next:end@4");
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, StoppedRoutinesAndThoseOfADestroyedOwnerNeverResume) {
    auto handle = worker->StartCoroutine(worker->Wait(0.1f, "stopped"));
    worker->StopCoroutine(handle);
    worker->StartCoroutine(worker->Wait(0.1f, "owned"));
    engine.Destroy(worker->gameObject());
    driver.RunSeconds(0.3);
    EXPECT_EQ(log, (std::vector<std::string>{"stopped:begin", "owned:begin"}));
    EXPECT_EQ(engine.scheduler().routineCount(), 0u);
}

TEST_F(RoutineTest, RepeatingCallKeepsItsPhaseAndZeroDelayMeansNextFrame) {
    std::vector<std::uint64_t> fired;
    worker->InvokeRepeating([&] { fired.push_back(engine.frameCount()); }, 0.2525f, 0.3025f);
    int once = 0;
    worker->Invoke([&] { ++once; }, 0.0f);
    EXPECT_EQ(once, 0);
    driver.RunFrames(1);
    EXPECT_EQ(once, 1);
    driver.RunFrames(99);
    // Started at 0.01 s and due 0.2525 s later, then every 0.3025 s from that due time (not
    // from the late frame that ran it): 0.2625, 0.565 and 0.8675 s, run by frames 27, 57, 87.
    EXPECT_EQ(fired, (std::vector<std::uint64_t>{27, 57, 87}));
    EXPECT_EQ(once, 1);

    engine.clock().SetTimeScale(0.0f);
    driver.RunSeconds(1.0);
    EXPECT_EQ(fired.size(), 3u);
}

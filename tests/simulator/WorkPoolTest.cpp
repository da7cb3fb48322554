#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "simulator/WorkPool.h"

namespace {

// Work handed in by running work runs too, the work it hands in included, before Finish returns.
TEST(WorkPoolTest, WorkHandedInByRunningWorkRunsBeforeFinishReturns) {
    WorkPool pool;
    std::atomic<int> ran{0};
    for (int job = 0; job < 20; ++job) {
        pool.Add([&] {
            ++ran;
            pool.Add([&] {
                ++ran;
                pool.Add([&] { ++ran; });
            });
        });
    }
    pool.Finish();
    EXPECT_EQ(ran, 60);
}

// Pieces handed in together run side by side: a finished run's charts draw at once, each on a
// thread that was free, while the run that handed them in (here the first chart) goes on.
TEST(WorkPoolTest, PiecesHandedInTogetherRunSideBySide) {
    if (std::thread::hardware_concurrency() < 3) GTEST_SKIP() << "needs three cores";
    WorkPool pool;
    std::atomic<bool> secondRan{false};
    std::atomic<bool> secondSeen{false};
    pool.Add([&] {
        // By now the other threads have found nothing to do.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        pool.Add([&] {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (!secondRan && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            secondSeen = secondRan.load();
        });
        pool.Add([&] { secondRan = true; });
    });
    pool.Finish();
    EXPECT_TRUE(secondSeen);
}

TEST(WorkPoolTest, NoWorkFinishesAtOnce) {
    WorkPool pool;
    pool.Finish();
}

// Every piece still runs after one throws; the first thrower in the order handed in is rethrown.
TEST(WorkPoolTest, TheFirstPieceThatThrewIsRethrownOnceEveryPieceHasRun) {
    WorkPool pool;
    std::atomic<int> ran{0};
    pool.Add([&] { ++ran; });
    pool.Add([&] {
        ++ran;
        pool.Add([&] {
            ++ran;
            throw std::runtime_error("third");
        });
        throw std::runtime_error("second");
    });
    for (int i = 0; i < 10; ++i) pool.Add([&] { ++ran; });
    try {
        pool.Finish();
        FAIL() << "nothing was rethrown";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(std::string(error.what()), "second");
    }
    EXPECT_EQ(ran, 13);
}

}  // namespace

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "platform/time/InlineFunction.h"

using platform::InlineFunction;

// Plain values, references the callee changes, and values that only move all reach the callable
// as they would reach it called directly.
TEST(InlineFunctionTest, PassesEveryKindOfArgumentAsACallWould) {
    InlineFunction<float(float, int), 16> sum = [](float a, int b) { return a + b; };
    EXPECT_FLOAT_EQ(sum(0.25f, 2), 2.25f);

    InlineFunction<void(std::string&), 16> append = [](std::string& s) { s += "!"; };
    std::string text = "lift";
    append(text);
    EXPECT_EQ(text, "lift!");

    InlineFunction<int(std::unique_ptr<int>), 16> take = [](std::unique_ptr<int> p) { return *p; };
    EXPECT_EQ(take(std::make_unique<int>(7)), 7);

    InlineFunction<std::size_t(std::string), 16> length = [](std::string s) { return s.size(); };
    EXPECT_EQ(length(std::string(100, 'x')), 100u);
}

// A moved function calls what it was given, with its capture, and the one moved from is empty;
// resetting lets go of the capture.
TEST(InlineFunctionTest, MovingCarriesTheCallableAndResettingLetsGoOfIt) {
    auto held = std::make_shared<int>(3);
    InlineFunction<int(int), 32> first = [held](int x) { return *held * x; };
    InlineFunction<int(int), 32> second = std::move(first);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_EQ(second(5), 15);

    InlineFunction<int(int), 32> third = [](int x) { return -x; };
    third = std::move(second);
    EXPECT_FALSE(second);
    EXPECT_EQ(third(2), 6);
    EXPECT_EQ(held.use_count(), 2);

    third.Reset();
    EXPECT_FALSE(third);
    EXPECT_EQ(held.use_count(), 1);
}

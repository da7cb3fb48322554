/*
 * Pins down how the dispatcher delivers named messages: who is called, in what order, and what
 * happens when handlers change subscriptions or publish while a publish is running. Each test
 * builds its own dispatcher and records calls through handlers that capture locals by reference,
 * then compares the record after publishing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/Dispatcher.h"

namespace platform {
namespace {

TEST(DispatcherTest, HandlersRunInSubscriptionOrder) {
    Dispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.Subscribe("5", [&] { calls.push_back("a"); });
    dispatcher.Subscribe("other", [&] { calls.push_back("x"); });
    dispatcher.Subscribe("5", [&] { calls.push_back("b"); });
    dispatcher.Subscribe("5", [&] { calls.push_back("c"); });
    dispatcher.Publish("5");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    // A name without subscribers is no error and runs nothing, so the count stays at 3.
    dispatcher.Publish("nobody");
    EXPECT_EQ(calls.size(), 3u);
}

TEST(DispatcherTest, UnsubscribeStopsLaterPublishes) {
    Dispatcher dispatcher;
    int a = 0;
    int b = 0;
    const auto ida = dispatcher.Subscribe("m", [&] { ++a; });
    dispatcher.Subscribe("m", [&] { ++b; });
    dispatcher.Publish("m");
    dispatcher.Unsubscribe(ida);
    dispatcher.Unsubscribe(ida);    // Twice is fine,
    dispatcher.Unsubscribe(12345);  // and unknown ids too.
    // Only b is left: a ran in the first publish alone, b in both, giving 1 and 2.
    dispatcher.Publish("m");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(dispatcher.SubscriberCount("m"), 1u);
}

TEST(DispatcherTest, SubscriptionIdsAreDistinct) {
    Dispatcher dispatcher;
    const auto a = dispatcher.Subscribe("m", [] {});
    const auto b = dispatcher.Subscribe("m", [] {});
    const auto c = dispatcher.Subscribe("n", [] {});
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // The first id handed out must differ from 0, the value the next test uses for a subscription
    // not yet made.
    EXPECT_NE(a, 0u);
}

TEST(DispatcherTest, UnsubscribeDuringPublishTakesEffectAfterIt) {
    Dispatcher dispatcher;
    std::vector<std::string> calls;
    // Both ids are declared before the handlers because the first lambda reads them by reference
    // when it runs; by then Subscribe has filled them in.
    MessageDispatcher::Subscription idb = 0;
    MessageDispatcher::Subscription ida = 0;
    ida = dispatcher.Subscribe("m", [&] {
        calls.push_back("a");
        dispatcher.Unsubscribe(idb);  // b still runs in this publish,
        dispatcher.Unsubscribe(ida);  // and removing oneself is fine.
    });
    idb = dispatcher.Subscribe("m", [&] { calls.push_back("b"); });
    dispatcher.Subscribe("m", [&] { calls.push_back("c"); });
    dispatcher.Publish("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "c"}));
    calls.clear();
    dispatcher.Publish("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"c"}));
}

TEST(DispatcherTest, SubscribeDuringPublishTakesEffectAfterIt) {
    Dispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.Subscribe("m", [&] {
        calls.push_back("a");
        // True only on the first call. In the second publish the push makes the size 2, so "late"
        // is subscribed once.
        if (calls.size() == 1) {
            dispatcher.Subscribe("m", [&] { calls.push_back("late"); });
        }
    });
    dispatcher.Publish("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    dispatcher.Publish("m");
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

TEST(DispatcherTest, HandlersMayPublish) {
    Dispatcher dispatcher;
    std::vector<std::string> calls;
    dispatcher.Subscribe("outer", [&] {
        calls.push_back("outer");
        // The nested publish finishes before the outer one moves on, which puts "inner" ahead of
        // "outer2".
        dispatcher.Publish("inner");
    });
    dispatcher.Subscribe("inner", [&] { calls.push_back("inner"); });
    dispatcher.Subscribe("outer", [&] { calls.push_back("outer2"); });
    dispatcher.Publish("outer");
    EXPECT_EQ(calls, (std::vector<std::string>{"outer", "inner", "outer2"}));
}

TEST(DispatcherTest, MessagesAreExactNames) {
    Dispatcher dispatcher;
    int calls = 0;
    dispatcher.Subscribe("Ready", [&] { ++calls; });
    dispatcher.Publish("ready");
    dispatcher.Publish("Ready ");
    EXPECT_EQ(calls, 0);
    const std::string name = "ReadyX";
    // The view covers "Ready" but the next character in memory is X, not a terminator, so matching
    // must go by the view's length.
    dispatcher.Publish(std::string_view(name).substr(0, 5));
    EXPECT_EQ(calls, 1);
}

TEST(DispatcherTest, AnEmptyHandlerIsNeverCalled) {
    Dispatcher dispatcher;
    // Subscribing with an empty handler is accepted; publishing must pass over it without
    // throwing.
    dispatcher.Subscribe("m", {});
    EXPECT_NO_THROW(dispatcher.Publish("m"));
}

}  // namespace
}  // namespace platform

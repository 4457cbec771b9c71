/*
 * Pins down how an event treats its subscriber list: the order of calls, removal by object and
 * method, and changes made while a raise is under way. Handlers write into a local list or
 * counter, which the tests compare after raising.
 */
#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Makes a call traceable to its listener and method: id 1 with value 5 records 105, while the
// other method records -5.
struct Listener {
    std::vector<int>* calls;
    int id;
    void OnValue(int v) { calls->push_back(id * 100 + v); }
    void Other(int v) { calls->push_back(-v); }
};

TEST(Event, RaisingWithNoSubscriberDoesNothing) {
    Engine::Event<int> event;
    event.Invoke(3);
    EXPECT_TRUE(event.Empty());
}

TEST(Event, MemberSubscriptionsAreRemovedByTheSamePairOneOccurrenceAtATime) {
    std::vector<int> calls;
    Listener a{&calls, 1}, b{&calls, 2};
    Engine::Event<int> event;
    event.Add(a, &Listener::OnValue);
    event.Add(a, &Listener::OnValue);
    event.Add(b, &Listener::OnValue);
    event.Add(a, &Listener::Other);
    event.Remove(a, &Listener::OnValue);
    event.Invoke(5);
    // Of the two equal subscriptions of a, one is left, so the result is 105, then 205 from b,
    // then -5, in the order of adding.
    EXPECT_EQ(calls, (std::vector<int>{105, 205, -5}));
    event.Remove(b, &Listener::Other);  // never added: nothing changes
    EXPECT_EQ(event.Count(), 3u);
}

TEST(Event, AHandlerMayUnsubscribeItselfAndOthersMidRaise) {
    Engine::Event<> event;
    std::vector<std::string> calls;
    Engine::Event<>::Token second = 0;
    // The handler captures both tokens by reference, so it sees the values they hold when the
    // raise runs, after both subscriptions are made.
    Engine::Event<>::Token first = event.Add([&] {
        calls.push_back("first");
        event.Remove(first);
        event.Remove(second);
    });
    second = event.Add([&] { calls.push_back("second"); });
    event.Invoke();  // walks the list as it was when the raise began
    event.Invoke();
    // The second handler still runs in the first raise although it was removed during it; the
    // second raise adds nothing.
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(event.Empty());
}

TEST(Event, ASubscriberAddedMidRaiseHearsOnlyTheNextRaise) {
    Engine::Event<> event;
    int late = 0;
    event.Add([&] {
        // The count is 1 just in the first raise, so one late subscriber is added and not another
        // with each raise.
        if (event.Count() == 1) event.Add([&] { ++late; });
    });
    event.Invoke();
    EXPECT_EQ(late, 0);
    event.Invoke();
    EXPECT_EQ(late, 1);
}

}  // namespace

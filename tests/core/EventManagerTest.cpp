/*
 * Fixes the delivery rules of the event bus, a static store of subscriber lists keyed by full
 * event name. A publisher puts its own name and a colon before the event, so "Hit" from "Test"
 * reaches the subscribers of "Test:Hit". Handlers append to a shared list of calls, which shows
 * both who was called and in what order. Several tests change the bus from inside a handler, where
 * the outcome depends on how a running delivery treats a changing list.
 */
#include "core/EventManager.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AchieveEventPublisher.h"
#include "core/Publisher.h"

namespace {

// The name becomes the prefix, so Notify("Hit") is delivered as "Test:Hit".
class TestPublisher : public Publisher {
public:
    std::string_view Name() const override { return "Test"; }
};

// The bus is static and outlives each test. It is emptied on both sides, so leftovers from other
// tests cannot get in and handlers that refer to this fixture do not stay behind.
class EventManagerTest : public ::testing::Test {
protected:
    void SetUp() override { EventManager::UnsubscribeAll(); }
    void TearDown() override { EventManager::UnsubscribeAll(); }
    std::vector<std::string> calls;
};

TEST_F(EventManagerTest, SubscribersOfOneNameAreCalledInOrderWithTheSameArguments) {
    auto a = EventManager::Subscribe("Test:Hit");
    auto b = EventManager::Subscribe("Test:Hit");
    const void* seenByA = nullptr;
    const void* seenByB = nullptr;
    // Arguments travel as std::any, so the cast must name the exact type that was published. A
    // wrong type throws.
    a->Handler([&](const EventArgs& args) {
        calls.push_back("a" + std::to_string(std::any_cast<int>(args.at(0))));
        seenByA = &args;
    });
    b->Handler([&](const EventArgs& args) {
        calls.push_back("b" + std::to_string(std::any_cast<int>(args.at(0))));
        seenByB = &args;
    });
    TestPublisher().Notify("Hit", {5});
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5"}));
    // Equal addresses show that both handlers were given the same argument object and not a copy
    // each.
    EXPECT_EQ(seenByA, seenByB);
}

TEST_F(EventManagerTest, SubscriberWithoutHandlerIsSkippedQuietly) {
    auto a = EventManager::Subscribe("Test:Hit");
    auto b = EventManager::Subscribe("Test:Hit");
    b->Handler([&](const EventArgs&) { calls.push_back("b"); });
    TestPublisher().Notify("Hit", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"b"}));
}

TEST_F(EventManagerTest, UnsubscribingTheOnlySubscriberRemovesTheName) {
    auto a = EventManager::Subscribe("Test:Hit");
    a->Unsubscribe();
    EXPECT_FALSE(EventManager::HasName("Test:Hit"));
    auto b = EventManager::Subscribe("Test:Hit");
    EXPECT_EQ(EventManager::Count("Test:Hit"), 1u);
    // The old handle must act on its own subscription and not on the name, or it would remove b,
    // which now uses the same name.
    a->Unsubscribe(); // a second time does nothing
    EXPECT_EQ(EventManager::Count("Test:Hit"), 1u);
}

// The old handle outlives its list. It must neither remove b from the new list nor be called
// through it. Since b has no handler, any recorded call could only come from a.
TEST_F(EventManagerTest, AfterUnsubscribeAllAnOldSubscriberFindsNoList) {
    auto a = EventManager::Subscribe("Test:Hit");
    a->Handler([&](const EventArgs&) { calls.push_back("a"); });
    EventManager::UnsubscribeAll();
    EXPECT_FALSE(EventManager::HasName("Test:Hit"));
    auto b = EventManager::Subscribe("Test:Hit");
    a->Unsubscribe();
    EXPECT_EQ(EventManager::Count("Test:Hit"), 1u);
    TestPublisher().Notify("Hit", {});
    EXPECT_TRUE(calls.empty());
}

// Here b is still subscribed when the delivery starts, so a delivery that walked an unchecked copy
// of the list would call it anyway.
TEST_F(EventManagerTest, HandlerThatUnsubscribesALaterSubscriberPreventsItsCall) {
    auto a = EventManager::Subscribe("Test:Hit");
    auto b = EventManager::Subscribe("Test:Hit");
    a->Handler([&](const EventArgs&) {
        calls.push_back("a");
        b->Unsubscribe();
    });
    b->Handler([&](const EventArgs&) { calls.push_back("b"); });
    TestPublisher().Notify("Hit", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, SubscriberAddedDuringADeliveryIsFirstCalledByTheNext) {
    auto a = EventManager::Subscribe("Test:Hit");
    std::shared_ptr<ISubscriber> late;
    a->Handler([&](const EventArgs&) {
        calls.push_back("a");
        // Subscribes once only. Without the guard the second delivery would add another
        // subscriber.
        if (!late) {
            late = EventManager::Subscribe("Test:Hit");
            late->Handler([&](const EventArgs&) { calls.push_back("late"); });
        }
    });
    TestPublisher().Notify("Hit", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
    TestPublisher().Notify("Hit", {});
    // The first delivery gives "a" alone and the second adds "a" and "late", so the newcomer joins
    // at the end of the list.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "a", "late"}));
}

// The list being walked disappears during the walk, so the delivery has to notice this after each
// handler and stop.
TEST_F(EventManagerTest, HandlerThatEmptiesTheBusEndsTheDelivery) {
    auto a = EventManager::Subscribe("Test:Hit");
    auto b = EventManager::Subscribe("Test:Hit");
    a->Handler([&](const EventArgs&) {
        calls.push_back("a");
        EventManager::UnsubscribeAll();
    });
    b->Handler([&](const EventArgs&) { calls.push_back("b"); });
    TestPublisher().Notify("Hit", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

// The handle goes out of scope before the event is published, so the bus must hold its own
// reference to the subscriber.
TEST_F(EventManagerTest, SubscriptionLivesInTheBusWithoutTheCallersHandle) {
    {
        auto a = EventManager::Subscribe("Test:Hit");
        a->Handler([&](const EventArgs&) { calls.push_back("a"); });
    }
    TestPublisher().Notify("Hit", {});
    EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, EventsAreDeliveredOnlyUnderThePublisherPrefix) {
    auto bare = EventManager::Subscribe("AchieveCostExp");
    auto full = EventManager::Subscribe("AchieveEvent:AchieveCostExp");
    bare->Handler([&](const EventArgs&) { calls.push_back("bare"); });
    full->Handler([&](const EventArgs& args) {
        calls.push_back("full" + std::to_string(std::any_cast<int>(args.at(0))));
    });
    AchieveEventPublisher().NotifyAchieveCostExp(250);
    EXPECT_EQ(calls, (std::vector<std::string>{"full250"}));
}

// Publishing must not create an entry for the name as a side effect of looking it up.
TEST_F(EventManagerTest, PublishingWithoutSubscribersDoesNothing) {
    AchieveEventPublisher publisher;
    publisher.NotifyAchieveFightTimes();
    EXPECT_FALSE(EventManager::HasName("AchieveEvent:AchieveFightTimes"));
}

TEST_F(EventManagerTest, AchievementEventsCarryTheirArgument) {
    struct Case {
        const char* event;
        void (*publish)(AchieveEventPublisher&);
        int argument; // -1: none
    };
    const Case cases[] = {
        {"AchieveFightTimes", [](AchieveEventPublisher& p) { p.NotifyAchieveFightTimes(); }, -1},
        {"AchieveCostDiamond", [](AchieveEventPublisher& p) { p.NotifyAchieveCostDiamond(3); }, 3},
        {"AchieveAllClear", [](AchieveEventPublisher& p) { p.NotifyAchieveAllClear(2); }, 2},
        {"AchieveKillPointMonster",
         [](AchieveEventPublisher& p) { p.NotifyAchieveKillPointMonster(1005); }, 1005},
        {"AchieveNoBloodStage", [](AchieveEventPublisher& p) { p.NotifyAchieveNoBloodStage(9); },
         9},
        {"AchieveSkillLevelUpNumber",
         [](AchieveEventPublisher& p) { p.NotifyAchieveSkillLevelUpNumber(); }, -1},
    };
    for (const Case& c : cases) {
        // A marker that no publisher sends. If the handler never ran, the empty check fails for
        // events without an argument, and the cast to int throws for the others.
        EventArgs received{std::string("not called")};
        auto s = EventManager::Subscribe(std::string("AchieveEvent:") + c.event);
        s->Handler([&](const EventArgs& args) { received = args; });
        AchieveEventPublisher publisher;
        c.publish(publisher);
        if (c.argument < 0) {
            EXPECT_TRUE(received.empty()) << c.event;
        } else {
            ASSERT_EQ(received.size(), 1u) << c.event;
            EXPECT_EQ(std::any_cast<int>(received[0]), c.argument) << c.event;
        }
        // Dropping the handle would not end the subscription, and the handler refers to a local of
        // this loop pass.
        s->Unsubscribe();
    }
}

} // namespace

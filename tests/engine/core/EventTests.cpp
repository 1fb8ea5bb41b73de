/*
 * Exercises Event: the order of listeners, changes to the list while it is being raised, and
 * connections that outlive the event or end with a scope. Subscribe hands back a Connection, and
 * the tests watch its effect through what the listeners record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Event.h"

using namespace Engine;

TEST(EventTest, ListenersRunInSubscriptionOrder) {
  Event<int> e;
  e.Raise(1);  // no listener: nothing happens
  std::vector<int> seen;
  e.Subscribe([&](int v) { seen.push_back(v * 10); });
  e.Subscribe([&](int v) { seen.push_back(v * 100); });
  e.Raise(2);
  EXPECT_EQ(seen, (std::vector<int>{20, 200}));
}

TEST(EventTest, UnsubscribingWhileRaisingIsSafe) {
  Event<> e;
  std::vector<int> seen;
  // Declared ahead of the listeners, which capture them by reference and use them only once Raise
  // runs, when both are assigned.
  Connection second;
  Connection self;
  self = e.Subscribe([&] {
    seen.push_back(1);
    self.Disconnect();    // itself, mid-call
    second.Disconnect();  // a later listener: skipped this time already
  });
  second = e.Subscribe([&] { seen.push_back(2); });
  e.Subscribe([&] {
    seen.push_back(3);
    e.Subscribe([&] { seen.push_back(4); });  // joins for the next raise
  });
  e.Raise();
  EXPECT_EQ(seen, (std::vector<int>{1, 3}));
  seen.clear();
  // This raise adds one more listener, which again has to wait, so a single 4 is seen.
  e.Raise();
  EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

TEST(EventTest, ConnectionOutlivesItsSource) {
  Connection c;
  {
    Event<> e;
    c = e.Subscribe([] {});
    EXPECT_TRUE(c.Connected());
  }
  EXPECT_FALSE(c.Connected());
  c.Disconnect();  // no crash
}

TEST(EventTest, ScopedConnectionCutsOnScopeExit) {
  Event<> e;
  int n = 0;
  {
    ScopedConnection sc(e.Subscribe([&] { ++n; }));
    e.Raise();
  }
  e.Raise();
  EXPECT_EQ(n, 1);
  EXPECT_EQ(e.ListenerCount(), 0u);
}

/*
 * Checks a static message bus that calls member-function handlers by message type. Listeners
 * append a line to a shared log for each call, so comparing the log with a list proves both which
 * handlers ran and in what order. The subscriptions outlive a single test, so each test has
 * removed its own by the end. Otherwise a later Publish could reach a listener whose test has
 * already ended.
 */
#include "game/shell/VXMessageOutsideASMDEF.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Ping {
  int n;
};
// Published without a subscriber, so a message type that has no entry at all is covered too.
struct Other {};

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void onPing(const Ping& p) { log->push_back(name + std::to_string(p.n)); }
  // Takes the message by value where onPing takes a const reference; the bus must accept both
  // signatures.
  void onPingAgain(Ping p) { log->push_back(name + "again" + std::to_string(p.n)); }
  void onPingThrow(const Ping&) { throw std::runtime_error("handler failed"); }
  // Removes its own entry while Publish is still calling handlers.
  void onPingUnsubscribeSelf(const Ping& p) {
    log->push_back(name + "self" + std::to_string(p.n));
    VXMessageOutsideASMDEF::Unsubscribe<Ping>(this, &Listener::onPingUnsubscribeSelf);
  }
};

TEST(MessageBus, OrderDuplicatesAndUnsubscribe) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  VXMessageOutsideASMDEF::Subscribe<Ping>(&a, &Listener::onPing);
  VXMessageOutsideASMDEF::Subscribe<Ping>(&b, &Listener::onPing);
  VXMessageOutsideASMDEF::Subscribe<Ping>(&a, &Listener::onPing);  // twice: called twice
  VXMessageOutsideASMDEF::Subscribe<Ping>(&b, &Listener::onPingAgain);
  VXMessageOutsideASMDEF::Publish(Ping{1});
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1", "bagain1"}));

  log.clear();
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&a, &Listener::onPing);  // the first equal entry only
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&b, &Listener::onPingThrow);  // never subscribed: no change
  VXMessageOutsideASMDEF::Publish(Ping{2});
  // The entries were a, b, a, bagain; dropping the first a leaves b, a, bagain, so the surviving
  // duplicate keeps its later place.
  EXPECT_EQ(log, (std::vector<std::string>{"b2", "a2", "bagain2"}));

  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&a, &Listener::onPing);
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&b, &Listener::onPing);
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&b, &Listener::onPingAgain);
  EXPECT_FALSE(VXMessageOutsideASMDEF::HasEntry<Ping>());  // the last one removes the type's entry
  log.clear();
  VXMessageOutsideASMDEF::Publish(Ping{3});
  VXMessageOutsideASMDEF::Publish(Other{});
  EXPECT_TRUE(log.empty());
}

TEST(MessageBus, ThrowingHandlerEndsTheWalkAndReachesThePublisher) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  VXMessageOutsideASMDEF::Subscribe<Ping>(&a, &Listener::onPingThrow);
  VXMessageOutsideASMDEF::Subscribe<Ping>(&b, &Listener::onPing);
  // The handler of a runs first and throws, so b is not reached and the log stays empty.
  EXPECT_THROW(VXMessageOutsideASMDEF::Publish(Ping{1}), std::runtime_error);
  EXPECT_TRUE(log.empty());
  // The lock is free again: subscribing from here does not block.
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&a, &Listener::onPingThrow);
  VXMessageOutsideASMDEF::Publish(Ping{2});
  EXPECT_EQ(log, (std::vector<std::string>{"b2"}));
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&b, &Listener::onPing);
}

TEST(MessageBus, HandlerMayUnsubscribeDuringPublish) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  VXMessageOutsideASMDEF::Subscribe<Ping>(&a, &Listener::onPingUnsubscribeSelf);
  VXMessageOutsideASMDEF::Subscribe<Ping>(&b, &Listener::onPing);
  VXMessageOutsideASMDEF::Publish(Ping{1});
  VXMessageOutsideASMDEF::Publish(Ping{2});
  // Message 1 still reaches b although the entry before it vanished during the walk; message 2
  // finds only b.
  EXPECT_EQ(log, (std::vector<std::string>{"aself1", "b1", "b2"}));
  VXMessageOutsideASMDEF::Unsubscribe<Ping>(&b, &Listener::onPing);
}

}  // namespace

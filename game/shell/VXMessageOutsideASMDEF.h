#pragma once
// A type-keyed publish/subscribe bus. Handlers are kept per message type in subscription order; a
// handler is a target object and one of its member functions, and two handlers are equal when both
// match. The table is guarded by a lock; handlers run outside it, on a copy of the list taken under it,
// so a handler may subscribe, unsubscribe or publish. A handler that throws ends the walk and the
// exception reaches the publisher.

#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

class VXMessageOutsideASMDEF {
 public:
  template <class T, class C, class Arg>
  static void Subscribe(C* target, void (C::*method)(Arg)) {
    static_assert(std::is_same_v<std::decay_t<Arg>, T>, "the handler must take the message type");
    Entry e{target, methodKey(method), [target, method](const void* msg) { (target->*method)(*static_cast<const T*>(msg)); }};
    std::lock_guard lock(mutex());
    subs()[std::type_index(typeid(T))].push_back(std::move(e));
  }

  template <class T, class C, class Arg>
  static void Unsubscribe(C* target, void (C::*method)(Arg)) {
    const std::string key = methodKey(method);
    std::lock_guard lock(mutex());
    auto it = subs().find(std::type_index(typeid(T)));
    if (it == subs().end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
      if (e->target == target && e->method == key) {
        list.erase(e);
        break;
      }
    }
    if (list.empty()) subs().erase(it);
  }

  template <class T>
  static void Publish(const T& message) {
    std::vector<Entry> handlers;
    {
      std::lock_guard lock(mutex());
      auto it = subs().find(std::type_index(typeid(T)));
      if (it == subs().end()) return;
      handlers = it->second;
    }
    for (const Entry& e : handlers) e.call(&message);
  }

  // Number of handlers of type T (0 when the type has no entry).
  template <class T>
  static std::size_t SubscriberCount() {
    std::lock_guard lock(mutex());
    auto it = subs().find(std::type_index(typeid(T)));
    return it == subs().end() ? 0 : it->second.size();
  }

  template <class T>
  static bool HasEntry() {
    std::lock_guard lock(mutex());
    return subs().count(std::type_index(typeid(T))) > 0;
  }

 private:
  struct Entry {
    const void* target;
    std::string method;
    std::function<void(const void*)> call;
  };

  template <class M>
  static std::string methodKey(M method) {
    std::string key(sizeof(M), '\0');
    std::memcpy(key.data(), &method, sizeof(M));
    return key + typeid(M).name();
  }

  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static std::map<std::type_index, std::vector<Entry>>& subs() {
    static std::map<std::type_index, std::vector<Entry>> s;
    return s;
  }
};

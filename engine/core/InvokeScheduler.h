#pragma once
// Calls by name after a delay, in scaled game time. Each call belongs to an owner key (the behaviour's
// instance id) and a name; cancelling by owner and name removes every pending call of that pair.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class InvokeScheduler {
 public:
  // `rate` < 0: call once at `due`; otherwise repeat every `rate` seconds (at least 1 ms) after that.
  void add(std::uint64_t owner, std::string name, double due, double rate, std::function<void()> fn,
           std::string ownerName);
  void cancel(std::uint64_t owner, std::string_view name);
  void cancelAll(std::uint64_t owner);
  bool isInvoking(std::uint64_t owner, std::string_view name) const;
  bool isInvoking(std::uint64_t owner) const;

  // Calls every entry due at `now` once, earliest first. Calls added while running wait for the next
  // run; a repeating call that fell behind catches up one call per run.
  void run(double now);

  std::size_t pendingCount() const { return entries_.size(); }

 private:
  struct Entry {
    std::uint64_t owner;
    std::string name;
    double due;
    double rate;
    std::function<void()> fn;
    std::string ownerName;
    std::uint64_t serial;
    bool cancelled = false;
  };
  std::vector<Entry> entries_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace eng

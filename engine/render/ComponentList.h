#pragma once
// The live components of one kind that a render system walks each frame, kept in creation order
// (instance id) so that every walk is deterministic. Components add themselves when enabled and
// remove themselves when disabled.

#include <algorithm>
#include <vector>

namespace eng {

template <class T>
class ComponentList {
 public:
  void add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) != items_.end()) return;
    items_.push_back(item);
    sorted_ = false;
  }
  void remove(T* item) { std::erase(items_, item); }
  bool contains(const T* item) const { return std::find(items_.begin(), items_.end(), item) != items_.end(); }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // In creation order.
  const std::vector<T*>& items() {
    if (!sorted_) {
      std::sort(items_.begin(), items_.end(), [](const T* a, const T* b) { return a->instanceId() < b->instanceId(); });
      sorted_ = true;
    }
    return items_;
  }

 private:
  std::vector<T*> items_;
  bool sorted_ = true;
};

}  // namespace eng

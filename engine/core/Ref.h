#pragma once
// Weak handles. Anything a Ref can point at derives from RefTarget, whose life token dies with it;
// a Ref then reads empty. Code keeps Refs, never raw pointers, across frames.

#include <memory>
#include <type_traits>

namespace eng {

class RefTarget {
 public:
  RefTarget() : life_(std::make_shared<char>(0)) {}
  RefTarget(const RefTarget&) : life_(std::make_shared<char>(0)) {}
  RefTarget& operator=(const RefTarget&) { return *this; }
  virtual ~RefTarget() = default;

  std::weak_ptr<void> lifeToken() const { return life_; }

 private:
  std::shared_ptr<void> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  Ref(T& target) { reset(&target); }

  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : life_(other.lifeToken()), ptr_(other.rawPointer()) {}

  T* get() const { return (ptr_ && !life_.expired()) ? ptr_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const RefTarget*>(target)->lifeToken() : std::weak_ptr<void>();
  }

  template <class U>
  Ref<U> as() const {
    return Ref<U>(dynamic_cast<U*>(get()));
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  // For conversions between Ref types only.
  const std::weak_ptr<void>& lifeToken() const { return life_; }
  T* rawPointer() const { return ptr_; }

 private:
  std::weak_ptr<void> life_;
  T* ptr_ = nullptr;
};

}  // namespace eng

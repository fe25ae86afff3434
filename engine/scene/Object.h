#pragma once
// Base of everything that lives in a scene: game objects and their components.

#include <cstdint>
#include <string>

#include "engine/core/Ref.h"

namespace eng {

class Object : public RefTarget {
 public:
  Object();
  ~Object() override;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  virtual const std::string& name() const = 0;
  virtual void setName(std::string name) = 0;

  // Unique for the process, never reused; creation order compares by it.
  std::uint64_t instanceId() const { return instanceId_; }

  // True from the moment a destroy takes hold (end of the frame in which it was asked for, or when
  // its delay ran out) until the object is gone. Lookups skip such objects.
  virtual bool isBeingDestroyed() const { return markedForDestroy_; }

 private:
  friend class Engine;
  std::uint64_t instanceId_;
  bool markedForDestroy_ = false;
};

}  // namespace eng

#pragma once
// A sink for one line of debug text: the last created instance shows what SetDebugText gives it.

#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

class VXDebugHUD : public eng::Behaviour {
 public:
  static inline eng::Ref<VXDebugHUD> instance;

  eng::Ref<eng::Text> debugText;

  void awake() override;

  // Without an instance or a label nothing happens.
  static void SetDebugText(const std::string& text);
};

#pragma once
// The crash sounds an aircraft carries; the crash plays one of them, drawn at random.

#include <array>
#include <string_view>

namespace content::sounds {

enum class CrashSoundKind {
  Thump,   // the airframe hitting the ground: a low, falling thud, a bounce and a rumble
  Crunch,  // balsa and plastic breaking: a burst of cracks that thins out
  Rattle,  // pieces bouncing and skittering away, each ringing at its own pitch
};

inline constexpr std::array<CrashSoundKind, 3> kCrashSoundKinds = {
    CrashSoundKind::Thump, CrashSoundKind::Crunch, CrashSoundKind::Rattle};

// "thump", "crunch", "rattle": for clip names.
constexpr std::string_view crashSoundKindName(CrashSoundKind kind) {
  switch (kind) {
    case CrashSoundKind::Thump:
      return "thump";
    case CrashSoundKind::Crunch:
      return "crunch";
    case CrashSoundKind::Rattle:
      return "rattle";
  }
  return "thump";
}

}  // namespace content::sounds

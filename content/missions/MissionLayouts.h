#pragma once
// The mission layouts: every data/missions/*.json is read at registration and, when it is sound,
// registered as the layout template named after its MISSION member ("VXMission_Tutorial", ...).
// A bad file is logged with its name and first problem and skipped; the others still register.
// Templates a step places are looked up by name when the layout is placed.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

#include "content/missions/MissionLayout.h"

namespace eng {
class GameObject;
class Resources;
}  // namespace eng

namespace content {

inline constexpr const char* kMissionLayoutFolder = "missions";

// The voice of each chat step (by step id), from ChatVoice.
using ChatVoices = std::map<std::string, std::shared_ptr<eng::AudioClip>>;
ChatVoices chatVoices(const MissionLayout& layout);

// The layout as a detached tree: the descriptor and the runner on the root, the targets under
// "Targets", one object per step named by its id, chained as the layout says; chat steps speak with
// their voice from `voices`.
std::unique_ptr<eng::GameObject> buildMissionLayout(const MissionLayout& layout, const eng::Resources& resources,
                                                    const ChatVoices& voices = {});

// Registers the target templates and the sound layouts of `folder` (in file-name order); the number
// of layouts registered.
int registerMissionLayouts(eng::Resources& resources, const std::filesystem::path& folder);
// The same for the streaming-assets folder's "missions".
int registerMissionLayouts(eng::Resources& resources);

}  // namespace content

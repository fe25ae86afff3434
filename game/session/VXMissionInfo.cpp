/*
 * Clears the checkpoint counter when a layout wakes and finds a mission name for the logs, from
 * the scene first and the settings second.
 */
#include "game/session/VXMissionInfo.h"
#include "game/shell/StoredKeys.h"

#include "engine/core/Settings.h"
#include "engine/core/TextFormat.h"
#include "engine/scene/Engine.h"

void VXMissionInfo::awake() { VX_STATICS::MISSION_CHECKPOINT_AMOUNT = 0; }

std::string VXMissionInfo::presentMissionName() {
  if (const VXMissionInfo* info = eng::findObjectOfType<VXMissionInfo>(true))
    if (info->missionPrefab != MISSION::NONE) return eng::text::enumName(info->missionPrefab);
  const int stored = eng::settings().getInt(StoredKeys::kMissionSelected, 1);
  // Compares numbers, so a stored value that matches no member is never cast to MISSION.
  for (MISSION m : eng::text::enumValues<MISSION>())
    if (static_cast<int>(m) == stored) return eng::text::enumName(m);
  return std::to_string(stored);
}

#pragma once
// The map scenes' own sounds, made in code: two background music clips ("Music/FieldMorning",
// "Music/FieldAfternoon") and the two UI clicks ("Sounds/UISelect", "Sounds/UIApply").

class VXUISoundManager;

namespace eng {
class GameObject;
class Resources;
}

namespace content {

inline constexpr const char* kUISelectSound = "Sounds/UISelect";
inline constexpr const char* kUIApplySound = "Sounds/UIApply";

void registerMapSounds(eng::Resources& resources);

// The UI sound manager on `holder`, its two clicks as 2D sources on children named by their clips.
VXUISoundManager& addUISounds(eng::GameObject& holder);

}  // namespace content

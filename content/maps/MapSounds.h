#pragma once
// The map scenes' own sounds, made in code: two background music clips ("Music/FieldMorning",
// "Music/FieldAfternoon") and the two UI clicks ("Sounds/UISelect", "Sounds/UIApply").

namespace eng {
class Resources;
}

namespace content {

inline constexpr const char* kUISelectSound = "Sounds/UISelect";
inline constexpr const char* kUIApplySound = "Sounds/UIApply";

void registerMapSounds(eng::Resources& resources);

}  // namespace content

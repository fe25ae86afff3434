#pragma once
// The shared layer's named assets: the text "JOYSTICK_MODE_INFO", the build configuration
// "VXBuildConfig" and the toolkit's object model "VXTools".

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kJoystickModeInfoFile = "JOYSTICK_MODE_INFO.txt";
inline constexpr const char* kBuildConfigFile = "build_config.json";

void registerShellAssets(eng::Engine& engine);

}  // namespace content

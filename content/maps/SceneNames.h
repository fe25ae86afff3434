#pragma once
// Names of the shell's own scenes in the build list (index 0, 1 and 2; the rest are SCENES member names
// and "VXToolsTestScene").

namespace content {

inline constexpr const char* kFirstScene = "FirstScene";
inline constexpr const char* kLoadingScene = "LoadingScene";
inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kToolsTestScene = "VXToolsTestScene";

}  // namespace content

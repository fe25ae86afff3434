#pragma once
// Files of the streaming-assets folder, for the text assets and tables the content layer registers.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace content {

// The running engine's streaming-assets folder, or the default one when the engine was given none.
std::filesystem::path streamingAssetsFolder();
// The whole file at that path under the folder; nullopt (logged, unless it is missing) otherwise.
std::optional<std::string> readStreamingAsset(std::string_view relativePath);

}  // namespace content

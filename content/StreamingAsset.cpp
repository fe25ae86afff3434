/*
 * Finds the streaming-assets folder and reads files from it, with or without a running engine.
 */
#include "content/StreamingAsset.h"

#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/scene/Engine.h"

namespace content {

std::filesystem::path streamingAssetsFolder() {
  if (eng::Engine* engine = eng::Engine::tryCurrent(); engine && !engine->config().streamingAssetsDir.empty())
    return engine->config().streamingAssetsDir;
  return eng::Paths::defaults().streamingAssetsDir;
}

std::optional<std::string> readStreamingAsset(std::string_view relativePath) {
  // The path must be relative: joining an absolute one would replace the folder.
  return eng::files::readAll(streamingAssetsFolder() / std::filesystem::path(relativePath));
}

}  // namespace content

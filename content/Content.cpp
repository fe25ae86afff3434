#include "content/Content.h"

#include "content/maps/PlaceholderScenes.h"
#include "engine/scene/Engine.h"

namespace content {

void registerAll(eng::Engine& engine) { registerPlaceholderScenes(engine); }

}  // namespace content

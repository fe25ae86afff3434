#pragma once
// One player as the games service knows them. The picture is shared with whoever shows it; it may be
// null (not yet fetched) or a flat placeholder while the service is still loading it.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace sdk::games {

struct PlayerProfile {
  std::string id;
  std::string name;
  std::shared_ptr<eng::Texture2D> picture;
};

}  // namespace sdk::games

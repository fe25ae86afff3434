#pragma once
// Marks jet-burst effects, so the aircraft base can find and switch them off.

#include "engine/scene/Behaviour.h"

class VXJetBurstInterface : public eng::Behaviour {};

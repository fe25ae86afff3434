#pragma once

namespace content::sounds {

// The two looping engine sounds an aircraft carries: the idle source plays at low power, the
// full-throttle source fades in with power and has its pitch bent around 1 at run time.
enum class EngineSoundLoop { Idle, FullThrottle };

}  // namespace content::sounds

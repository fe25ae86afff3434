#pragma once
// Where the user's consent stands. The SDK may report a value outside these four; callers must cope.

namespace sdk::consent {

enum class ConsentStatus : int { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

}  // namespace sdk::consent

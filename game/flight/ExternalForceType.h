#pragma once
// A gust zone's push: steady, or gusts that come and go.

namespace Ventrix {

enum class ExternalForceType { Constant = 0, Variable = 1 };

}  // namespace Ventrix

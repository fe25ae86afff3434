#pragma once
// Whether a named input axis is set up: a registered axis, or a controller axis "Joy{n}Axis{m}" with
// n and m from 1. The input modules that read axes by name test this before they read.

#include <string_view>

namespace Ventrix {

bool inputAxisIsSetUp(std::string_view name);

}  // namespace Ventrix

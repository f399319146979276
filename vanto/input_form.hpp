// The input form of one generator kind: edit the values, F10 prints a run, ESC goes back.
#pragma once

#include "generator_settings.hpp"
#include "session.hpp"

namespace vanto {

void openInputForm(Session& session, GeneratorKind kind);

}  // namespace vanto

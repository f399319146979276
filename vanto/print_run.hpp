// A run: the generator of the settings' kind, its text written piece by piece to the printer,
// then the completion sound and the "Finished Processing" prompt.
#pragma once

#include "generators.hpp"
#include "session.hpp"

namespace vanto {

// Refused (nothing printed) when the kind's own test of its inputs fails.
RunOutcome printRun(Session& session);

}  // namespace vanto

// The printer checks around a run: the ready test before it and the failure routine during it.
#pragma once

#include "screen/printer_ready.hpp"
#include "session.hpp"

namespace vanto {

enum class FailureAnswer { Resume, Abandon };

// Repeats the off-line message until the printer is ready or the user presses ESC.
screen::PrinterAnswer printerReadyTest(Session& session);

// A write to the printer failed: tell the user, close the input form the session holds, wait for
// a key. The piece is lost and the run goes on; ESC abandons the rest of the run, which is invalid
// already, so that a printer that stays off-line does not ask for a key for every piece.
FailureAnswer printerFailure(Session& session);

}  // namespace vanto

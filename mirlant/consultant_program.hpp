// The whole consultant on a screen, put together from its parts: the context with the help and
// data files, the consultation with its report and printer, and the frame with its menu.
#pragma once

#include "mirlant/consultant.hpp"
#include "platform/printer_port.hpp"
#include "screen/screen.hpp"

namespace mirlant {

// Run the consultant until the user quits; returns its exit code. The launcher starts the
// tutorial: a child program on the terminal, the linked tutorial in a web page.
int runConsultantProgram(screen::Screen& scr, platform::PrinterPort& printer,
                         TutorialLauncher& tutorial);

}  // namespace mirlant

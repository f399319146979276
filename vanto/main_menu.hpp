// The frame of the program: banner, main menu and sub-menus, quit box and the orderly exit.
#pragma once

#include "platform/printer_port.hpp"
#include "screen/screen.hpp"

namespace vanto {

// Runs the program on a started screen layer until the user quits; returns the exit status.
int runVanto(screen::Screen& screen, platform::PrinterPort& printer);

}  // namespace vanto

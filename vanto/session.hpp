// What every part of the running program shares: the screen, the two-row MESSAGE LINE, the
// printer, the one settings record and the random source.
#pragma once

#include <memory>

#include "generator_settings.hpp"
#include "platform/printer_port.hpp"
#include "random_source.hpp"
#include "screen/message_line.hpp"
#include "screen/screen.hpp"
#include "screen/window.hpp"

namespace vanto {

struct Session {
    Session(screen::Screen& s, platform::PrinterPort& p) : screen(s), printer(p) {}

    screen::Screen& screen;
    platform::PrinterPort& printer;
    screen::MessageLine messageLine{screen, screen::kRows - 2, 2};
    GeneratorSettings settings;
    RandomSource source;
    // Runs printed so far: each run is one print job, titled with its number.
    int runs = 0;
    // The window of the input form being edited, if any: the printer-failure routine closes it.
    std::unique_ptr<screen::Window> form;
};

// Clear the MESSAGE LINE and write two texts centred on its two rows.
void showMessagePair(Session& session, std::string_view first, std::string_view second);

}  // namespace vanto

// What the consultant's pieces share for the whole run, handed to each by reference: the screen,
// the MESSAGE LINE, the sounds, the HELP WINDOW, the printer and the clock, with the key table of
// every scroll window and the places of the data files.
#pragma once

#include <filesystem>

#include "consult/help_text.hpp"
#include "consult/report_assembly.hpp"
#include "help_window.hpp"
#include "platform/date_time.hpp"
#include "platform/printer_port.hpp"
#include "screen/message_line.hpp"
#include "screen/scroll_window.hpp"
#include "sounds.hpp"

namespace mirlant {

struct DataFiles {
    std::filesystem::path help{consult::kHelpFile};
    std::filesystem::path recommendations{consult::kRecommendationFile};
};

struct ConsultantContext {
    // The MESSAGE LINE takes the consultant's colour and blanks the rest of the row it writes.
    ConsultantContext(screen::Screen& screen, platform::PrinterPort& printer,
                      const platform::DateTimeSource& clock, DataFiles files = {});
    ConsultantContext(const ConsultantContext&) = delete;
    ConsultantContext& operator=(const ConsultantContext&) = delete;

    screen::Screen& screen;
    // One table for all of the consultant's scroll windows.
    screen::ScrollKeyTable scrollKeys;
    screen::MessageLine messageLine;
    Sounds sounds;
    HelpWindow help;
    platform::PrinterPort& printer;
    const platform::DateTimeSource& clock;
    DataFiles files;
};

}  // namespace mirlant

// Printing the report: the printer check that talks to the user while the printer is off-line,
// and the print itself with its sounds and MESSAGE LINE texts.
#pragma once

#include <filesystem>

#include "consult/report_assembly.hpp"
#include "consult/report_text.hpp"
#include "platform/date_time.hpp"
#include "platform/printer_port.hpp"
#include "screen/message_line.hpp"
#include "sounds.hpp"

namespace mirlant {

// What showing and printing a report needs of the rest of the consultant.
struct ReportServices {
    Sounds& sounds;
    screen::MessageLine& messageLine;
    platform::PrinterPort& printer;
    const platform::DateTimeSource& clock;
    // The recommendation text the report is assembled from.
    std::filesystem::path textFile{consult::kRecommendationFile};
};

enum class PrinterAnswer { Ready, Cancelled };

enum class Delivery { Complete, Incomplete, None };

// Sends the whole report with its end banner (dated `when`) to the printer; how much of it the
// printer took.
Delivery sendReport(const consult::ReportText& text, const platform::DateTime& when,
                    platform::PrinterPort& printer);

// Checks the printer; while it is off-line, says so and waits for a key: ESC cancels, any other
// key checks again.
PrinterAnswer printerReady(const ReportServices& services);

// Prints the whole report with its end banner (the date and time read once, now), tells the user
// how it went and waits for a key; then puts the scroll hint back.
void printReport(const consult::ReportText& text, const ReportServices& services);

}  // namespace mirlant

// Printing the report: the printer check that talks to the user while the printer is off-line,
// and the print itself with its sounds and MESSAGE LINE texts.
#pragma once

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
};

enum class PrinterAnswer { Ready, Cancelled };

// Checks the printer; while it is off-line, says so and waits for a key: ESC cancels, any other
// key checks again.
PrinterAnswer printerReady(const ReportServices& services);

// Prints the whole report with its end banner (the date and time read once, now), tells the user
// how it went and waits for a key; then puts the scroll hint back.
void printReport(const consult::ReportText& text, const ReportServices& services);

}  // namespace mirlant

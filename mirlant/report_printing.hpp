// Printing the report: the printer check that talks to the user while the printer is off-line,
// and the print itself with its sounds and MESSAGE LINE texts.
#pragma once

#include "consult/report_text.hpp"
#include "consultant_context.hpp"
#include "platform/date_time.hpp"
#include "platform/printer_port.hpp"
#include "screen/printer_ready.hpp"

namespace mirlant {

enum class Delivery { Complete, Incomplete, None };

// Sends the whole report with its end banner (dated `when`) to the printer; how much of it the
// printer took.
Delivery sendReport(const consult::ReportText& text, const platform::DateTime& when,
                    platform::PrinterPort& printer);

// Checks the printer; while it is off-line, says so and waits for a key: ESC cancels, any other
// key checks again.
screen::PrinterAnswer printerReady(ConsultantContext& context);

// Prints the whole report with its end banner (the date and time read once, now), tells the user
// how it went and waits for a key; then puts the scroll hint back.
void printReport(const consult::ReportText& text, ConsultantContext& context);

}  // namespace mirlant

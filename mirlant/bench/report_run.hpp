// What the REPORT WINDOW's benchmarks run: the longest report a recommendation text can give,
// and the step from the confirmed SUMMARY BOX to the report on the screen.
#pragma once

#include <string>

#include "consult/consultation_choices.hpp"
#include "platform/date_time.hpp"
#include "platform/printer_port.hpp"
#include "screen/screen.hpp"

namespace mirlant::bench {

// Every combination of answers that passes the checks, built into a report from the text at
// path; the first of the longest. Throws when the text cannot be loaded.
consult::ConsultationChoices longestReport(const std::string& path);

// As the consultant goes on once the SUMMARY BOX is confirmed: a new REPORT WINDOW with the
// summary of the answers, the recommendations from the text in the current directory under
// the scroll hint, and its keys until the user leaves it.
void confirmAndShowReport(screen::Screen& screen, const consult::ConsultationChoices& choices,
                          platform::PrinterPort& printer, const platform::DateTimeSource& clock);

}  // namespace mirlant::bench

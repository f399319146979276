// The consultant without the screen: a report from the nine answers given on the command line,
// written to standard output as the REPORT WINDOW shows it or as the printer receives it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

#include "consult/consultation_choices.hpp"
#include "platform/command_line.hpp"
#include "platform/date_time.hpp"

namespace mirlant {

// The answers as the choice boxes hold them, or what is wrong with them.
struct CheckedAnswers {
    consult::ConsultationChoices choices;
    bool wellFormed = false;  // nine whole numbers separated by commas
    std::string problem;      // the first failed check, naming its box; empty when none failed
};

// Reads "a,b,...,i" in box order and checks each box as a session does: its fields' entries as
// the fields take them, then the checks between the answers.
CheckedAnswers checkAnswers(std::string_view list);

struct ReportCommand {
    std::string answers;
    bool print = false;  // the printer's bytes in place of the rows
    std::filesystem::path textFile;
    const platform::DateTimeSource& clock;
};

// Writes the report to out and returns 0; a wrong list returns 2 and a failed load of the
// recommendation text 1, with the message on err. A malformed list is a wrong command line.
int runReportCommand(const ReportCommand& command, const platform::ProgramUsage& usage,
                     std::ostream& out, std::ostream& err);

}  // namespace mirlant

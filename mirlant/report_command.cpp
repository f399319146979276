// The report from answers on the command line, built by the engine's own assembly and sent by
// the REPORT WINDOW's own print routine.
#include "report_command.hpp"

#include <ostream>
#include <vector>

#include "consult/choice_catalogue.hpp"
#include "consult/choice_check.hpp"
#include "consult/load_failure_text.hpp"
#include "consult/report_assembly.hpp"
#include "consult/screen/choice_boxes.hpp"
#include "report_printing.hpp"
#include "screen/form.hpp"

namespace mirlant {
namespace {

// Yields one part more than there are commas: "1,,2" gives "1", "" and "2", and an empty list
// gives one empty part. The parts are views into the caller's characters, so they must not outlive
// them.
std::vector<std::string_view> split(std::string_view list) {
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t comma = list.find(',');
        // Without a comma left, the count is npos and substr takes all the rest, which becomes the
        // last part.
        parts.push_back(list.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        list.remove_prefix(comma + 1);
    }
}

// One leading minus is allowed, a plus or a blank is not: "-12" passes, while "-" is empty once
// its sign is gone and fails. Length is not limited here; checkEntry gets the text next.
bool isWholeNumber(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// A failed check as the command reports it: the box, then the MESSAGE LINE text a session shows.
std::string boxProblem(int box, std::string_view message) {
    return "box " + std::to_string(box) + ": " + std::string(message);
}

// The printer port of --print: standard output, always ready.
class OutputPort : public platform::PrinterPort {
  public:
    explicit OutputPort(std::ostream& out) : out_(out) {}
    std::uint8_t status() override { return platform::kPrinterReady; }
    // A stream that has failed converts to false, which is how sendReport learns that it must stop
    // sending rows.
    bool write(std::string_view text) override { return static_cast<bool>(out_ << text); }

  private:
    std::ostream& out_;
};

void writeRows(const consult::ReportText& text, std::ostream& out) {
    for (const std::string& row : text.rows()) out << row << '\n';
}

}  // namespace

CheckedAnswers checkAnswers(std::string_view list) {
    CheckedAnswers checked;
    const std::vector<std::string_view> parts = split(list);
    // A malformed list returns with wellFormed false and problem still empty, so callers must test
    // wellFormed before they take an empty problem for success.
    if (parts.size() != std::size_t{consult::kAnswerCount}) return checked;
    for (const std::string_view part : parts) {
        if (!isWholeNumber(part)) return checked;
    }
    checked.wellFormed = true;
    std::size_t next = 0;
    int box = 0;
    for (const consult::ChoiceBoxSpec& spec : consult::choiceBoxes()) {
        ++box;
        for (const consult::EntryFieldSpec& fieldSpec : spec.fields) {
            const screen::FormField field = consult::choiceField(fieldSpec, checked.choices);
            // next runs on across the boxes and has no bound of its own: the fields of all boxes
            // together must number kAnswerCount, the size checked above.
            const screen::ParsedEntry entry = screen::checkEntry(field, parts[next++]);
            if (entry.error != screen::EntryError::None) {
                checked.problem = boxProblem(box, screen::entryErrorMessage(entry.error));
                return checked;
            }
            // Values are stored field by field because checkChoices below reads them from
            // checked.choices. After a failure the choices therefore hold only the answers taken
            // so far.
            screen::storeValue(field, entry.value);
        }
        // Runs once per box, after its last field is stored; box counts from 1 and is also the
        // number the message names.
        if (const consult::Contradiction found = consult::checkChoices(checked.choices, box);
            found != consult::Contradiction::None) {
            checked.problem = boxProblem(box, consult::contradictionMessage(found));
            return checked;
        }
    }
    return checked;
}

int runReportCommand(const ReportCommand& command, const platform::ProgramUsage& usage,
                     std::ostream& out, std::ostream& err) {
    const CheckedAnswers checked = checkAnswers(command.answers);
    if (!checked.wellFormed) {
        return platform::usageError(usage, "ANSWERS must be nine whole numbers separated by commas",
                                    err);
    }
    if (!checked.problem.empty()) {
        err << "mirlant: " << checked.problem << '\n';
        return 2;
    }
    consult::ReportText text;
    consult::appendReportHeader(text);
    consult::appendSummaryBlock(text, checked.choices);
    // The rows gather in text and nothing has gone to out yet, so a failed load leaves the output
    // empty.
    const consult::RecommendationOutcome outcome =
        consult::appendRecommendationsFromFile(text, checked.choices, command.textFile);
    if (!outcome.load) {
        const consult::LoadFailureText failure = consult::loadFailureText(outcome.load);
        const std::string file =
            outcome.load.file == consult::StoreFile::Index
                ? "write the index " + consult::indexPathFor(command.textFile).filename().string() +
                      " beside " + command.textFile.string()
                : "read " + command.textFile.string();
        // The composed "cannot read" or "cannot write the index" message is used only when
        // loadFailureText supplies no wording of its own.
        err << "mirlant: " << (failure.what.empty() ? "cannot " + file : std::string(failure.what))
            << '\n';
        if (!failure.advice.empty()) err << failure.advice << '\n';
        return 1;
    }
    bool complete = true;
    if (!command.print) {
        writeRows(text, out);
    } else {
        OutputPort port(out);
        // The clock is read only for a print, since plain rows carry no end banner. Anything short
        // of Complete counts as a failure.
        complete = sendReport(text, command.clock.now(), port) == Delivery::Complete;
    }
    int status = platform::finishOutput(out, usage, err);
    // This must follow finishOutput, whose result would otherwise overwrite the 1.
    if (!complete) status = 1;
    // The report is written all the same, with a row in place of each missing section.
    if (!outcome.missing.empty()) {
        err << "mirlant: " << command.textFile.string() << " lacks the sections";
        for (const std::string& keyword : outcome.missing) err << ' ' << keyword;
        err << '\n';
        status = 1;
    }
    return status;
}

}  // namespace mirlant

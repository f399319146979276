// A run sent to the printer piece by piece as one print job, then the completion sound and
// prompt.
#include "print_run.hpp"

#include <string>

#include "printed_stream.hpp"
#include "printer_status.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/tone.hpp"

namespace vanto {

namespace {

// Each piece goes to the printer as soon as it is made; a failed write runs the failure routine
// and the piece is lost. Once the user has abandoned the run there, nothing more is sent.
class PrinterOutput : public PieceOutput {
  public:
    explicit PrinterOutput(Session& session) : session_(session) {}
    void write(std::string_view piece) override {
        if (abandoned_ || session_.printer.write(piece)) return;
        abandoned_ = printerFailure(session_) == FailureAnswer::Abandon;
    }
    bool abandoned() const { return abandoned_; }

  private:
    Session& session_;
    bool abandoned_ = false;
};

std::string jobTitle(const Session& session) {
    return "vanto run " + std::to_string(session.runs + 1) + ", seed " +
           std::to_string(session.settings.seed);
}

}  // namespace

RunOutcome printRun(Session& session) {
    session.printer.beginJob(jobTitle(session));
    PrinterOutput output(session);
    PrintedStream stream(session.settings, output);
    const RunOutcome outcome = generate(session.settings, session.source, stream);
    // A spooler takes the job only at its end, which can fail like any piece of it.
    if (!session.printer.endJob() && !output.abandoned()) {
        static_cast<void>(printerFailure(session));
    }
    if (outcome == RunOutcome::Refused) return RunOutcome::Refused;
    ++session.runs;
    screen::tone(session.screen, 800, 6);
    screen::tone(session.screen, 300, 5);
    session.messageLine.writeCentred("Finished Processing: Press Any Key to Continue.");
    screen::waitForAnyKey(session.screen);
    session.messageLine.clear();
    session.screen.discardPendingEvents();
    return RunOutcome::Done;
}

}  // namespace vanto

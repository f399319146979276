// A run sent to the printer piece by piece, then the completion sound and prompt.
#include "print_run.hpp"

#include "printed_stream.hpp"
#include "printer_status.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/tone.hpp"

namespace vanto {

namespace {

// Each piece goes to the printer as soon as it is made; a failed write runs the failure routine
// and the piece is lost.
class PrinterOutput : public PieceOutput {
  public:
    explicit PrinterOutput(Session& session) : session_(session) {}
    void write(std::string_view piece) override {
        if (!session_.printer.write(piece)) printerFailure(session_);
    }

  private:
    Session& session_;
};

}  // namespace

RunOutcome printRun(Session& session) {
    PrinterOutput output(session);
    PrintedStream stream(session.settings, output);
    if (generate(session.settings, session.source, stream) == RunOutcome::Refused) {
        return RunOutcome::Refused;
    }
    screen::tone(session.screen, 800, 6);
    screen::tone(session.screen, 300, 5);
    session.messageLine.writeCentred("Finished Processing: Press Any Key to Continue.");
    screen::waitForAnyKey(session.screen);
    session.messageLine.clear();
    session.screen.discardPendingKeys();
    return RunOutcome::Done;
}

}  // namespace vanto

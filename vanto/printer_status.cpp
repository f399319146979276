// The printer-ready test before a run and the failure routine during one.
#include "printer_status.hpp"

#include "screen/dialog_boxes.hpp"
#include "screen/tone.hpp"

namespace vanto {

ReadyAnswer printerReadyTest(Session& session) {
    for (;;) {
        session.messageLine.clear();
        const bool ready = platform::isPrinterReady(session.printer.status());
        // Asking a spooler can take a while; keys typed meanwhile answer nothing shown yet.
        session.screen.discardPendingEvents();
        if (ready) return ReadyAnswer::Proceed;
        showMessagePair(session, "Printer OFF-LINE -- Put it On-line & Press a Key to Continue",
                        "OR: Press [ESC] to Cancel Printing");
        screen::errorBeep(session.screen);
        if (screen::waitForAnyKey(session.screen) == screen::kEsc) {
            session.messageLine.clear();
            return ReadyAnswer::Cancel;
        }
    }
}

FailureAnswer printerFailure(Session& session) {
    showMessagePair(session,
                    "PRINTER WENT OFF-LINE WHILE PROCESSING: OUTPUT IS INVALID FOR THIS RUN!",
                    "GET PRINTER BACK ON-LINE. THEN PRESS ANY KEY TO RESUME");
    session.screen.hideCursor();
    session.screen.flush();
    session.screen.backend().bell();
    if (session.openForm) {
        session.openForm->close();
        session.openForm = nullptr;
    }
    return screen::waitForAnyKey(session.screen) == screen::kEsc ? FailureAnswer::Abandon
                                                                 : FailureAnswer::Resume;
}

}  // namespace vanto

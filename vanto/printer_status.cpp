// The printer-ready test before a run and the failure routine during one.
#include "printer_status.hpp"

#include "screen/dialog_boxes.hpp"
#include "screen/tone.hpp"

namespace vanto {

ReadyAnswer printerReadyTest(Session& session) {
    for (;;) {
        session.messageLine.clear();
        if (platform::isPrinterReady(session.printer.status())) return ReadyAnswer::Proceed;
        showMessagePair(session, "Printer OFF-LINE -- Put it On-line & Press a Key to Continue",
                        "OR: Press [ESC] to Cancel Printing");
        screen::errorBeep(session.screen);
        if (screen::waitForAnyKey(session.screen) == screen::kEsc) {
            session.messageLine.clear();
            return ReadyAnswer::Cancel;
        }
    }
}

void printerFailure(Session& session) {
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
    screen::waitForAnyKey(session.screen);
}

}  // namespace vanto

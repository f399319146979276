// The printer-ready test before a run and the failure routine during one.
#include "printer_status.hpp"

#include "screen/dialog_boxes.hpp"

namespace vanto {

screen::PrinterAnswer printerReadyTest(Session& session) {
    return screen::printerReady(
        session.messageLine,
        {screen::OffLineMessage::Placement::Centred,
         "Printer OFF-LINE -- Put it On-line & Press a Key to Continue",
         "OR: Press [ESC] to Cancel Printing"},
        [&session] { return platform::isPrinterReady(session.printer.status()); });
}

FailureAnswer printerFailure(Session& session) {
    showMessagePair(session,
                    "PRINTER WENT OFF-LINE WHILE PROCESSING: OUTPUT IS INVALID FOR THIS RUN!",
                    "GET PRINTER BACK ON-LINE. THEN PRESS ANY KEY TO RESUME");
    session.screen.hideCursor();
    // The message has to be on the display before the wait below blocks.
    session.screen.flush();
    session.screen.backend().bell();
    // The form is null when no input form is being edited.
    if (session.form) session.form->close();
    // Any key but ESC resumes; Abandon makes PrinterOutput drop the remaining pieces.
    return screen::waitForAnyKey(session.screen) == screen::kEsc ? FailureAnswer::Abandon
                                                                 : FailureAnswer::Resume;
}

}  // namespace vanto

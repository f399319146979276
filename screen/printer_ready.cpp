// The off-line wait before a print.
#include "printer_ready.hpp"

#include "dialog_boxes.hpp"
#include "tone.hpp"

namespace screen {

PrinterAnswer printerReady(MessageLine& messageLine, const OffLineMessage& offLine,
                           const std::function<bool()>& isReady) {
    Screen& screen = messageLine.window().screen();
    for (;;) {
        messageLine.clear();
        const bool ready = isReady();
        // Asking a spooler can take a while; keys typed meanwhile answer nothing shown yet.
        screen.discardPendingEvents();
        if (ready) return PrinterAnswer::Ready;
        if (offLine.placement == OffLineMessage::Placement::Centred) {
            messageLine.writeCentred(offLine.first);
            messageLine.writeCentredOnRow(1, offLine.second);
        } else {
            messageLine.write(offLine.first);
        }
        errorBeep(screen);
        if (waitForAnyKey(screen) == kEsc) {
            messageLine.clear();
            return PrinterAnswer::Cancelled;
        }
    }
}

}  // namespace screen

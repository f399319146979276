// The print dialogue of the REPORT WINDOW.
#include "report_printing.hpp"

#include "colours.hpp"
#include "consult/report_assembly.hpp"
#include "printed_report.hpp"
#include "screen/dialog_boxes.hpp"

namespace mirlant {

// One print is one job for the printer, named after the program and the time of the print.
// Sending stops at the first write that fails; the closing lines still go, so that whatever
// reached the printer ends with the banner. A job the printer cannot take at its end is lost
// whole.
Delivery sendReport(const consult::ReportText& text, const platform::DateTime& when,
                    platform::PrinterPort& printer) {
    printer.beginJob("mirlant report, " + printedDate(when) + " " + printedTime(when));
    bool complete = printer.write(reportOpening());
    bool any = complete;
    for (const std::string& row : text.rows()) {
        if (!complete) break;
        complete = printer.write(reportRow(row));
        any = any || complete;
    }
    const bool closed = printer.write(reportClosing(when));
    if (!printer.endJob()) return Delivery::None;
    if (complete && closed) return Delivery::Complete;
    return any || closed ? Delivery::Incomplete : Delivery::None;
}

screen::PrinterAnswer printerReady(ConsultantContext& context) {
    return screen::printerReady(
        context.messageLine,
        {screen::OffLineMessage::Placement::FirstColumn,
         " PRINTER OFF-LINE: Turn it On & Press [F10] to Print; [ESC] to Cancel Print",
         {}},
        [&context] { return platform::isPrinterReady(context.printer.status()); });
}

void printReport(const consult::ReportText& text, ConsultantContext& context) {
    const platform::DateTime when = context.clock.now();
    Sounds& sounds = context.sounds;
    screen::MessageLine& line = context.messageLine;
    if (printerReady(context) == screen::PrinterAnswer::Ready) {
        sounds.trill();
        line.writeCentred("SENDING RESULTS TO PRINTER -- PLEASE WAIT", kPrintingColour);
        context.screen.flush();
        switch (sendReport(text, when, context.printer)) {
            case Delivery::Complete:
                sounds.trill();
                line.writeCentred("RESULTS SENT TO PRINTER -- PRESS ANY KEY TO CONTINUE",
                                  kPrintedColour);
                break;
            case Delivery::Incomplete:
                line.writeCentred(
                    "PRINTER ERROR: REPORT NOT COMPLETELY PRINTED -- PRESS ANY KEY TO CONTINUE");
                sounds.errorBeep();
                break;
            case Delivery::None:
                line.writeCentred("PRINTER ERROR: REPORT NOT PRINTED -- PRESS ANY KEY TO CONTINUE");
                sounds.errorBeep();
                break;
        }
        screen::waitForAnyKey(context.screen);
    }
    sounds.trill();
    line.clear();
    line.write(consult::kReportScrollHint);
}

}  // namespace mirlant

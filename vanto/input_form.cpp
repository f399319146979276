// The input form's window, its editing and the runs that F10 starts from it.
#include "input_form.hpp"

#include <memory>

#include "colours.hpp"
#include "form_table.hpp"
#include "print_run.hpp"
#include "printer_status.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/form.hpp"
#include "screen/tone.hpp"

namespace vanto {

void openInputForm(Session& session, GeneratorKind kind) {
    session.settings.kind = kind;
    screen::FormOptions options;
    options.refusalTone = {100, 30};
    options.confirm = false;

    // The session holds the window while the form is edited, so that the printer-failure routine
    // can close it; it goes however editing ends.
    session.form = std::make_unique<screen::Window>(session.screen, 14, 0, 9, screen::kCols,
                                                    kFormColour, screen::Border::Double);
    const struct Release {
        Session& session;
        ~Release() { session.form.reset(); }
    } release{session};
    screen::Window& window = *session.form;
    window.setShadow({});
    window.setOpening(screen::OpenStyle::Plain);
    window.setTitle(std::string(formTitle(kind)), screen::kCentre, kFormTitleColour);
    window.open();
    window.write(5, screen::kCentre,
                 "Usage: ENTER all required value(s), THEN press [F10] to compute.",
                 kFormUsageColour);
    window.write(6, screen::kCentre, "OR: press [ESC] to return to Menu.", kFormUsageColour);

    screen::Form form(window, session.messageLine, options);
    for (screen::FormField& field : formFields(kind, session.settings))
        form.addField(std::move(field));
    form.show();

    while (window.isOpen()) {
        session.messageLine.clear();
        form.beginEditing();
        if (screen::runModal(session.screen, form) == screen::kEsc) break;
        session.messageLine.clear();
        if (printerReadyTest(session) == screen::PrinterAnswer::Cancelled) break;
        if (const auto problem = crossFieldProblem(session.settings)) {
            screen::errorBeep(session.screen);
            showMessagePair(session, *problem, "Press any Key to Return and Edit Form");
            screen::waitForAnyKey(session.screen);
            session.messageLine.clear();
            continue;
        }
        printRun(session);
    }
    // A printer failure during the run has already closed the form.
    if (window.isOpen()) window.close();
    session.messageLine.clear();
}

}  // namespace vanto

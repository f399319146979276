// The consultant's frame: start-up, the main menu and its actions, and the orderly end.
#include "consultant.hpp"

#include "colours.hpp"
#include "help_window.hpp"
#include "screen/box_chars.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/ready_made.hpp"
#include "splash.hpp"

namespace mirlant {
namespace {

using namespace screen;

// Runs the consultant as one modal loop over a menu of four items. run prepares the screen and
// adds the items, then leaves control to runModal, which calls back into the action methods. The
// actions share the splash, the message line and the menu, and the loop goes on with them
// afterwards. quitConsultant undoes the start-up and stops the menu, which ends the loop.
constexpr int kFullStepLimit = 20;

}  // namespace

const std::string& menuHint() {
    // Bytes 18 and 19 hex are the up and down arrows of the PC character set; the blank after them
    // ends the second escape.
    static const std::string hint =
        "Select with \x18\x19 Keys & [ENTER], or Type NUMBER of Choice.  Press [F1] for HELP";
    return hint;
}

// Members are built in the order the class declares them, so menuWindow_ exists before menu_ takes
// it. The window's 9 rows are four items, three separators and two border rows.
Consultant::Consultant(ConsultantContext& context, Consultation& consultation,
                       TutorialLauncher& tutorial)
    : context_(context),
      screen_(context.screen),
      messageLine_(context.messageLine),
      consultation_(consultation),
      tutorial_(tutorial),
      background_(makeBackgroundWindow(screen_, kBackgroundColour)),
      menuWindow_(screen_, 10, 30, 9, 21, kMainMenuColour, Border::Double),
      menu_(menuWindow_, messageLine_,
            MenuOptions{
                MenuColours{kMainMenuItemColour, kMainMenuHotKeyColour, kMainMenuCurrentColour},
                Movement::Sequential, false, [this](const MenuItem& item) {
                    context_.help.showHelp(item.helpKeyword, kMenuHelp, messageLine_);
                }}) {
    background_->setOpening(OpenStyle::Exploding, StartShape::TopLeft, kFullStepLimit);
}

int Consultant::run() {
    startUp();
    menu_.show();
    runModal(screen_, menu_);
    return 0;
}

void Consultant::startUp() {
    // Taken before start-up hides the cursor, since quitConsultant puts this state back.
    savedCursor_ = screen_.cursor();
    background_->open();
    screen_.hideCursor();
    background_->fill(kDarkShade, kBackgroundShadeColour);
    splash_ = showSplash(screen_);
    if (!context_.help.openHelpFile(context_.files.help)) {
        messageLine_.open();
        messageLine_.writeCentred(
            "CAN'T FIND 'MIRLANT.HLP': HELP SYSTEM WON'T WORK. PRESS ANY KEY TO CONTINUE");
        context_.sounds.errorBeep();
        waitForAnyKey(screen_);
        messageLine_.close();
    }
    buildMainMenu();
}

void Consultant::buildMainMenu() {
    struct Entry {
        const char* text;
        const char* keyword;
        void (Consultant::*action)();
    };
    const Entry entries[] = {
        {"1-RUN MIRLANT", "*RUNIT", &Consultant::runAction},
        {"2-Tutorial", "*TUTOR", &Consultant::tutorialAction},
        {"3-Sound On/Off", "*SOUND", &Consultant::soundAction},
        {"4-QUIT MIRLANT", "*QUITIT", &Consultant::quitAction},
    };
    int row = 0;
    for (const Entry& e : entries) {
        // Items stand on rows 0, 2, 4 and 6, so the separators fall on rows 1, 3 and 5, with none
        // before the first item.
        if (row > 0) {
            menu_.addLine({Orientation::Horizontal, LineStyle::Single, row - 1, 0,
                           menuWindow_.textCols(), kMainMenuColour});
        }
        // The action pointer is copied into the callback because entries is gone once this method
        // returns, while the callback runs later.
        menu_.addItem(
            {row, 2, e.text, e.keyword, menuHint(), [this, a = e.action] { (this->*a)(); }});
        row += 2;
    }
}

void Consultant::writeMenuHint() {
    messageLine_.clear();
    messageLine_.write(menuHint());
}

void Consultant::runAction() {
    menu_.hide();
    // The old splash goes before the session and a new one is made after it, so splash_ is null
    // while the session runs.
    splash_->close();
    splash_.reset();
    consultation_.runSession();
    splash_ = showSplash(screen_);
    writeMenuHint();
    menu_.show();
}

void Consultant::tutorialAction() {
    const std::optional<std::string> tutorial = tutorial_.find();
    if (!tutorial) {
        messageLine_.clear();
        messageLine_.writeCentred(
            "CAN'T RUN TUTORIAL: 'ORNEX' NOT FOUND. PRESS ANY KEY TO CONTINUE.");
        context_.sounds.errorBeep();
        waitForAnyKey(screen_);
    } else {
        Window cover(screen_, 0, 0, kRows, kCols, kTutorialCoverColour, Border::None);
        cover.setOpening(OpenStyle::Exploding, StartShape::TopLeft, kFullStepLimit);
        cover.open();
        // The cover must be written out before suspend gives up the terminal, and it can close
        // only after resume.
        screen_.flush();
        screen_.suspend();
        tutorial_.run(*tutorial);
        screen_.resume();
        cover.close();
        screen_.hideCursor();
    }
    menu_.setCurrent(0);
}

// Clears the message line as well, so a caller that goes back to the menu must call writeMenuHint.
std::unique_ptr<Window> Consultant::openBox(int colour, const char* question, const char* yes,
                                            const char* no) {
    auto box = openQuestionBox(screen_, {13, 25, colour, kBoxShadowColour, question, yes, no});
    messageLine_.clear();
    return box;
}

void Consultant::soundAction() {
    auto box = openBox(kSoundBoxColour, "SOUND ON?", "Press Y for Yes: ON", "Press N for No: OFF");
    // Yes means on. A session reads the setting as it starts, so a change counts from the next
    // run.
    context_.sounds.setOn(askYesNo(screen_, YesNoQuestion::OtherKeys::Refused));
    box->close();
    writeMenuHint();
    menu_.setCurrent(0);
}

void Consultant::quitAction() {
    auto box =
        openBox(kQuitBoxColour, "ARE YOU SURE?", "Press [ENTER] to Quit", "Press [ESC] to Resume");
    const bool quit = askConfirm(screen_, box.get());
    box->close();
    if (quit) {
        quitConsultant();
        // No hint is written here, as quitConsultant has closed the message line.
        return;
    }
    writeMenuHint();
    menu_.setCurrent(0);
}

// Works from the menu down to the background. The checks let it run when the menu, the message
// line or the splash is already off the screen.
void Consultant::quitConsultant() {
    if (menu_.isShown()) menu_.hide();
    if (messageLine_.isOpen()) messageLine_.close();
    if (splash_ && splash_->isOpen()) splash_->close();
    background_->close();
    screen_.setCursor(savedCursor_.row, savedCursor_.col);
    if (savedCursor_.visible) screen_.showCursor();
    screen_.flush();
    menu_.stop();
}

}  // namespace mirlant

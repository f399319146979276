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

constexpr int kFullStepLimit = 20;

}  // namespace

const std::string& menuHint() {
    static const std::string hint =
        "Select with \x18\x19 Keys & [ENTER], or Type NUMBER of Choice.  Press [F1] for HELP";
    return hint;
}

Consultant::Consultant(Screen& scr, ConsultantServices services, ConsultantParts parts)
    : screen_(scr),
      services_(std::move(services)),
      parts_(std::move(parts)),
      sounds_{scr},
      background_(makeBackgroundWindow(scr, kBackgroundColour)),
      messageLine_(scr),
      menuWindow_(scr, 10, 30, 9, 21, kMainMenuColour, Border::Double),
      menu_(menuWindow_, messageLine_,
            MenuOptions{
                MenuColours{kMainMenuItemColour, kMainMenuHotKeyColour, kMainMenuCurrentColour},
                Movement::Sequential, false, [this](const MenuItem& item) {
                    if (parts_.showHelp)
                        parts_.showHelp(item.helpKeyword, std::string(kMenuHelp), messageLine_);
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
    savedCursor_ = screen_.cursor();
    background_->open();
    screen_.hideCursor();
    background_->fill(kDarkShade, kBackgroundShadeColour);
    splash_ = showSplash(screen_);
    messageLine_.setColour(kMessageLineColour);
    messageLine_.setRestOfRow(true);
    if (parts_.openHelpFile && !parts_.openHelpFile()) {
        messageLine_.open();
        messageLine_.writeCentred(
            "CAN'T FIND 'MIRLANT.HLP': HELP SYSTEM WON'T WORK. PRESS ANY KEY TO CONTINUE");
        sounds_.errorBeep();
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
        if (row > 0) {
            menu_.addLine({Orientation::Horizontal, LineStyle::Single, row - 1, 0,
                           menuWindow_.textCols(), kMainMenuColour});
        }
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
    splash_->close();
    splash_.reset();
    if (parts_.runConsultingSession) parts_.runConsultingSession(sounds_, messageLine_);
    splash_ = showSplash(screen_);
    writeMenuHint();
    menu_.show();
}

void Consultant::tutorialAction() {
    const std::optional<std::string> tutorial = services_.findProgram(kTutorialProgram);
    if (!tutorial) {
        messageLine_.clear();
        messageLine_.writeCentred(
            "CAN'T RUN TUTORIAL: 'ORNEX' NOT FOUND. PRESS ANY KEY TO CONTINUE.");
        sounds_.errorBeep();
        waitForAnyKey(screen_);
    } else {
        Window cover(screen_, 0, 0, kRows, kCols, kTutorialCoverColour, Border::None);
        cover.setOpening(OpenStyle::Exploding, StartShape::TopLeft, kFullStepLimit);
        cover.open();
        screen_.flush();
        screen_.suspend();
        services_.runProgram(*tutorial);
        screen_.resume();
        cover.close();
        screen_.hideCursor();
    }
    menu_.setCurrent(0);
}

std::unique_ptr<Window> Consultant::openBox(int colour, const char* question, const char* yes,
                                            const char* no) {
    auto box = openQuestionBox(screen_, {13, 25, colour, kBoxShadowColour, question, yes, no});
    messageLine_.clear();
    return box;
}

void Consultant::soundAction() {
    auto box = openBox(kSoundBoxColour, "SOUND ON?", "Press Y for Yes: ON", "Press N for No: OFF");
    sounds_.soundOn = askYesNo(screen_, YesNoQuestion::OtherKeys::Refused) ? 1 : 0;
    box->close();
    writeMenuHint();
    menu_.setCurrent(0);
}

void Consultant::quitAction() {
    auto box =
        openBox(kQuitBoxColour, "ARE YOU SURE?", "Press [ENTER] to Quit", "Press [ESC] to Resume");
    const bool quit = askConfirm(screen_);
    box->close();
    if (quit) {
        quitConsultant();
        return;
    }
    writeMenuHint();
    menu_.setCurrent(0);
}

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

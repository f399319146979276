// The program's frame: banner, main menu and sub-menus, the quit box and the orderly exit.
#include "main_menu.hpp"

#include <memory>
#include <string>
#include <vector>

#include "banner.hpp"
#include "colours.hpp"
#include "input_form.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/menu.hpp"
#include "session.hpp"

namespace vanto {

namespace {

// A hex escape swallows every hex digit that follows it, so the character after each code must not
// be one; here a hyphen, a backslash or a blank ends it. All items of the main menu and the
// sub-menus share this text.
const std::string kMenuHint =
    "Menu Selection: Use \x11-\x18\x19-\x10 Arrow Keys & [ENTER], or Type NUMBER of Menu Item.\n"
    "    Note: VANTO Sends All Output to Printer, So Be Sure Printer is On-Line.";

// The two items of a sub-menu, each with the kind whose form it opens; left is the screen column
// of the sub-menu's window.
struct SubMenuText {
    const char* title;
    int left;
    const char* first;
    GeneratorKind firstKind;
    const char* second;
    GeneratorKind secondKind;
};

const SubMenuText kUniform{" SUB-MENU: Uniform Numbers ",          37,
                           "1. INTEGERS RANGING FROM 0 to 32,767", GeneratorKind::UniformIntegers,
                           "2. DECIMALS RANGING FROM 0.0 to 1.0",  GeneratorKind::UniformDecimals};
const SubMenuText kNormal{" SUB-MENU: Normal Numbers ",           37,
                          "1. Numbers with Mean = 0.0, SD = 1.0", GeneratorKind::StandardNormal,
                          "2. Numbers with Any Mean & Std. Dev.", GeneratorKind::Normal};
const SubMenuText kOnes{" SUB-MENU: Random 1's & 0's ",        37,
                        "1. Select Approx. Proportion of 1's", GeneratorKind::ApproximateOnes,
                        "2. Select Exact Proportion of 1's",   GeneratorKind::ExactOnes};
// This one opens from the right half of the main menu, so its 41 columns lie on the left, from 2
// to 42. The others open from the left half and cover 37 to 77.
const SubMenuText kLottery{" SUB-MENU: Lottery Numbers ",  2,
                           "1. Standard Lottery Numbers",  GeneratorKind::Lottery,
                           "2. Pick Digit Sequence (0-9)", GeneratorKind::Digits};

class MainMenu {
  public:
    MainMenu(screen::Screen& screen, platform::PrinterPort& printer)
        : session_(screen, printer),
          startCursor_(screen.cursor()),
          startAttr_(screen.cells().at(0, 0).attr) {}

    int run();

  private:
    screen::MenuOptions menuOptions(bool escapeCloses);
    void buildMainMenu();
    std::unique_ptr<screen::Menu> buildSubMenu(const SubMenuText& text, screen::Window& window);
    void quitBox();
    void exitSequence();

    // The session comes first because the window initialisers below use its screen. Members are
    // destroyed in reverse order, so the menus go before their windows, and the windows before the
    // session.
    Session session_;
    // Cursor and colour are read in the constructor, before run() opens anything, so that
    // exitSequence() can put them back.
    screen::CursorState startCursor_;
    std::uint8_t startAttr_;
    screen::Window banner_{session_.screen,       0, 0, 7, screen::kCols, kBannerColour,
                           screen::Border::Double};
    screen::Window mainWindow_{session_.screen,       7, 0, 7, screen::kCols, kMenuColour,
                               screen::Border::Double};
    // The windows and menus are held by pointer because menus refer to windows and item actions to
    // menus; their addresses must survive growth of the vectors.
    std::vector<std::unique_ptr<screen::Window>> subWindows_;
    std::vector<std::unique_ptr<screen::Menu>> subMenus_;
    std::unique_ptr<screen::Menu> mainMenu_;
};

screen::MenuOptions MainMenu::menuOptions(bool escapeCloses) {
    screen::MenuOptions options;
    options.colours = {kMenuColour, kMenuHotKeyColour, kMenuCurrentColour};
    options.movement = screen::Movement::Grid;
    // Sub-menus close on ESC. The main menu does not, so leaving it goes through the quit box.
    options.escapeCloses = escapeCloses;
    return options;
}

std::unique_ptr<screen::Menu> MainMenu::buildSubMenu(const SubMenuText& text,
                                                     screen::Window& window) {
    window.setTitle(text.title);
    auto menu = std::make_unique<screen::Menu>(window, session_.messageLine, menuOptions(true));
    // The line fills row 1, between the items in rows 0 and 2; its length of 39 is the window's 41
    // columns less the two borders.
    menu->addLine(
        {screen::Orientation::Horizontal, screen::LineStyle::Single, 1, 0, 39, kMenuColour});
    const GeneratorKind first = text.firstKind;
    const GeneratorKind second = text.secondKind;
    // The action keeps its own copy of the kind, so it doesn't depend on the text reference when
    // it runs later.
    menu->addItem(
        {0, 1, text.first, "", kMenuHint, [this, first] { openInputForm(session_, first); }});
    menu->addItem(
        {2, 1, text.second, "", kMenuHint, [this, second] { openInputForm(session_, second); }});
    return menu;
}

void MainMenu::buildMainMenu() {
    mainWindow_.setTitle(" MAIN MENU ", 2);
    mainMenu_ =
        std::make_unique<screen::Menu>(mainWindow_, session_.messageLine, menuOptions(false));
    // The window's 7 rows leave 5 inside the border: items in rows 0, 2 and 4, and lines between
    // them in 1 and 3.
    for (const int row : {1, 3}) {
        mainMenu_->addLine(
            {screen::Orientation::Horizontal, screen::LineStyle::Single, row, 0, 78, kMenuColour});
    }
    mainMenu_->addLine(
        {screen::Orientation::Vertical, screen::LineStyle::Single, 0, 39, 5, kMenuColour});

    // Builds the sub-menu's window and menu at once, but only returns the action that shows them.
    // Each sub-menu is therefore made once and used again at every visit.
    const auto subMenu = [this](const SubMenuText& text) {
        subWindows_.push_back(std::make_unique<screen::Window>(
            session_.screen, 8, text.left, 5, 41, kMenuColour, screen::Border::Double));
        subMenus_.push_back(buildSubMenu(text, *subWindows_.back()));
        // The action gets the plain pointer, while subMenus_ remains the owner.
        screen::Menu* menu = subMenus_.back().get();
        return [this, menu] {
            menu->show();
            screen::runModal(session_.screen, *menu);
        };
    };
    mainMenu_->addItem(
        {0, 2, "1. UNIFORMLY DISTRIBUTED NUMBERS", "", kMenuHint, subMenu(kUniform)});
    mainMenu_->addItem({2, 2, "2. NORMALLY DISTRIBUTED NUMBERS", "", kMenuHint, subMenu(kNormal)});
    mainMenu_->addItem({4, 2, "3. RANDOM 1's and 0's", "", kMenuHint, subMenu(kOnes)});
    // There is only one kind here, so the form opens without a sub-menu. The form leaves the
    // message line empty, so the hint has to be written again afterwards.
    mainMenu_->addItem({0, 42, "4. EXPERIMENTAL RANDOMIZATION", "", kMenuHint, [this] {
                            openInputForm(session_, GeneratorKind::Treatments);
                            session_.messageLine.clear();
                            session_.messageLine.write(kMenuHint);
                        }});
    mainMenu_->addItem({2, 42, "5. LOTTERY NUMBERS", "", kMenuHint, subMenu(kLottery)});
    mainMenu_->addItem({4, 42, "6. QUIT ", "", kMenuHint, [this] { quitBox(); }});
}

void MainMenu::quitBox() {
    const auto box = screen::openQuestionBox(
        session_.screen, {7, 25, kQuitBoxColour, kQuitShadowColour, "ARE YOU SURE?",
                          "Press [ENTER] to Quit", "Press [ESC] to Resume"});
    const bool quit = screen::askConfirm(session_.screen, box.get());
    // The box is closed and the message line cleared for either answer, so the main menu is
    // uncovered before it is stopped or resumed.
    box->close();
    session_.messageLine.clear();
    if (quit) mainMenu_->stop();
}

// Takes the display down and restores the cursor found at the start. The parts are tested first,
// since closing applies only to those still open.
void MainMenu::exitSequence() {
    if (mainMenu_->isShown()) mainMenu_->hide();
    if (session_.messageLine.isOpen()) session_.messageLine.close();
    if (banner_.isOpen()) banner_.close();
    screen::Screen& scr = session_.screen;
    for (int row = 0; row < screen::kRows; ++row) {
        // The attribute of the top left cell at the start is used for the whole blanked screen.
        for (int col = 0; col < screen::kCols; ++col) scr.put(row, col, ' ', startAttr_);
    }
    scr.setCursor(startCursor_.row, startCursor_.col);
    if (startCursor_.visible) {
        scr.showCursor();
    } else {
        scr.hideCursor();
    }
    // Nothing is drawn after this, so the blank screen and the cursor must be sent out here.
    scr.flush();
}

int MainMenu::run() {
    session_.messageLine.setColour(kMessageLineColour);
    session_.messageLine.open();
    // The menus are built after the message line is open and before anything of the main menu is
    // shown.
    buildMainMenu();
    banner_.open();
    drawBanner(banner_);
    mainMenu_->show();
    // Blocks until quitBox() stops the main menu; forms and sub-menus run nested inside this call.
    screen::runModal(session_.screen, *mainMenu_);
    exitSequence();
    return 0;
}

}  // namespace

int runVanto(screen::Screen& screen, platform::PrinterPort& printer) {
    // The menu object lives for the whole run and uses the caller's screen and printer, which must
    // outlast it.
    MainMenu mainMenu(screen, printer);
    return mainMenu.run();
}

}  // namespace vanto

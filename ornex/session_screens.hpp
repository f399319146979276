// The tutorial's demonstration copies of the consultant's screens: the main menu, the HELP WINDOW
// with its zoom, the seven choice boxes of a sample session, the SUMMARY BOX and the REPORT WINDOW.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "consult/choice_catalogue.hpp"
#include "screen/message_line.hpp"
#include "screen/scroll_window.hpp"
#include "screen/window.hpp"

namespace ornex {

// The most steps an exploding window takes once the tutorial's windows are set up.
inline constexpr int kBoxStepLimit = 7;
// showChoiceBox's number for the SUMMARY BOX: the one after the last choice box.
inline constexpr int kSummaryBox = consult::kChoiceBoxCount + 1;
inline constexpr int kHelpBufferLines = 28;
inline constexpr int kReportBufferLines = 61;

// A closed window with a double border at an outer rectangle: every window of the tutorial but
// its background.
std::unique_ptr<screen::Window> makeWindow(screen::Screen& screen, const screen::Rect& r,
                                           int colour);

class SessionScreens {
  public:
    SessionScreens(screen::Screen& screen, screen::MessageLine& messageLine);

    // The menu window, the HELP WINDOW and the REPORT WINDOW: created before the drop shadow is
    // switched on, they open and close at once.
    void createPlainWindows();
    // The choice boxes and the SUMMARY BOX, which take the shadow and growing defaults.
    void createChoiceBoxes();

    void menuDemo();
    // Close the menu window if it is open, and discard it.
    void closeMenuDemo();

    // Box 1 to 7 opens choice box n with its texts; kSummaryBox opens the SUMMARY BOX.
    void showChoiceBox(int n);
    // The answer typed into choice box 1: "1" where the blinking X stood.
    void writeDigitOne();
    // The option of choice box n whose line is at a click, where the box is on top; 0 if none.
    int optionAt(int n, const screen::MouseEvent& click) const;
    // The SUMMARY BOX, then boxes 7 down to 1, each shrinking into its centre point.
    void closeChoiceBoxes();

    // Each runs its scroll window until ESC, then leaves the standard prompt on the MESSAGE LINE
    // and discards the window; from then on the scroll keys keep the changes it made.
    void helpDemo();
    void reportDemo();

  private:
    // Alt-F1 in the HELP WINDOW: 4 lines become 21 and back.
    screen::KeyReply toggleHelpZoom(screen::ScrollWindow& scroll);
    void showSummaryBox();
    void runScrollLoop(screen::Window& window, const std::vector<std::string>& buffer);

    screen::Screen& screen_;
    screen::MessageLine& messageLine_;
    screen::ScrollKeyTable scrollKeys_;
    std::unique_ptr<screen::Window> menu_;
    std::unique_ptr<screen::Window> help_;
    std::unique_ptr<screen::Window> zoomedHelp_;
    std::unique_ptr<screen::Window> report_;
    std::array<std::unique_ptr<screen::Window>, consult::kChoiceBoxCount> choiceBoxes_;
    std::unique_ptr<screen::Window> summary_;
};

}  // namespace ornex

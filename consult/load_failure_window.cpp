// The texts of a failed load of the recommendation text, by error code.
#include "load_failure_window.hpp"

#include <string_view>

#include "colours.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/tone.hpp"
#include "screen/window.hpp"

namespace consult {
namespace {

// Puts a three-row window on the screen, beeps, writes two lines chosen by the error code above a
// fixed key prompt, and holds them until a key is pressed.
constexpr int kTop = 21;
// The writes below use rows 0 to 2, so a further line needs a larger count here.
constexpr int kRows = 3;

struct FailureText {
    std::string_view what;
    std::string_view advice;
};

FailureText failureText(StoreError error) {
    switch (error) {
        case StoreError::NoMemory:
        case StoreError::Full:
            return {"NOT ENOUGH MEMORY TO PROCESS REPORT!", {}};
        case StoreError::CannotOpen:
            return {"CAN'T PROCESS RECOMMENDATIONS!  CAN'T FIND/READ 'MIRLANT.TXT' FILE",
                    "Read Installation Instructions: All MIRLANT files must be in same directory."};
        // Other codes, None included, yield two empty strings, leaving the prompt as the only
        // wording.
        default:
            return {};
    }
}

}  // namespace

void showLoadFailure(screen::Screen& screen, screen::MessageLine& messageLine, StoreError error) {
    messageLine.clear();
    screen::Window window(screen, kTop, 0, kRows, screen::kCols, kLoadFailureColour,
                          screen::Border::None);
    window.open();
    screen::errorBeep(screen);
    const FailureText text = failureText(error);
    window.write(0, screen::kCentre, text.what);
    window.write(1, screen::kCentre, text.advice);
    window.write(2, screen::kCentre, "PRESS ANY KEY TO RETURN TO MENU (SELECT QUIT FROM MENU)");
    // The wait must come before close(), or the message would vanish unread.
    screen::waitForAnyKey(screen);
    window.close();
}

}  // namespace consult

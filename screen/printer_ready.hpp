// The printer check before a print, the same in every program: while the printer is off-line
// the MESSAGE LINE says so with the ERROR BEEP, and a key decides whether to look again.
#pragma once

#include <functional>
#include <string_view>

#include "message_line.hpp"

namespace screen {

enum class PrinterAnswer { Ready, Cancelled };

// What the MESSAGE LINE says while the printer is off-line.
struct OffLineMessage {
    enum class Placement {
        FirstColumn,  // the first text from the first column of the line's text area
        Centred,      // the first text centred on the first row, the second on the second row
    };
    Placement placement = Placement::FirstColumn;
    std::string_view first;
    std::string_view second;
};

// Clears the MESSAGE LINE and asks isReady; while the answer is no, shows the message with the
// ERROR BEEP and waits for a key: ESC clears the line and cancels, any other key asks again.
PrinterAnswer printerReady(MessageLine& messageLine, const OffLineMessage& offLine,
                           const std::function<bool()>& isReady);

}  // namespace screen

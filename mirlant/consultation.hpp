// The consultant's RUN action: the answers and the choice boxes of the run, and one Consulting
// Session with its own REPORT WINDOW each time the user runs it.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "consult/consultation_choices.hpp"
#include "consult/report_assembly.hpp"
#include "consult/screen/choice_boxes.hpp"
#include "platform/date_time.hpp"
#include "platform/printer_port.hpp"
#include "screen/message_line.hpp"
#include "screen/scroll_window.hpp"
#include "sounds.hpp"

namespace mirlant {

// Help at a keyword, with a general help to fall back on.
using HelpHook = std::function<void(const std::string& keyword, const std::string& fallback,
                                    screen::MessageLine& messageLine)>;

class Consultation {
  public:
    // The key table is the program's shared one; the printer and the clock serve every print;
    // every report is assembled from the recommendation text at textFile.
    Consultation(screen::ScrollKeyTable& keys, platform::PrinterPort& printer,
                 const platform::DateTimeSource& clock, HelpHook help,
                 std::filesystem::path textFile = consult::kRecommendationFile);

    // One session: builds the boxes the first time, makes this session's REPORT WINDOW, and
    // returns when the report has been shown or the user has left box 1.
    void runSession(Sounds& sounds, screen::MessageLine& messageLine);

    const consult::ConsultationChoices& choices() const { return choices_; }

  private:
    screen::ScrollKeyTable& keys_;
    platform::PrinterPort& printer_;
    const platform::DateTimeSource& clock_;
    HelpHook help_;
    std::filesystem::path textFile_;
    consult::ConsultationChoices choices_;
    std::unique_ptr<consult::ChoiceBoxes> boxes_;
};

}  // namespace mirlant

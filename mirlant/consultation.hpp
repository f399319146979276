// The consultant's RUN action: the answers and the choice boxes of the run, and one Consulting
// Session with its own REPORT WINDOW each time the user runs it.
#pragma once

#include <memory>

#include "consult/consultation_choices.hpp"
#include "consult/screen/choice_boxes.hpp"
#include "consultant_context.hpp"

namespace mirlant {

class Consultation {
  public:
    // Every report is assembled from the recommendation text the context names.
    explicit Consultation(ConsultantContext& context) : context_(context) {}

    // One session: builds the boxes the first time, makes this session's REPORT WINDOW, and
    // returns when the report has been shown or the user has left box 1.
    void runSession();

    const consult::ConsultationChoices& choices() const { return choices_; }

  private:
    ConsultantContext& context_;
    consult::ConsultationChoices choices_;
    std::unique_ptr<consult::ChoiceBoxes> boxes_;
};

}  // namespace mirlant

// The seven choice boxes on the screen: framed forms whose entry fields write into the answers,
// built once per run and shown one over the other during a Consulting Session.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string_view>

#include "consult/choice_catalogue.hpp"
#include "consult/consultation_choices.hpp"
#include "screen/form.hpp"
#include "screen/message_line.hpp"
#include "screen/window.hpp"

namespace consult {

// The tone that goes with a value the fields refuse; a key that means nothing in a field gets the
// ERROR BEEP instead.
inline constexpr screen::FormTone kFieldErrorTone{100, 30};

// F1 in an entry field: help at the field's keyword.
using FieldHelp = std::function<void(std::string_view keyword)>;

// Where choice box k (1 to 7) stands on the screen and where its texts go inside it. The
// tutorial draws its copies of the boxes from these too.
struct FieldPlace {
    int row = 0;
    int col = 0;
};
struct ChoiceBoxLayout {
    int top = 0;
    int left = 0;
    int rows = 0;
    int cols = 0;
    // The rows of options 1, 2, ... (a continuation line follows its option), and where each
    // entry field's prompt starts; 0 where a box has no such option or field.
    std::array<int, kMostOptions> optionRows{};
    std::array<FieldPlace, kMostFields> fields{};
};
inline constexpr int kChoiceBoxTitleColumn = 2;  // two cells right of the top-left corner

const ChoiceBoxLayout& choiceBoxLayout(int box);
int choiceBoxColour(int box);
// The number of the option of box k whose line (or continuation line) is at a click in the
// box's window, where that window is on top there; 0 if none.
int choiceOptionAt(const screen::Window& window, int box, const screen::MouseEvent& click);
// The box's own texts: option lines, explanations and dividers; the prompts are the fields'.
void drawChoiceBoxTexts(screen::Window& window, int box);
// The form field of an answer's entry field, bound to that answer, with its prompt at place.
screen::FormField choiceField(const EntryFieldSpec& spec, ConsultationChoices& choices,
                              FieldPlace place = {});

struct ChoiceBox {
    ChoiceBox(screen::Screen& screen, int box, screen::MessageLine& messageLine,
              screen::FormOptions options);

    screen::Window window;
    screen::Form form;
};

class ChoiceBoxes {
  public:
    ChoiceBoxes(screen::Screen& screen, screen::MessageLine& messageLine,
                ConsultationChoices& choices, FieldHelp help);

    // Open box k (1 to 7) over whatever is on the screen and draw its texts and the values the
    // answers hold now.
    void show(int box);
    // Edit box k from its first field until the form ends; the key that ended it (ENTER, ESC
    // or another of the form's ending keys).
    screen::KeyCode read(int box);
    // Take box k off the screen: what it covered comes back.
    void hide(int box);

    ChoiceBox& box(int box) { return *boxes_[static_cast<std::size_t>(box - 1)]; }

  private:
    std::array<std::unique_ptr<ChoiceBox>, kChoiceBoxCount> boxes_;
};

// The boxes with their texts and fields, not yet shown. The answers and the MESSAGE LINE must
// outlive them.
std::unique_ptr<ChoiceBoxes> buildChoiceBoxes(screen::Screen& screen,
                                              screen::MessageLine& messageLine,
                                              ConsultationChoices& choices, FieldHelp help);

}  // namespace consult

// Where the choice boxes stand, what each shows, and their forms bound to the answers.
#include "choice_boxes.hpp"

#include <string>

#include "consult/colours.hpp"
#include "screen/box_chars.hpp"

namespace consult {
namespace {

using namespace screen;

// One table of positions, parallel to the catalogue's specs, serves both the drawing and the
// mouse, so a click finds the option that was drawn there. The constructor builds a window and a
// form per box once, and the fields hold pointers into the caller's answers. A box is shown, read
// as often as the caller needs and then hidden; reading runs the form inside a wrapper that turns
// clicks on options into digit and ENTER keys. Box numbers start at 1, the arrays at 0.
constexpr int kOptionColumn = 2;
constexpr int kContinuationColumn = 6;

// Box 7's fields 2 and 3 have three explanatory lines above them, and a divider above those.
constexpr int kExplanationLead = 4;
constexpr int kDividerLead = 5;

// In order: top, left, rows, cols, option rows, field places. Each box stands one row lower and
// two columns further right than the one before, so the title rows of the boxes beneath stay in
// view.
constexpr auto kLayouts = std::to_array<ChoiceBoxLayout>({
    {0, 0, 10, 54, {1, 3, 5}, {{{7, 10}}}},
    {1, 2, 10, 54, {1, 3, 5}, {{{7, 10}}}},
    {2, 4, 12, 54, {1, 3, 5, 6}, {{{9, 10}}}},
    {3, 6, 12, 54, {1, 3, 5, 6, 7}, {{{9, 10}}}},
    {4, 8, 14, 54, {1, 3, 4, 6, 7, 9}, {{{11, 10}}}},
    {5, 10, 14, 54, {1, 3, 4, 6, 8, 9}, {{{11, 10}}}},
    {6, 12, 16, 62, {}, {{{1, 6}, {7, 5}, {13, 5}}}},
});

// Every box of the catalogue has a place, and so has each of its options and fields (no text
// stands in row or column 0 of a box).
constexpr bool placesEveryText() {
    if (kLayouts.size() != kChoiceBoxes.size()) return false;
    for (std::size_t box = 0; box < kLayouts.size(); ++box) {
        for (std::size_t i = 0; i < kChoiceBoxes[box].options.size(); ++i) {
            // Entries left out of a layout are 0, so an option added to box 7, which lists no
            // option rows, would stop the build here.
            if (kLayouts[box].optionRows[i] == 0) return false;
        }
        for (std::size_t f = 0; f < kChoiceBoxes[box].fields.size(); ++f) {
            if (kLayouts[box].fields[f].col == 0) return false;
        }
    }
    return true;
}
static_assert(placesEveryText());

const ChoiceBoxSpec& specOf(int box) {
    return choiceBoxes()[static_cast<std::size_t>(box - 1)];
}

// A box's form with its option lines for the mouse: a click on an option's line (or its
// continuation) enters the option's number as typing the digit would, a second click on the
// same option confirms as ENTER. Clicks elsewhere go to the form; any key starts anew.
class ChoiceBoxInput final : public Widget<KeyCode> {
  public:
    ChoiceBoxInput(ChoiceBox& box, int number) : box_(box), number_(number) {}

    KeyReply handle(const Event& event) override {
        const int option = isClick(event) ? optionAt(*mouseOf(event)) : 0;
        if (option == 0) {
            // A key forgets the clicked option, but a click beside the options does not: clicking
            // option 2, then an empty spot, then option 2 again still confirms.
            if (keyOf(event)) clicked_ = 0;
            return box_.form.handle(event);
        }
        if (option == clicked_) {
            // Forgotten before ENTER is sent, so if the form stays open after it, the next click
            // on this option enters the digit again instead of confirming.
            clicked_ = 0;
            return box_.form.handle(KeyEvent{kEnter});
        }
        clicked_ = option;
        // The entry starts over before the digit arrives. Option 3 is sent as '0' + 3, the key
        // '3', which works for option numbers up to 9.
        box_.form.restartEntry();
        return box_.form.handle(KeyEvent{static_cast<KeyCode>('0' + option)});
    }
    void soundRefusal(Screen& screen) override { box_.form.soundRefusal(screen); }

  private:
    int optionAt(const MouseEvent& click) const {
        return choiceOptionAt(box_.window, number_, click);
    }

    ChoiceBox& box_;
    int number_;
    int clicked_ = 0;  // the option clicked last, until a key or another option
};

}  // namespace

const ChoiceBoxLayout& choiceBoxLayout(int box) {
    return kLayouts[static_cast<std::size_t>(box - 1)];
}

int choiceOptionAt(const Window& window, int box, const MouseEvent& click) {
    const std::optional<TextPosition> at = window.hit(click);
    // Hits left or right of the text area count as no option. Rows need no such test, because a
    // row outside the text matches none of the options below.
    if (!at || at->col < 0 || at->col >= window.textCols()) return 0;
    const ChoiceBoxLayout& layout = choiceBoxLayout(box);
    const ChoiceBoxSpec& spec = specOf(box);
    for (std::size_t i = 0; i < spec.options.size(); ++i) {
        // An option in row 4 answers to rows 4 and 5 when it has a continuation, otherwise to row
        // 4 alone.
        const int first = layout.optionRows[i];
        const int last = first + (spec.options[i].continuation.empty() ? 0 : 1);
        if (at->row >= first && at->row <= last) return static_cast<int>(i) + 1;
    }
    return 0;
}

int choiceBoxColour(int box) {
    // The remainder starts the colours over if there are fewer of them than boxes.
    return kChoiceBoxColours[static_cast<std::size_t>(box - 1) % kChoiceBoxColours.size()];
}

void drawChoiceBoxTexts(Window& window, int box) {
    const ChoiceBoxLayout& layout = choiceBoxLayout(box);
    const ChoiceBoxSpec& spec = specOf(box);
    for (std::size_t i = 0; i < spec.options.size(); ++i) {
        const int row = layout.optionRows[i];
        window.write(row, kOptionColumn, spec.options[i].line);
        if (!spec.options[i].continuation.empty()) {
            window.write(row + 1, kContinuationColumn, spec.options[i].continuation);
        }
    }
    for (std::size_t f = 0; f < spec.fields.size(); ++f) {
        const auto& explanation = spec.fields[f].explanation;
        if (explanation.empty()) continue;
        const int fieldRow = layout.fields[f].row;
        // For the field in row 7 the divider goes to row 2 and three explanatory lines to rows 3
        // to 5. A field with an explanation therefore needs a row of at least 5.
        window.separator(Orientation::Horizontal, LineStyle::Double, fieldRow - kDividerLead, 0,
                         window.textCols(), choiceBoxColour(box));
        for (std::size_t line = 0; line < explanation.size(); ++line) {
            window.write(fieldRow - kExplanationLead + static_cast<int>(line), kCentre,
                         explanation[line]);
        }
    }
}

// The form is constructed on the window, so the window must stay declared before it: members are
// built in that order and destroyed in reverse.
ChoiceBox::ChoiceBox(Screen& screen, int box, MessageLine& messageLine, FormOptions options)
    : window(screen, choiceBoxLayout(box).top, choiceBoxLayout(box).left, choiceBoxLayout(box).rows,
             choiceBoxLayout(box).cols, choiceBoxColour(box), Border::Double),
      form(window, messageLine, std::move(options)) {}

ChoiceBoxes::ChoiceBoxes(Screen& screen, MessageLine& messageLine, ConsultationChoices& choices,
                         FieldHelp help) {
    for (int box = 1; box <= kChoiceBoxCount; ++box) {
        const ChoiceBoxLayout& layout = choiceBoxLayout(box);
        const ChoiceBoxSpec& spec = specOf(box);
        FormOptions options;
        options.refusalTone = kFieldErrorTone;
        options.confirm = false;
        options.fieldColour = choiceBoxColour(box);
        options.currentFieldColour = choiceBoxColour(box);
        options.endPastLastField = true;
        // Called long after this constructor has returned, so it keeps its own copies of the help
        // function and the spec. Without a help function F1 does nothing.
        options.showHelp = [help, spec](int field) {
            if (help) help(spec.fields[static_cast<std::size_t>(field)].helpKeyword);
        };
        auto& made = boxes_[static_cast<std::size_t>(box - 1)];
        made = std::make_unique<ChoiceBox>(screen, box, messageLine, std::move(options));
        made->window.setTitle(std::string(spec.title), kChoiceBoxTitleColumn);
        made->window.setOpening(OpenStyle::Plain);
        made->window.setShadow({true, kDarkShade, kBoxShadowColour});
        for (std::size_t f = 0; f < spec.fields.size(); ++f) {
            // Fields are added in catalogue order, because the help above looks up its keyword by
            // the form's field index.
            made->form.addField(choiceField(spec.fields[f], choices, layout.fields[f]));
        }
    }
}

// The spec names a member of the answers, and choices supplies the object, so the field points
// straight at one answer. That object must stay at its address while the form is in use.
FormField choiceField(const EntryFieldSpec& spec, ConsultationChoices& choices, FieldPlace place) {
    return {place.row,
            place.col,
            std::string(spec.prompt),
            std::string(spec.entryTemplate),
            &(choices.*spec.field),
            FieldRange{static_cast<double>(spec.minimum), static_cast<double>(spec.maximum)},
            ""};
}

void ChoiceBoxes::show(int number) {
    ChoiceBox& b = box(number);
    b.window.open();
    drawChoiceBoxTexts(b.window, number);
    b.form.show();
}

KeyCode ChoiceBoxes::read(int number) {
    ChoiceBox& b = box(number);
    b.form.beginEditing(0);
    // A new wrapper for each read, so a click made in an earlier read cannot turn the first click
    // of this one into ENTER.
    ChoiceBoxInput input(b, number);
    return runModal(b.window.screen(), input);
}

// Only the window closes; the box stays built and can be shown again with its fields still bound.
void ChoiceBoxes::hide(int number) {
    box(number).window.close();
}

std::unique_ptr<ChoiceBoxes> buildChoiceBoxes(Screen& screen, MessageLine& messageLine,
                                              ConsultationChoices& choices, FieldHelp help) {
    return std::make_unique<ChoiceBoxes>(screen, messageLine, choices, std::move(help));
}

}  // namespace consult

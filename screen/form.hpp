// A data-entry form: masked, range-checked fields drawn in a window, each bound to a variable of
// its owner and explained on the MESSAGE LINE while the cursor is in it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "colours.hpp"
#include "field_entry.hpp"
#include "keys.hpp"
#include "message_line.hpp"
#include "widget.hpp"
#include "window.hpp"

namespace screen {

// The variable a field edits; its alternative sets the field's type.
using FieldBinding = std::variant<std::uint16_t*, std::int16_t*, double*>;

struct FormField {
    int row = 0;  // text-area position of the prompt; the entry area follows it directly
    int col = 0;
    std::string prompt;
    std::string mask;
    FieldBinding binding;
    std::optional<FieldRange> range;  // none: the mask alone limits the value
    // Shown on the MESSAGE LINE from its first row; a field without it leaves the line alone.
    std::string help;
};

FieldType fieldType(const FieldBinding& binding);
double boundValue(const FormField& field);
// Stores a value that passed checkFieldValue in the field's variable.
void storeValue(const FormField& field, double v);

// The test of a value before it is stored: the field's range, what its variable can hold and,
// for a double, the whole positions of the mask.
EntryError checkFieldValue(const FormField& field, double v);

// The test of an entry's text: parsed for the field's type (a typed e counts as E), within the
// mask's width and characters as if typed from its first position (a number that is not is too
// large or small for the field), then checkFieldValue.
ParsedEntry checkEntry(const FormField& field, std::string_view text);

struct FormTone {
    int frequency = 0;
    int duration = 0;
};

struct FormOptions {
    // The sound that goes with the layer's own entry-error messages, such as a value out of
    // range. A key that means nothing where the cursor stands gets the ERROR BEEP instead.
    FormTone refusalTone{800, 10};
    // Ask "Do you want to exit/quit this form [y/n] ?" before F10 or ESC ends editing.
    bool confirm = true;
    int fieldColour = kFieldColour;
    int currentFieldColour = kCurrentFieldColour;
    // Moving on from the last field (ENTER, TAB, F8) ends editing with that key as the result,
    // and moving back from the first field stays there; otherwise both moves wrap around.
    bool endPastLastField = false;
    // F1: help on the field with this index; without it F1 is refused.
    std::function<void(int field)> showHelp;
};

// Editing is driven by runModal after beginEditing; it finishes with F10 or ESC as the result
// (or a move past the last field, when the options say so).
// A refused key sounds the ERROR BEEP; an entry that fails its test, the form's refusal tone.
class Form : public Widget<KeyCode> {
  public:
    Form(Window& window, MessageLine& messageLine, FormOptions options);

    void addField(FormField field);

    // Draw the prompts and the values the bound variables hold now.
    void show();
    // Show the help of the current field, or of the given one, and the cursor.
    void beginEditing();
    void beginEditing(int field);
    // Apply one key. F10 finishes once every field passes its test, ESC at once (after the
    // confirmation question when it is asked); the cursor is hidden then. A click on a field's
    // prompt or entry area moves into it under the same test as TAB. Other events are ignored.
    KeyReply handle(const Event& event) override;

    int currentField() const { return current_; }
    // The next character typed replaces the current field's entry, as on entering the field.
    void restartEntry();
    // The text in a field's entry area.
    const std::string& entryText(int field) const {
        return entries_[static_cast<std::size_t>(field)].text;
    }

  private:
    struct Entry {
        std::string text;
        bool fresh = true;    // the first character typed replaces the whole entry
        bool edited = false;  // the text differs from the display of the bound value
    };

    void loadEntry(int index);
    void drawField(int index);
    void enterField(int index);
    void placeCursor();
    // Parses, checks and stores the field's entry; shows the error, notes it for the refusal
    // tone and returns false if it fails.
    bool acceptField(int index);
    // To another field once the current one's entry passes.
    void moveTo(int index);
    int fieldAbove(int step) const;
    bool typeCharacter(char c);
    bool editKey(KeyCode key);
    bool confirmed(std::string_view question);
    KeyReply handleKey(KeyCode key);
    KeyReply finish(KeyCode key);
    // The field whose prompt or entry area is at a click, where the form's window is the one
    // on top; -1 if none.
    int fieldAt(const MouseEvent& click) const;
    KeyReply click(const MouseEvent& click);
    // The current field drawn again with the cursor in it, and the refusal tone after an entry
    // that failed its test.
    void showInput();

    Window& window_;
    MessageLine& messageLine_;
    FormOptions options_;
    std::vector<FormField> fields_;
    std::vector<Entry> entries_;
    int current_ = 0;
    int cursor_ = 0;  // position in the current entry
    bool insert_ = false;
    bool entryRefused_ = false;  // an entry failed its test during this key
};

}  // namespace screen

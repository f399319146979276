// Form editing: moving between fields, typing against the masks, F10's test of every field.
#include "form.hpp"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "dialog_boxes.hpp"
#include "tone.hpp"

namespace screen {

// The window and message line are held by reference, so both must outlive the form; the options
// are copied.
Form::Form(Window& window, MessageLine& messageLine, FormOptions options)
    : window_(window), messageLine_(messageLine), options_(options) {
    // Fields share rows: drawing one must not blank the one to its right.
    window_.setRestOfRow(false);
}

// fields_ and entries_ grow together, so one index serves both. The entry is formatted here, so
// the binding must already point at a live variable. Editing needs at least one field, because the
// current field is indexed without a test.
void Form::addField(FormField field) {
    fields_.push_back(std::move(field));
    entries_.push_back({});
    loadEntry(static_cast<int>(fields_.size()) - 1);
}

FieldType fieldType(const FieldBinding& binding) {
    if (std::holds_alternative<std::uint16_t*>(binding)) return FieldType::UInt16;
    if (std::holds_alternative<std::int16_t*>(binding)) return FieldType::Int16;
    return FieldType::Double;
}

double boundValue(const FormField& f) {
    if (const auto* whole = std::get_if<std::uint16_t*>(&f.binding)) return **whole;
    if (const auto* whole = std::get_if<std::int16_t*>(&f.binding)) return **whole;
    return *std::get<double*>(f.binding);
}

// The casts would drop a fraction or a value outside 16 bits, so the value must have passed
// checkFieldValue first. Numbers parsed for a whole field have no fraction and convert exactly.
void storeValue(const FormField& f, double v) {
    if (auto* unsignedWhole = std::get_if<std::uint16_t*>(&f.binding)) {
        **unsignedWhole = static_cast<std::uint16_t>(v);
    } else if (auto* whole = std::get_if<std::int16_t*>(&f.binding)) {
        **whole = static_cast<std::int16_t>(v);
    } else {
        *std::get<double*>(f.binding) = v;
    }
}

EntryError checkFieldValue(const FormField& f, double v) {
    const FieldType type = fieldType(f.binding);
    const EntryError error = checkValue(v, type, f.range);
    // The width test works on the rounded text: with mask "##@##", 99.999 prints as "100.00",
    // whose point stands at 3, past the mask's 2, so it is out of range.
    if (error == EntryError::None && type == FieldType::Double && !fitsMask(v, f.mask)) {
        return EntryError::OutOfRange;
    }
    return error;
}

ParsedEntry checkEntry(const FormField& f, std::string_view text) {
    std::string typed;
    for (const char c : text) typed += entryCharacter(c);
    ParsedEntry parsed = parseEntry(typed, fieldType(f.binding));
    if (parsed.error != EntryError::None) return parsed;
    // The length is tested before the loop so that the mask is not indexed past its end.
    // Characters are matched by position: "-5" parses for a signed field, but under the mask "UUU"
    // its sign is not allowed and the result is OutOfRange. A parsing error has already returned
    // by now with its more exact message.
    bool typeable = typed.size() <= f.mask.size();
    for (std::size_t i = 0; typeable && i < typed.size(); ++i) {
        typeable = maskAllows(f.mask[i], typed[i]);
    }
    parsed.error = typeable ? checkFieldValue(f, parsed.value) : EntryError::OutOfRange;
    return parsed;
}

void Form::loadEntry(int index) {
    const FormField& f = fields_[static_cast<std::size_t>(index)];
    Entry& e = entries_[static_cast<std::size_t>(index)];
    e.text = formatEntry(boundValue(f), f.mask, fieldType(f.binding));
    // formatEntry pads a short text but does not cut a long one. Resizing gives the entry exactly
    // the mask's length, which typing and editing rely on when they index it by cursor position.
    e.text.resize(f.mask.size(), ' ');
    e.fresh = true;
    e.edited = false;
}

void Form::drawField(int index) {
    const FormField& f = fields_[static_cast<std::size_t>(index)];
    const int colour = index == current_ ? options_.currentFieldColour : options_.fieldColour;
    window_.write(f.row, f.col + static_cast<int>(f.prompt.size()),
                  entries_[static_cast<std::size_t>(index)].text, colour);
}

// Reloads each entry from its variable, so text typed but not yet accepted is dropped.
void Form::show() {
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        const FormField& f = fields_[static_cast<std::size_t>(i)];
        window_.write(f.row, f.col, f.prompt);
        loadEntry(i);
        drawField(i);
    }
}

void Form::enterField(int index) {
    const int previous = current_;
    // current_ must change before the two draws, since drawField picks the colour by comparing
    // with it: the old field then loses the highlight and the new one gains it. Both may be the
    // same field, as when editing begins or a question is answered no.
    current_ = index;
    cursor_ = 0;
    entries_[static_cast<std::size_t>(index)].fresh = true;
    drawField(previous);
    drawField(index);
    const std::string& help = fields_[static_cast<std::size_t>(index)].help;
    if (help.empty()) return;
    messageLine_.clear();
    messageLine_.write(help);
}

void Form::placeCursor() {
    const FormField& f = fields_[static_cast<std::size_t>(current_)];
    window_.setCursor(f.row, f.col + static_cast<int>(f.prompt.size()) + cursor_);
    window_.showCursor();
}

bool Form::acceptField(int index) {
    const FormField& f = fields_[static_cast<std::size_t>(index)];
    const Entry& e = entries_[static_cast<std::size_t>(index)];
    // An entry the user has not changed shows the bound value rounded to the mask's decimals;
    // reading that text back would change the value, so the value itself is tested.
    const double bound = boundValue(f);
    const ParsedEntry parsed =
        e.edited ? checkEntry(f, e.text) : ParsedEntry{checkFieldValue(f, bound), bound};
    if (parsed.error != EntryError::None) {
        // Entering the failing field may write its help, so this comes before the error message,
        // which would otherwise be overwritten. The typed text stays in the entry for correction
        // and the variable keeps its old value.
        if (index != current_) enterField(index);
        messageLine_.writeCentred(entryErrorMessage(parsed.error));
        entryRefused_ = true;
        return false;
    }
    storeValue(f, parsed.value);
    // Formats the stored value again and clears the edited mark: "7    " typed under "UUUUU"
    // becomes "    7".
    loadEntry(index);
    drawField(index);
    return true;
}

void Form::moveTo(int index) {
    if (acceptField(current_)) enterField(index);
}

// The nearest field on the closest row above (step -1) or below (+1); the current one if none.
int Form::fieldAbove(int step) const {
    const FormField& here = fields_[static_cast<std::size_t>(current_)];
    int best = current_;
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        const FormField& f = fields_[static_cast<std::size_t>(i)];
        // The product is positive just for rows on the wanted side, so the current row is skipped
        // for both directions. The current field therefore cannot qualify, which lets best ==
        // current_ mean that nothing has been found yet.
        if ((f.row - here.row) * step <= 0) continue;
        if (best == current_) {
            best = i;
            continue;
        }
        const FormField& b = fields_[static_cast<std::size_t>(best)];
        const int rowGap = std::abs(f.row - here.row) - std::abs(b.row - here.row);
        // Row distance decides first, then column distance. From row 5, column 20, going up,
        // fields at (3,20), (4,2) and (4,30) give (4,30): row 4 is closer, and 10 columns beat 18.
        // On a full tie the field added earlier stays.
        if (rowGap < 0 ||
            (rowGap == 0 && std::abs(f.col - here.col) < std::abs(b.col - here.col))) {
            best = i;
        }
    }
    return best;
}

bool Form::typeCharacter(char typed) {
    const char c = entryCharacter(typed);
    const FormField& f = fields_[static_cast<std::size_t>(current_)];
    Entry& e = entries_[static_cast<std::size_t>(current_)];
    const int width = static_cast<int>(f.mask.size());
    // Tested before the fresh entry is blanked, so a character the mask refuses leaves the
    // displayed value untouched.
    if (cursor_ >= width || !maskAllows(f.mask[static_cast<std::size_t>(cursor_)], c)) return false;
    if (e.fresh) e.text.assign(f.mask.size(), ' ');
    e.fresh = false;
    e.edited = true;
    // Inserting shifts the rest right, so the last position must be blank; it is dropped first to
    // keep the width. With "12 " and the cursor at 1, typing 5 gives "152". Otherwise the
    // character under the cursor is replaced.
    if (insert_) {
        if (e.text.back() != ' ') return false;  // the field is full
        e.text.pop_back();
        e.text.insert(static_cast<std::size_t>(cursor_), 1, c);
    } else {
        e.text[static_cast<std::size_t>(cursor_)] = c;
    }
    ++cursor_;
    return true;
}

// False for a key that cannot work where the cursor stands.
bool Form::editKey(KeyCode key) {
    Entry& e = entries_[static_cast<std::size_t>(current_)];
    const int width = static_cast<int>(e.text.size());
    // Once an editing key is used, the next character typed changes the existing text instead of
    // replacing it.
    e.fresh = false;
    switch (key) {
        case kLeft:
            cursor_ = std::max(0, cursor_ - 1);
            break;
        case kRight:
            // The cursor may stand at width, one past the last position. Backspace works there,
            // but Del and typing are refused.
            cursor_ = std::min(width, cursor_ + 1);
            break;
        case kHome:
            cursor_ = 0;
            break;
        case kEnd: {
            const std::size_t last = e.text.find_last_not_of(' ');
            cursor_ = last == std::string::npos ? 0 : std::min(width, static_cast<int>(last) + 1);
            break;
        }
        // Backspace steps left and then deletes as Del does. The blank pushed at the end keeps the
        // entry at the mask's width.
        case kBackspace:
            if (cursor_ == 0) return false;
            --cursor_;
            [[fallthrough]];
        case kDel:
            if (cursor_ >= width) return false;
            e.text.erase(static_cast<std::size_t>(cursor_), 1);
            e.text.push_back(' ');
            e.edited = true;
            break;
        case kIns:
            insert_ = !insert_;
            break;
        default:
            break;
    }
    return true;
}

// Any answer but y or Y is no, and editing goes on.
bool Form::confirmed(std::string_view question) {
    messageLine_.clear();
    messageLine_.write(question);
    const bool yes = askYesNo(window_.screen(), YesNoQuestion::OtherKeys::MeanNo);
    // Puts the field's help, if it has one, back over the question; the cursor returns to the
    // first position and the entry counts as fresh again.
    if (!yes) enterField(current_);
    return yes;
}

void Form::beginEditing() {
    beginEditing(current_);
}

void Form::beginEditing(int field) {
    enterField(field);
    placeCursor();
}

KeyReply Form::finish(KeyCode key) {
    window_.screen().hideCursor();
    return KeyReply::finished(key);
}

KeyReply Form::handle(const Event& event) {
    if (isClick(event)) return click(*mouseOf(event));
    const std::optional<KeyCode> key = keyOf(event);
    return key ? handleKey(*key) : KeyReply::ignored();
}

int Form::fieldAt(const MouseEvent& click) const {
    const std::optional<TextPosition> at = window_.hit(click);
    if (!at) return -1;
    for (int i = 0; i < static_cast<int>(fields_.size()); ++i) {
        const FormField& f = fields_[static_cast<std::size_t>(i)];
        const int width = static_cast<int>(f.prompt.size() + f.mask.size());
        // The right edge is exclusive: a 5-character prompt and a 3-character mask at column 10
        // cover columns 10 to 17.
        if (at->row == f.row && at->col >= f.col && at->col < f.col + width) return i;
    }
    return -1;
}

KeyReply Form::click(const MouseEvent& click) {
    const int field = fieldAt(click);
    if (field < 0) return KeyReply::ignored();
    // Into another field under the same test as TAB, with the same tone when the entry fails it.
    if (field != current_) moveTo(field);
    showInput();
    return KeyReply::handled();
}

// Changes state without drawing; the visible cursor moves at the next placeCursor.
void Form::restartEntry() {
    entries_[static_cast<std::size_t>(current_)].fresh = true;
    cursor_ = 0;
}

KeyReply Form::handleKey(KeyCode key) {
    const int count = static_cast<int>(fields_.size());
    // A key that cannot work where the cursor stands is refused; an entry that fails its test
    // has its message from acceptField and the refusal tone once the field is drawn again.
    bool usable = true;
    switch (key) {
        // ESC does not accept the current entry, so its unaccepted text is not stored. Values
        // stored by earlier moves between fields remain.
        case kEsc:
            if (!options_.confirm || confirmed("Do you want to quit this form [y/n] ?")) {
                return finish(key);
            }
            break;
        case kF10: {
            bool accepted = true;
            // Stops at the first failing field, which acceptField makes current. The fields before
            // it are already stored, even if the form then stays open.
            for (int i = 0; i < count && accepted; ++i) accepted = acceptField(i);
            if (accepted &&
                (!options_.confirm || confirmed("Do you want to exit this form [y/n] ?"))) {
                return finish(key);
            }
            break;
        }
        case kEnter:
        case kTab:
        case kF8:
            // Without endPastLastField the move wraps: with 3 fields, index 2 goes to (2 + 1) % 3
            // = 0. With it, the last entry must still pass before the form finishes.
            if (!options_.endPastLastField || current_ < count - 1) {
                moveTo((current_ + 1) % count);
            } else if (acceptField(current_)) {
                return finish(key);
            }
            break;
        case kShiftTab:
        case kF7:
            // Adding count keeps the remainder from going negative: from index 0 of 3, (0 + 3 - 1)
            // % 3 = 2. The clamped move to field 0 still tests and stores its entry.
            moveTo(options_.endPastLastField ? std::max(0, current_ - 1)
                                             : (current_ + count - 1) % count);
            break;
        case kF1:
            usable = static_cast<bool>(options_.showHelp);
            if (usable) options_.showHelp(current_);
            break;
        case kCtrlHome:
            moveTo(0);
            break;
        case kCtrlEnd:
            moveTo(count - 1);
            break;
        case kUp:
            moveTo(fieldAbove(-1));
            break;
        case kDown:
            moveTo(fieldAbove(1));
            break;
        case kLeft:
        case kRight:
        case kHome:
        case kEnd:
        case kBackspace:
        case kDel:
        case kIns:
            usable = editKey(key);
            break;
        default:
            // The range test comes first, so the cast to char is reached just for codes 32 to 126.
            usable = key >= ' ' && key < 127 && typeCharacter(static_cast<char>(key));
            break;
    }
    showInput();
    // An entry that failed its test still returns handled, as showInput has already sounded its
    // tone; refused is for keys that could not be used.
    return usable ? KeyReply::handled() : KeyReply::refused();
}

void Form::showInput() {
    drawField(current_);
    placeCursor();
    // Reads and resets the flag in one step, so one failure sounds once and the next key starts
    // without it.
    if (std::exchange(entryRefused_, false)) {
        tone(window_.screen(), options_.refusalTone.frequency, options_.refusalTone.duration);
    }
}

}  // namespace screen

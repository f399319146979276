// The form widget on the in-memory terminal: typing, moving, F10's test of every field, the
// refusal messages and tone, the help text and the confirmation questions.
#include "screen/form.hpp"

#include <gtest/gtest.h>

#include "screen/headless/headless_backend.hpp"

namespace screen {
namespace {

class FormTest : public ::testing::Test {
  protected:
    FormTest() {
        window_.open();
        FormOptions options;
        options.refusalTone = {100, 30};
        options.confirm = false;
        form_ = std::make_unique<Form>(window_, messageLine_, options);
        form_->addField(
            {1, 2, "Seed: ", "UUUUU", &seed_, FieldRange{1, 65535}, "\tSeed help\nsecond row"});
        form_->addField({3, 2, "Count: ", "UUUU", &count_, FieldRange{1, 9999}, "Count help"});
        form_->addField({1, 46, "Mean: ", "####@###", &mean_, std::nullopt, "Mean help"});
        form_->show();
    }

    // Edit until F10 or ESC; the key that ended editing.
    KeyCode edit() {
        form_->beginEditing();
        return runModal(screen_, *form_);
    }
    std::string messageRow(int r) const { return rowText(backend_.lastFrame(), 23 + r); }
    std::string formRow(int r) const { return rowText(screen_.cells(), 15 + r); }
    int refusalTones() const { return backend_.countTones(100, 30); }

    HeadlessBackend backend_;
    Screen screen_{backend_};
    Window window_{screen_, 14, 0, 9, 80, 43, Border::Double};
    MessageLine messageLine_{screen_, 23, 2};
    std::uint16_t seed_ = 0;
    std::int16_t count_ = 0;
    double mean_ = 0.0;
    std::unique_ptr<Form> form_;
};

TEST_F(FormTest, ShowsPromptsAndBoundValues) {
    EXPECT_EQ(formRow(1).substr(1, 13), "  Seed:     0");
    EXPECT_EQ(formRow(1).substr(47, 14), "Mean:    0.000");
    EXPECT_EQ(formRow(3).substr(1, 13), "  Count:    0");
}

TEST_F(FormTest, TypedValuesAreStoredAndF10EndsEditing) {
    backend_.pushText("65535\r12\r-999.999");
    backend_.pushKeys({kF10});
    EXPECT_EQ(edit(), kF10);
    EXPECT_EQ(seed_, 65535);
    EXPECT_EQ(count_, 12);
    EXPECT_DOUBLE_EQ(mean_, -999.999);
    EXPECT_EQ(formRow(3).substr(10, 4), "  12");  // redisplayed right-aligned
    EXPECT_EQ(refusalTones(), 0);
}

TEST_F(FormTest, F10TestsEveryFieldInOrder) {
    // Seed and count still hold 0, outside their ranges: the seed field gets the message.
    backend_.pushKeys({kF10});
    backend_.pushKeys({kEsc});
    EXPECT_EQ(edit(), kEsc);
    EXPECT_EQ(form_->currentField(), 0);
    EXPECT_EQ(refusalTones(), 1);

    backend_.pushText("7");
    backend_.pushKeys({kF10, kEsc});
    edit();
    EXPECT_EQ(form_->currentField(), 1);  // the seed passes now, the count is next
    EXPECT_NE(messageRow(0).find("Field value is too large or small"), std::string::npos);
    EXPECT_EQ(seed_, 7);
    EXPECT_EQ(count_, 0);
}

TEST_F(FormTest, OutOfRangeEntryKeepsTheCursorInTheField) {
    for (const char* seed : {"0", "65536"}) {
        backend_.pushText(seed);
        backend_.pushKeys({kEnter, kEsc});
        edit();
        EXPECT_EQ(form_->currentField(), 0) << seed;
        EXPECT_EQ(messageRow(0).find("Field value is too large or small"), 23u) << seed;
        EXPECT_EQ(seed_, 0);
    }
    EXPECT_EQ(refusalTones(), 2);
    EXPECT_EQ(backend_.tones().size(), 2u);  // the form's own tone, no ERROR BEEP besides
}

TEST_F(FormTest, MaskLimitsTheCharactersAndTheWidth) {
    backend_.pushKeys({kEnter});  // to the count field: its 0 passes no range, so fill seed first
    backend_.pushKeys({kEsc});
    edit();
    EXPECT_EQ(form_->currentField(), 0);

    backend_.pushText("1\r99999x\r");
    backend_.pushKeys({kEsc});
    edit();
    EXPECT_EQ(count_, 9999);                     // the fifth digit and the letter were refused
    EXPECT_EQ(refusalTones(), 1);                // the ENTER on seed 0
    EXPECT_EQ(backend_.countTones(100, 10), 2);  // the ERROR BEEP: the fifth digit, the letter
}

TEST_F(FormTest, MalformedEntriesGetTheirMessages) {
    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& c :
         {Case{"1-", "Sign must occur first"}, Case{"--1", "Multiple signs not permitted"},
          Case{"1.2.3", "Entry cannot contain multiple decimal points"},
          Case{"1e2e3", "Entry cannot contain multiple exponent symbols (E)"},
          Case{"1 2", "Embedded blanks not permitted"}}) {
        backend_.pushKeys({kCtrlEnd});
        backend_.pushText(c.text);
        backend_.pushKeys({kF8, kEsc});
        seed_ = 5;
        count_ = 5;
        form_->show();
        edit();
        EXPECT_EQ(form_->currentField(), 2) << c.text;
        EXPECT_NE(messageRow(0).find(c.message), std::string::npos) << c.text;
    }
}

TEST_F(FormTest, HelpTextUsesTabStopsAndTwoRows) {
    backend_.pushKeys({kEsc});
    edit();
    EXPECT_EQ(messageRow(0).substr(0, 20), std::string(9, ' ') + "Seed help  ");
    EXPECT_EQ(messageRow(1).substr(0, 12), " second row ");
}

TEST_F(FormTest, EditingKeysInsideTheField) {
    // 123 -> Home, Del -> "23", End, Backspace -> "2", Ins, Home, "9" -> "92".
    backend_.pushText("123");
    backend_.pushKeys({kHome, kDel, kEnd, kBackspace, kIns, kHome, '9', kEnter, kEsc});
    edit();
    EXPECT_EQ(seed_, 92);
}

TEST_F(FormTest, NavigationKeys) {
    seed_ = 1;
    count_ = 1;
    form_->show();
    struct Case {
        KeyCode key;
        int from;
        int to;
    };
    for (const Case& c : {Case{kEnter, 0, 1}, Case{kTab, 2, 0}, Case{kShiftTab, 0, 2},
                          Case{kF7, 1, 0}, Case{kCtrlEnd, 0, 2}, Case{kCtrlHome, 2, 0},
                          Case{kDown, 0, 1}, Case{kUp, 1, 0}, Case{kDown, 2, 1}, Case{kUp, 0, 0}}) {
        backend_.pushKeys({kCtrlHome});
        for (int i = 0; i < c.from; ++i) backend_.pushKeys({kF8});
        backend_.pushKeys({c.key, kEsc});
        edit();
        EXPECT_EQ(form_->currentField(), c.to) << c.key << " from " << c.from;
    }
}

// The display rounds to the mask's decimals; only a changed entry is read back, so the value
// typed stays what it was and every F10 runs with the same settings.
TEST_F(FormTest, UnchangedEntryKeepsTheValueBeyondTheShownDecimals) {
    seed_ = 1;
    count_ = 1;
    form_->show();
    backend_.pushKeys({kCtrlEnd});
    backend_.pushText("1.23456");
    backend_.pushKeys({kF10});
    EXPECT_EQ(edit(), kF10);
    EXPECT_EQ(formRow(1).substr(53, 8), "   1.235");
    EXPECT_EQ(mean_, 1.23456);

    backend_.pushKeys({kCtrlHome, kCtrlEnd, kLeft, kIns, kEnter, kF10});
    EXPECT_EQ(edit(), kF10);
    EXPECT_EQ(mean_, 1.23456);

    backend_.pushKeys({kCtrlEnd, kEnd, kBackspace, kF10});  // a change reads the text back
    EXPECT_EQ(edit(), kF10);
    EXPECT_EQ(mean_, 1.23);
}

// A double field without a range is still limited by its mask: "####@###" holds
// -999.999 .. 9999.999 whatever the entry's notation.
TEST_F(FormTest, MaskLimitsAFieldWithoutRange) {
    struct Case {
        const char* text;
        bool accepted;
        double value;
    };
    for (const Case& c : {Case{"9999.999", true, 9999.999}, Case{"-999.999", true, -999.999},
                          Case{"25E-1", true, 2.5}, Case{"99999999", false, 0},
                          Case{"1E4", false, 0}, Case{"-1000", false, 0}, Case{"9E99", false, 0}}) {
        mean_ = 0;
        seed_ = 1;
        count_ = 1;
        form_->show();
        backend_.pushKeys({kCtrlEnd});
        backend_.pushText(c.text);
        backend_.pushKeys({kF10});
        if (!c.accepted) backend_.pushKeys({kEsc});
        EXPECT_EQ(edit(), c.accepted ? kF10 : kEsc) << c.text;
        EXPECT_EQ(mean_, c.value) << c.text;
        EXPECT_EQ(messageRow(0).find("Field value is too large or small") != std::string::npos,
                  !c.accepted)
            << c.text;
    }
}

TEST_F(FormTest, EscapeDropsTheUnacceptedEntry) {
    backend_.pushText("42\r5");
    backend_.pushKeys({kEsc});
    EXPECT_EQ(edit(), kEsc);
    EXPECT_EQ(seed_, 42);
    EXPECT_EQ(count_, 0);
}

// Set to end past its last field, a form is left forward by ENTER, TAB or F8 on the last field
// and goes no further back than the first; F1 asks for help on the current field, and fields
// without a help text leave the MESSAGE LINE as it is.
TEST(FormEndingPastTheLastField, MovesHelpAndTheMessageLine) {
    HeadlessBackend backend;
    Screen screen{backend};
    Window window{screen, 14, 0, 9, 80, 43, Border::Double};
    MessageLine messageLine{screen};
    window.open();
    std::int16_t a = 1;
    std::int16_t b = 2;
    std::vector<int> helpFor;
    FormOptions options;
    options.confirm = false;
    options.endPastLastField = true;
    options.showHelp = [&](int field) { helpFor.push_back(field); };
    Form form(window, messageLine, options);
    form.addField({0, 0, "A: ", "U", &a, FieldRange{1, 5}, ""});
    form.addField({1, 0, "B: ", "U", &b, FieldRange{1, 5}, ""});
    form.show();
    messageLine.write("the caller's text");
    const auto edit = [&](std::initializer_list<KeyCode> keys) {
        backend.pushKeys(keys);
        form.beginEditing(0);
        return runModal(screen, form);
    };
    EXPECT_EQ(edit({kEnter, kEnter}), kEnter);
    EXPECT_EQ(edit({kShiftTab, kF7, kF1, kTab, kF1, kTab}), kTab);
    EXPECT_EQ(helpFor, (std::vector<int>{0, 1}));
    EXPECT_EQ(edit({kF8, '9', kEnter, kBackspace, '4', kF8}), kF8);  // 9 is refused, 4 taken
    EXPECT_EQ(b, 4);
    EXPECT_EQ(edit({kEsc}), kEsc);
    EXPECT_EQ(form.currentField(), 0);
    EXPECT_EQ(backend.countTones(800, 10), 1);
    EXPECT_NE(rowText(screen.cells(), 24).find("Field value is too large or small"),
              std::string::npos);

    options.showHelp = nullptr;
    Form noHelp(window, messageLine, options);
    noHelp.addField({0, 0, "A: ", "U", &a, FieldRange{1, 5}, ""});
    messageLine.clear();
    messageLine.write("the caller's text");
    backend.pushKeys({kF1, kEsc});
    noHelp.beginEditing();
    EXPECT_EQ(runModal(screen, noHelp), kEsc);
    EXPECT_EQ(backend.countTones(800, 10), 1);
    EXPECT_EQ(backend.countTones(100, 10), 1);  // F1 without help means nothing: the ERROR BEEP
    EXPECT_EQ(rowText(screen.cells(), 24).substr(1, 17), "the caller's text");
}

TEST(FormConfirm, QuestionsWhenSwitchedOn) {
    HeadlessBackend backend;
    Screen screen{backend};
    Window window{screen, 14, 0, 9, 80, 43, Border::Double};
    MessageLine messageLine{screen, 23, 2};
    window.open();
    std::int16_t v = 3;
    Form form(window, messageLine, FormOptions{});
    form.addField({0, 0, "V: ", "UU", &v, std::nullopt, ""});
    form.show();
    const auto edit = [&] {
        form.beginEditing();
        return runModal(screen, form);
    };
    backend.pushKeys({kEsc});
    backend.pushKeys({'n'});
    backend.pushKeys({kF10});
    backend.pushKeys({'y'});
    EXPECT_EQ(edit(), kF10);
    backend.pushKeys({kEsc, 'Y'});
    EXPECT_EQ(edit(), kEsc);
    EXPECT_NE(screenText(backend.frames()[backend.frames().size() - 1])
                  .find("Do you want to quit this form [y/n] ?"),
              std::string::npos);
}

}  // namespace
}  // namespace screen

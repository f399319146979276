// The modal loop on scripted events: results in the widget's own type, mouse actions that reach
// only the window on top at their cell, and no sound for any event that is not a key.
#include "screen/widget.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "screen/dialog_boxes.hpp"
#include "screen/form.hpp"
#include "screen/headless/headless_backend.hpp"
#include "screen/menu.hpp"
#include "screen/scroll_window.hpp"

namespace screen {
namespace {

MouseEvent click(int row, int col) {
    return {MouseAction::Press, MouseButton::Left, row, col};
}

// Finishes on ENTER with a result an int could not carry.
class Chooser final : public Widget<std::unique_ptr<std::string>> {
  public:
    Reply<Result> handle(const Event& event) override {
        if (keyOf(event) != kEnter) return Reply<Result>::refused();
        return Reply<Result>::finished(std::make_unique<std::string>("chosen"));
    }
};

TEST(RunModal, ReturnsTheWidgetsOwnResult) {
    HeadlessBackend backend;
    Screen scr(backend);
    backend.pushEvents({KeyEvent{'x'}, click(0, 0), KeyEvent{kEnter}});
    Chooser chooser;
    const std::unique_ptr<std::string> result = runModal(scr, chooser);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(*result, "chosen");
    // The refused key beeps; the refused click does not.
    EXPECT_EQ(backend.countTones(100, 10), 1);
    EXPECT_EQ(backend.tones().size(), 1U);

    YesNoQuestion question(YesNoQuestion::OtherKeys::Refused);
    static_assert(std::is_same_v<decltype(runModal(scr, question)), bool>);
    AnyKeyWait wait;
    static_assert(std::is_same_v<decltype(runModal(scr, wait)), KeyCode>);
}

// Records where each mouse action that falls on its window lands in the text area.
class Probe final : public Widget<KeyCode> {
  public:
    explicit Probe(Window& window) : window_(window) {}
    KeyReply handle(const Event& event) override {
        if (const MouseEvent* m = mouseOf(event)) {
            const std::optional<TextPosition> at = window_.hit(*m);
            if (!at) return KeyReply::ignored();
            hits.push_back(*at);
            return KeyReply::handled();
        }
        return keyOf(event) == kEsc ? KeyReply::finished(kEsc) : KeyReply::refused();
    }
    std::vector<TextPosition> hits;

  private:
    Window& window_;
};

// Two widgets on the screen at once, each offered every event, as a screen of a menu and a
// dialog over it would be.
class Pair final : public Widget<KeyCode> {
  public:
    Pair(Probe& first, Probe& second) : first_(first), second_(second) {}
    KeyReply handle(const Event& event) override {
        const KeyReply a = first_.handle(event);
        const KeyReply b = second_.handle(event);
        return a.outcome == Outcome::Handled ? a : b;
    }

  private:
    Probe& first_;
    Probe& second_;
};

TEST(MouseEvents, ReachOnlyTheWindowOnTopAtTheirCell) {
    HeadlessBackend backend;
    Screen scr(backend);
    // Rows 2-11, columns 10-49, and over it rows 4-8, columns 20-39 with a shadow that falls on
    // the lower one.
    Window lower(scr, 2, 10, 10, 40, 3, Border::Double);
    Window upper(scr, 4, 20, 5, 20, 24, Border::Single);
    upper.setShadow({true, 0, 9});
    lower.open();
    upper.open();
    Probe below(lower);
    Probe above(upper);
    Pair both(below, above);
    backend.pushEvents({
        click(3, 11),  // only the lower window: its first text cell
        click(5, 21),  // where both lie: the upper one's first text cell
        click(4, 20),  // the upper one's corner, outside its text area
        click(9, 30),  // the upper one's shadow: the lower window beneath it
        click(20, 5),  // no window at all
        MouseEvent{MouseAction::WheelDown, MouseButton::None, 11, 10},  // the lower's corner
        KeyEvent{kEsc},
    });
    runModal(scr, both);
    EXPECT_EQ(below.hits, (std::vector<TextPosition>{{0, 0}, {6, 19}, {8, -1}}));
    EXPECT_EQ(above.hits, (std::vector<TextPosition>{{0, 0}, {-1, -1}}));

    // With the upper window closed, the same cell is the lower window's.
    upper.close();
    backend.pushEvents({click(5, 21), KeyEvent{kEsc}});
    runModal(scr, both);
    EXPECT_EQ(below.hits.back(), (TextPosition{2, 10}));
    EXPECT_EQ(above.hits.size(), 2U);
    EXPECT_TRUE(backend.tones().empty());
}

// Every widget of the window layer, run on mouse actions and a resize before the key that ends
// it: none of them sounds anything for those.
TEST(MouseEvents, NeverSoundAnything) {
    const std::vector<Event> noise{
        click(0, 0),
        click(12, 40),
        MouseEvent{MouseAction::Release, MouseButton::Left, 12, 40},
        MouseEvent{MouseAction::Drag, MouseButton::Right, 5, 5},
        MouseEvent{MouseAction::WheelUp, MouseButton::None, 24, 79},
        ResizeEvent{30, 100},
    };
    struct Case {
        const char* what;
        KeyCode endKey;
        std::function<KeyCode(Screen&, Window&, MessageLine&)> run;
    };
    const Case cases[] = {
        {"menu", kEsc,
         [](Screen& s, Window& w, MessageLine& line) {
             Menu menu(w, line, MenuOptions{{}, Movement::Sequential, true, {}});
             menu.addItem({0, 0, "1-one", "", "", {}});
             menu.show();
             return runModal(s, menu);
         }},
        {"form", kEsc,
         [](Screen& s, Window& w, MessageLine& line) {
             std::int16_t value = 0;
             FormOptions options;
             options.confirm = false;
             Form form(w, line, options);
             form.addField({0, 0, "Value: ", "###", &value, std::nullopt, ""});
             w.open();
             form.show();
             form.beginEditing();
             return runModal(s, form);
         }},
        {"scroll window", kEsc,
         [](Screen& s, Window& w, MessageLine&) {
             ScrollKeyTable keys;
             ScrollWindow scroll(w, keys);
             const std::vector<std::string> rows{"a", "b"};
             scroll.setText(rows);
             scroll.show();
             return runModal(s, scroll);
         }},
        {"yes/no question", 'y',
         [](Screen& s, Window&, MessageLine&) {
             return askYesNo(s, YesNoQuestion::OtherKeys::Refused) ? KeyCode{'y'} : KeyCode{0};
         }},
        {"confirmation", kEnter,
         [](Screen& s, Window&, MessageLine&) { return askConfirm(s) ? kEnter : KeyCode{0}; }},
        {"any-key wait", 'z', [](Screen& s, Window&, MessageLine&) { return waitForAnyKey(s); }},
    };
    for (const Case& c : cases) {
        HeadlessBackend backend;
        Screen scr(backend);
        Window window(scr, 10, 20, 6, 40, 3, Border::Double);
        MessageLine line(scr);
        line.open();
        for (const Event& e : noise) backend.pushEvents({e});
        backend.pushKeys({c.endKey});
        EXPECT_EQ(c.run(scr, window, line), c.endKey) << c.what;
        EXPECT_EQ(backend.keysLeft(), 0) << c.what;
        EXPECT_TRUE(backend.tones().empty()) << c.what;
    }
}

}  // namespace
}  // namespace screen

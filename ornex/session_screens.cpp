// Drawing the demonstration screens and running their two scroll windows.
#include "session_screens.hpp"

#include "colours.hpp"
#include "consult/choice_catalogue.hpp"
#include "consult/colours.hpp"
#include "consult/screen/choice_boxes.hpp"
#include "screen/colours.hpp"
#include "screen/mouse_keys.hpp"
#include "tutorial_text.hpp"

namespace ornex {
namespace {

using namespace screen;

// The rectangles are top, left, rows and columns on the screen, border included, so the menu's 9
// rows leave 7 inner lines: four items with three separators between them.
constexpr Rect kMenuRect{9, 30, 9, 21};
constexpr Rect kHelpRect{18, 0, 6, 80};
// 23 rows less the border give 21 text lines, against 4 in the small window, and both stop above
// row 24, the MESSAGE LINE.
constexpr Rect kZoomedHelpRect{0, 0, 23, 80};
constexpr Rect kReportRect{0, 0, 24, 80};
constexpr Rect kSummaryRect{7, 4, 15, 72};
// Below this many inner lines the HELP WINDOW is at its small size.
constexpr int kZoomThreshold = 10;

// Choice box 1's answer stands right after its prompt.
const consult::FieldPlace& firstAnswerPlace() {
    return consult::choiceBoxLayout(1).fields[0];
}
int firstAnswerColumn() {
    return firstAnswerPlace().col +
           static_cast<int>(consult::choiceBoxes()[0].fields[0].prompt.size());
}

// A scroll buffer of a fixed number of lines, blank where the text ends.
std::vector<std::string> scrollBuffer(std::vector<std::string> text, int lines) {
    // Lines added here are empty strings; a text longer than the buffer would lose its end.
    text.resize(static_cast<std::size_t>(lines));
    return text;
}

}  // namespace

std::unique_ptr<Window> makeWindow(Screen& screen, const Rect& r, int colour) {
    return std::make_unique<Window>(screen, r.top, r.left, r.rows, r.cols, colour, Border::Double);
}

SessionScreens::SessionScreens(Screen& screen, MessageLine& messageLine)
    : screen_(screen), messageLine_(messageLine) {}

// Each demonstration discards its window when it ends, so it can run only once after this call.
void SessionScreens::createPlainWindows() {
    menu_ = makeWindow(screen_, kMenuRect, kMenuColour);
    help_ = makeWindow(screen_, kHelpRect, screen::kHelpWindowColour);
    zoomedHelp_ = makeWindow(screen_, kZoomedHelpRect, screen::kHelpWindowColour);
    report_ = makeWindow(screen_, kReportRect, kReportWindowColour);
}

void SessionScreens::createChoiceBoxes() {
    const auto specs = consult::choiceBoxes();
    for (std::size_t i = 0; i < choiceBoxes_.size(); ++i) {
        // Box numbers start at 1, while the array and the catalogue start at 0.
        const int n = static_cast<int>(i) + 1;
        const consult::ChoiceBoxLayout& l = consult::choiceBoxLayout(n);
        choiceBoxes_[i] =
            makeWindow(screen_, {l.top, l.left, l.rows, l.cols}, consult::choiceBoxColour(n));
        choiceBoxes_[i]->setTitle(std::string(specs[i].title), consult::kChoiceBoxTitleColumn);
    }
    summary_ = makeWindow(screen_, kSummaryRect, consult::kSummaryBoxColour);
    summary_->setTitle(std::string(kSummaryTitle));
}

void SessionScreens::menuDemo() {
    Window& menu = *menu_;
    menu.open();
    for (int line : {1, 3, 5}) {
        menu.separator(Orientation::Horizontal, LineStyle::Single, line, 0, menu.textCols(),
                       kMenuColour);
    }
    // The current item is one bar in one colour, digit included, so the loop below starts at the
    // second item.
    menu.write(0, 2, kMenuItems[0], kMenuCurrentColour);
    for (std::size_t i = 1; i < kMenuItems.size(); ++i) {
        const int line = 2 * static_cast<int>(i);
        menu.write(line, 2, kMenuItems[i].substr(0, 1), kMenuHotKeyColour);
        menu.write(line, 3, kMenuItems[i].substr(1), kMenuItemColour);
    }
}

void SessionScreens::closeMenuDemo() {
    menu_.reset();
}

void SessionScreens::showChoiceBox(int n) {
    // This must come before the index is worked out: 8 would give index 7, past the last of the
    // seven boxes.
    if (n == kSummaryBox) {
        showSummaryBox();
        return;
    }
    const auto index = static_cast<std::size_t>(n - 1);
    Window& box = *choiceBoxes_[index];
    box.open();
    consult::drawChoiceBoxTexts(box, n);
    // The prompts, each with the sample session's answer; box 1 waits for the user's.
    const auto fields = consult::choiceBoxes()[index].fields;
    for (std::size_t f = 0; f < fields.size(); ++f) {
        const consult::FieldPlace& place = consult::choiceBoxLayout(n).fields[f];
        const std::string_view answer = n == 1 ? "" : kSampleAnswers[index][f];
        box.write(place.row, place.col, std::string(fields[f].prompt) + std::string(answer));
    }
    if (n == 1) box.write(firstAnswerPlace().row, firstAnswerColumn(), "X", kBlinkingColour);
}

int SessionScreens::optionAt(int n, const MouseEvent& click) const {
    return consult::choiceOptionAt(*choiceBoxes_[static_cast<std::size_t>(n - 1)], n, click);
}

void SessionScreens::writeDigitOne() {
    Window& box = *choiceBoxes_[0];
    // The digit covers the X exactly, and passing the box's own colour ends the blinking.
    box.write(firstAnswerPlace().row, firstAnswerColumn(), kSampleAnswers[0][0], box.colour());
}

// The SUMMARY BOX appears at once but, like the choice boxes, shrinks into its centre point.
void SessionScreens::showSummaryBox() {
    Window& box = *summary_;
    // The style is set twice because opening and closing share it: Plain while the box opens, then
    // Exploding so that the later close shrinks it in steps.
    box.setOpening(OpenStyle::Plain);
    box.open();
    box.setOpening(OpenStyle::Exploding, StartShape::CentrePoint, kBoxStepLimit);
    int row = 0;
    for (std::string_view line : summaryLines()) box.write(row++, 2, line);
    box.write(row++, 1, std::string(68, '-'));
    for (std::string_view line : summaryNote()) box.write(row++, 1, line);
}

void SessionScreens::closeChoiceBoxes() {
    summary_->close();
    // Last opened, first closed, so each box shrinks while it is on top of the stack.
    for (auto box = choiceBoxes_.rbegin(); box != choiceBoxes_.rend(); ++box) (*box)->close();
}

// Blocks until the modal loop ends. The window must stay alive until then, so the callers discard
// it only afterwards.
void SessionScreens::runScrollLoop(Window& window, const std::vector<std::string>& buffer) {
    ScrollWindow scroll(window, scrollKeys_);
    scroll.setText(buffer);
    scroll.setView({});
    scroll.show();
    MouseKeys mouse(scroll, messageLine_);
    runModal(screen_, mouse);
    messageLine_.writeCentred(kStandardPrompt);
}

void SessionScreens::helpDemo() {
    // Keys without an entry give the ERROR BEEP.
    for (KeyCode key : {kF10, kLeft, kRight, kEnd}) scrollKeys_.remove(key);
    // The binding outlives this demonstration and its two windows; reportDemo removes it before
    // its own loop.
    scrollKeys_.bind(kAltF1, [this](ScrollWindow& scroll) { return toggleHelpZoom(scroll); });
    const std::vector<std::string> buffer = scrollBuffer(helpText(), kHelpBufferLines);
    messageLine_.writeCentred(kHelpScrollHint);
    runScrollLoop(*help_, buffer);
    help_.reset();
    zoomedHelp_.reset();
}

KeyReply SessionScreens::toggleHelpZoom(ScrollWindow& scroll) {
    if (scroll.window().textRows() < kZoomThreshold) {
        // Keep the view where it was in the text, moved up only as far as the taller window
        // needs to end at the buffer's last line; the cursor stays on its text line.
        const ScrollView small = scroll.view();
        scroll.moveTo(*zoomedHelp_);
        const int top =
            std::min(small.top, std::max(0, kHelpBufferLines - zoomedHelp_->textRows()));
        scroll.setView({top, small.left, small.top + small.row - top, small.col});
    } else {
        scroll.moveTo(*help_);
        // Going back to the small size starts again at the top of the text, wherever the zoomed
        // view was.
        scroll.setView({});
    }
    return KeyReply::handled();
}

void SessionScreens::reportDemo() {
    // Left bound, Alt-F1 would reach for the help windows, which are gone by now. F10 is removed
    // here as well because the user may have skipped the help demonstration.
    scrollKeys_.remove(kAltF1);
    scrollKeys_.remove(kF10);
    const std::vector<std::string> buffer = scrollBuffer(reportText(), kReportBufferLines);
    // The hint is written from the left, not centred, so the old message is wiped first.
    messageLine_.clear();
    messageLine_.write(kReportScrollHint);
    runScrollLoop(*report_, buffer);
    report_.reset();
}

}  // namespace ornex

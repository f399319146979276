// The tutorial's start-up, window set-up, step script, waits and exit.
#include "tutorial.hpp"

#include <algorithm>
#include <vector>

#include "colours.hpp"
#include "consult/colours.hpp"
#include "screen/box_chars.hpp"
#include "screen/dialog_boxes.hpp"
#include "screen/ready_made.hpp"
#include "screen/tone.hpp"
#include "screen/widget.hpp"

namespace ornex {
namespace {

using namespace screen;

constexpr int kFullStepLimit = 20;

constexpr Rect kQuitRect{13, 25, 6, 30};
constexpr Rect kUpperRect{0, 0, 8, 80};
constexpr Rect kUpperShortRect{0, 0, 7, 80};
constexpr Rect kLowerRect{18, 0, 6, 80};
constexpr Rect kLowerTallRect{17, 0, 7, 80};
constexpr Rect kLowerTallerRect{16, 0, 8, 80};
constexpr Rect kLowerShortRect{20, 0, 4, 80};

// Finishes with the key when it is one of the accepted ones; every other key is refused, which
// sounds the ERROR BEEP.
class KeyWait final : public Widget<KeyCode> {
  public:
    // No keys: any key. A click is the key that clickKey gives for it, else ENTER.
    KeyWait(std::initializer_list<KeyCode> accepted, ClickKey clickKey)
        : accepted_(accepted), clickKey_(std::move(clickKey)) {}
    KeyReply handle(const Event& event) override {
        const std::optional<KeyCode> key =
            isClick(event) ? keyOfClick(*mouseOf(event)) : keyOf(event);
        if (!key) return KeyReply::ignored();
        if (accepts(*key)) return KeyReply::finished(*key);
        return isClick(event) ? KeyReply::ignored() : KeyReply::refused();
    }

  private:
    std::optional<KeyCode> keyOfClick(const MouseEvent& click) const {
        return clickKey_ ? clickKey_(click) : std::optional(kEnter);
    }
    bool accepts(KeyCode key) const {
        return accepted_.empty() ||
               std::find(accepted_.begin(), accepted_.end(), key) != accepted_.end();
    }

    std::vector<KeyCode> accepted_;
    ClickKey clickKey_;
};

std::unique_ptr<Window> makeInfoBox(Screen& screen, const Rect& r) {
    auto box = makeWindow(screen, r, kInfoBoxColour);
    box->setTitle(std::string(kInfoBoxTitle), 2);
    box->setOpening(OpenStyle::Exploding, StartShape::MiddleColumn, kBoxStepLimit);
    return box;
}

}  // namespace

int runTutorial(Screen& screen) {
    Tutorial tutorial(screen);
    return tutorial.run();
}

Tutorial::Tutorial(Screen& screen)
    : screen_(screen), messageLine_(screen), screens_(screen, messageLine_) {}

int Tutorial::run() {
    startUp();
    setupWindows();
    runScript();
    return 0;
}

void Tutorial::startUp() {
    savedCursor_ = screen_.cursor();
    background_ = makeBackgroundWindow(screen_, kBackgroundColour);
    background_->setOpening(OpenStyle::Exploding, StartShape::TopLeft, kFullStepLimit);
    background_->open();
    screen_.hideCursor();
    background_->fill(kDarkShade, kBackgroundShadeColour);
}

// Only the windows created after the defaults change get the drop shadow and grow out of their
// centre point: the choice boxes and the SUMMARY BOX.
void Tutorial::setupWindows() {
    messageLine_.setColour(kMessageLineColour);
    messageLine_.open();
    quitBox_ = makeWindow(screen_, kQuitRect, kQuitBoxColour);
    screens_.createPlainWindows();
    upper_ = makeInfoBox(screen_, kUpperRect);
    lower_ = makeInfoBox(screen_, kLowerRect);
    screen_.setWindowDefaults({Shadow{true, kDarkShade, consult::kBoxShadowColour},
                               OpenStyle::Exploding, StartShape::CentrePoint, kBoxStepLimit});
    screens_.createChoiceBoxes();
}

void Tutorial::runScript() {
    if (introduction() && menuTour() && sampleSession()) reportAndEnd();
}

// Steps 1 to 5: the INFO BOXES and the MESSAGE LINE.
bool Tutorial::introduction() {
    upper_->open();
    lower_->open();
    if (!step(1)) return false;
    lower_->close();
    if (!step(2)) return false;
    upper_->close();
    lower_->move(kLowerTallRect);
    lower_->open();
    if (!step(3)) return false;
    lower_->close();
    upper_->open();
    messageLine_.writeCentred(kMessageLineDemo, kBlinkingColour);
    if (!step(4)) return false;
    upper_->close();
    lower_->open();
    messageLine_.writeCentred(kStandardPrompt);
    if (!step(5)) return false;
    lower_->close();
    upper_->open();
    screens_.menuDemo();
    return true;
}

// Steps 6 to 12: the menu, the sounds and the help.
bool Tutorial::menuTour() {
    for (int n = 6; n <= 9; ++n) {
        if (!step(n)) return false;
    }
    screen::trill(screen_);
    upper_->move(kUpperShortRect);
    if (!step(10) || !helpStep()) return false;
    upper_->move(kUpperRect);
    if (!step(12)) return false;
    upper_->close();
    screens_.closeMenuDemo();
    return true;
}

// Steps 13 to 25: the choice boxes of the sample session and its SUMMARY BOX.
bool Tutorial::sampleSession() {
    lower_->open();
    showText(13);
    screen::trill(screen_);
    screens_.showChoiceBox(1);
    messageLine_.clear();
    // The digit, or a click on option 1's line.
    waitFor({'1'}, [this](const MouseEvent& click) -> std::optional<KeyCode> {
        if (screens_.optionAt(1, click) == 1) return '1';
        return std::nullopt;
    });
    screens_.writeDigitOne();
    if (!stepWait()) return false;
    messageLine_.writeCentred(kStandardPrompt);
    if (!step(14) || !step(15)) return false;
    lower_->move(kLowerTallerRect);
    if (!step(16)) return false;
    lower_->move(kLowerShortRect);
    for (int n = 17; n <= 19; ++n) {
        if (!stepWithChoiceBox(n, n - 15)) return false;
    }
    lower_->move(kLowerRect);
    if (!step(20) || !step(21)) return false;
    lower_->close();
    for (int n = 22; n <= 24; ++n) {
        if (!stepWithChoiceBox(n, n - 17)) return false;
    }
    screens_.showChoiceBox(kSummaryBox);
    if (!stepWait()) return false;
    screens_.closeChoiceBoxes();
    return true;
}

// Steps 26 to 28: the REPORT WINDOW and the farewell.
void Tutorial::reportAndEnd() {
    screens_.reportDemo();
    upper_->open();
    if (!step(27)) return;
    showText(28);
    messageLine_.writeCentred(kExitPrompt);
    waitFor({});
    upper_->close();
    messageLine_.close();
    tutorialExit();
}

bool Tutorial::step(int n) {
    showText(n);
    return stepWait();
}

bool Tutorial::stepWithChoiceBox(int step, int box) {
    showText(step);
    screen::trill(screen_);
    screens_.showChoiceBox(box);
    return stepWait();
}

// This wait does not count as a step wait.
bool Tutorial::helpStep() {
    messageLine_.writeCentred(kHelpStepPrompt);
    showText(11);
    if (waitFor({kF1, 'Q', 'q'}) == kF1) {
        screens_.helpDemo();
        return true;
    }
    return quitBox();
}

void Tutorial::showText(int step) {
    for (const InfoLine& line : stepText(step)) {
        infoBox(line.box).write(line.line, line.col == kCentred ? kCentre : line.col, line.text);
    }
}

void Tutorial::eraseInfoBoxes() {
    for (Window* box : {upper_.get(), lower_.get()}) {
        if (box->isOpen()) box->clear();
    }
}

bool Tutorial::stepWait() {
    ++stepsDone_;
    if (waitFor({kEnter, 'Q', 'q'}) == kEnter) {
        eraseInfoBoxes();
        return true;
    }
    return quitBox();
}

bool Tutorial::quitBox() {
    Window& box = *quitBox_;
    box.open();
    box.write(0, kCentre, kQuitQuestion);
    box.separator(Orientation::Horizontal, LineStyle::Single, 1, 0, box.textCols(), kQuitBoxColour);
    box.write(2, kCentre, kQuitAnswer);
    box.write(3, kCentre, kResumeAnswer);
    messageLine_.clear();
    const bool quit = askConfirm(screen_, &box);
    box.close();
    if (quit) {
        tutorialExit();
        return false;
    }
    eraseInfoBoxes();
    // Until step 4 has introduced it, the MESSAGE LINE stays blank.
    if (stepsDone_ > 3) messageLine_.writeCentred(kStandardPrompt);
    return true;
}

KeyCode Tutorial::waitFor(std::initializer_list<KeyCode> accepted, ClickKey clickKey) {
    KeyWait wait(accepted, std::move(clickKey));
    return runModal(screen_, wait);
}

// Closing the background window puts back the screen the tutorial found, over any choice box
// that is still open.
void Tutorial::tutorialExit() {
    screens_.closeMenuDemo();
    if (messageLine_.isOpen()) messageLine_.close();
    if (upper_->isOpen()) upper_->close();
    if (lower_->isOpen()) lower_->close();
    background_->close();
    screen_.setCursor(savedCursor_.row, savedCursor_.col);
    if (savedCursor_.visible) screen_.showCursor();
    screen_.flush();
}

}  // namespace ornex

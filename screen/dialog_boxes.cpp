// The ready-made questions and waits, and the box they are shown in.
#include "dialog_boxes.hpp"

namespace screen {

KeyResult YesNoQuestion::handleKey(KeyCode key) {
    if (key == 'Y' || key == 'y') return KeyResult::finished(kAnswerYes);
    if (key == 'N' || key == 'n' || otherKeys_ == OtherKeys::MeanNo) {
        return KeyResult::finished(kAnswerNo);
    }
    return KeyResult::refused();
}

KeyResult ConfirmQuestion::handleKey(KeyCode key) {
    if (key == kEnter) return KeyResult::finished(kAnswerYes);
    if (key == kEsc) return KeyResult::finished(kAnswerNo);
    return KeyResult::refused();
}

bool askYesNo(Screen& screen, YesNoQuestion::OtherKeys otherKeys) {
    YesNoQuestion question(otherKeys);
    return runModal(screen, question) == kAnswerYes;
}

bool askConfirm(Screen& screen) {
    ConfirmQuestion question;
    return runModal(screen, question) == kAnswerYes;
}

KeyCode waitForAnyKey(Screen& screen) {
    AnyKeyWait wait;
    return static_cast<KeyCode>(runModal(screen, wait));
}

std::unique_ptr<Window> openQuestionBox(Screen& screen, const QuestionBox& box) {
    auto w = std::make_unique<Window>(screen, box.top, box.left, 6, 30, box.colour, Border::Double);
    w->setShadow({true, 0, box.shadowColour});
    w->open();
    w->write(0, kCentre, box.question);
    w->separator(Orientation::Horizontal, LineStyle::Single, 1, 0, w->textCols(), box.colour);
    w->write(2, kCentre, box.firstAnswer);
    w->write(3, kCentre, box.secondAnswer);
    return w;
}

}  // namespace screen

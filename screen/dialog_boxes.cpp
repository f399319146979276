// The ready-made questions and waits, and the box they are shown in.
#include "dialog_boxes.hpp"

namespace screen {

// Each handle turns one event into a reply: finished with a result, refused for a key that is no
// answer, or ignored. The ask and wait functions build such a widget on the stack and return what
// runModal gives for it. openQuestionBox only draws the box; asking is left to its caller.
Reply<bool> YesNoQuestion::handle(const Event& event) {
    const std::optional<KeyCode> key = keyOf(event);
    if (!key) return Reply<bool>::ignored();
    if (*key == 'Y' || *key == 'y') return Reply<bool>::finished(true);
    if (*key == 'N' || *key == 'n' || otherKeys_ == OtherKeys::MeanNo) {
        return Reply<bool>::finished(false);
    }
    return Reply<bool>::refused();
}

Reply<bool> ConfirmQuestion::handle(const Event& event) {
    if (isClick(event)) {
        // With no box every click is ignored, and the keys alone can answer.
        const bool inside = box_ != nullptr && box_->hit(*mouseOf(event));
        return inside ? Reply<bool>::finished(true) : Reply<bool>::ignored();
    }
    const std::optional<KeyCode> key = keyOf(event);
    // An empty key equals neither code, so an event that is no key falls through to ignored.
    if (key == kEnter) return Reply<bool>::finished(true);
    if (key == kEsc) return Reply<bool>::finished(false);
    return key ? Reply<bool>::refused() : Reply<bool>::ignored();
}

KeyReply AnyKeyWait::handle(const Event& event) {
    const std::optional<KeyCode> key = keyOf(event);
    return key ? KeyReply::finished(*key) : KeyReply::ignored();
}

bool askYesNo(Screen& screen, YesNoQuestion::OtherKeys otherKeys) {
    YesNoQuestion question(otherKeys);
    return runModal(screen, question);
}

bool askConfirm(Screen& screen, const Window* box) {
    ConfirmQuestion question(box);
    return runModal(screen, question);
}

KeyCode waitForAnyKey(Screen& screen) {
    AnyKeyWait wait;
    return runModal(screen, wait);
}

std::unique_ptr<Window> openQuestionBox(Screen& screen, const QuestionBox& box) {
    // The double border takes two of the 6 rows, leaving text rows 0 to 3: question, line, two
    // answers.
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

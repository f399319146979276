// The ready-made dialogs: a yes/no question, a confirmation (ENTER or ESC) and an any-key
// wait, each a widget run by runModal, and the framed box that a question stands in.
#pragma once

#include <memory>
#include <string_view>

#include "widget.hpp"
#include "window.hpp"

namespace screen {

// Y or y answers yes (true), N or n no; any other key is refused or, where the question says
// so, answers no.
class YesNoQuestion final : public Widget<bool> {
  public:
    enum class OtherKeys { Refused, MeanNo };
    explicit YesNoQuestion(OtherKeys otherKeys) : otherKeys_(otherKeys) {}
    Reply<bool> handle(const Event& event) override;

  private:
    OtherKeys otherKeys_;
};

// ENTER answers yes (true), ESC no; any other key is refused. With a box, a click inside it is
// ENTER; a click anywhere else is nothing.
class ConfirmQuestion final : public Widget<bool> {
  public:
    explicit ConfirmQuestion(const Window* box = nullptr) : box_(box) {}
    Reply<bool> handle(const Event& event) override;

  private:
    const Window* box_;
};

// Any key ends the wait; the result is its code.
class AnyKeyWait final : public Widget<KeyCode> {
  public:
    KeyReply handle(const Event& event) override;
};

// Run a question on the keys: true for yes.
bool askYesNo(Screen& screen, YesNoQuestion::OtherKeys otherKeys);
bool askConfirm(Screen& screen, const Window* box = nullptr);
// Wait for one key after a message and return it.
KeyCode waitForAnyKey(Screen& screen);

// A question in a box of 6 rows and 30 columns with a double border and a drop shadow that
// recolours the cells beneath: the question, a line across, and the two answers below it,
// each centred in the box's colour.
struct QuestionBox {
    int top = 0;
    int left = 0;
    int colour = 0;
    int shadowColour = 0;
    std::string_view question;
    std::string_view firstAnswer;
    std::string_view secondAnswer;
};

std::unique_ptr<Window> openQuestionBox(Screen& screen, const QuestionBox& box);

}  // namespace screen

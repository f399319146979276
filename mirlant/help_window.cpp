// Help requests, their fall-backs and the keys of the HELP WINDOW.
#include "help_window.hpp"

#include "screen/mouse_keys.hpp"
#include "screen/ready_made.hpp"

namespace mirlant {
namespace {

using namespace screen;

constexpr std::string_view kScrollText = "Use cursor pad keys to scroll through help text";
constexpr std::string_view kExitText =
    "Press the <ENTER> key or <ESC> key to exit help and continue";
constexpr std::string_view kNoHelp = "No help available";

bool isKeyword(std::string_view text) {
    return !text.empty() && text.front() == '*';
}

}  // namespace

// One request on the screen: its rows, and the copy of the MESSAGE LINE that covers the line
// while it is shown.
struct HelpWindow::Display {
    Display(HelpRequest r, std::vector<std::string> shownRows, bool isSection,
            MessageLine& messageLine)
        : request(std::move(r)),
          rows(std::move(shownRows)),
          section(isSection),
          line(messageLine.window().screen()) {
        line.setColour(messageLine.window().colour());
        line.setRestOfRow(true);
    }
    void say(std::string_view text) {
        lineText = text;
        line.clear();
        line.write(text);
    }

    HelpRequest request;
    std::vector<std::string> rows;
    bool section;  // a section scrolls; a text alone does not
    MessageLine line;
    std::string lineText;
};

// The keys while a request is shown. The first key, whatever it is, brings the exit text.
class HelpKeys : public Widget<KeyCode> {
  public:
    HelpKeys(HelpWindow& help, HelpWindow::Display& display, MessageLine& messageLine)
        : help_(help), display_(display), messageLine_(messageLine) {}

    KeyReply handle(const Event& event) override {
        const std::optional<KeyCode> key = keyOf(event);
        if (!key) return KeyReply::ignored();
        if (display_.lineText != kExitText) display_.say(kExitText);
        switch (*key) {
            case kEnter:
            case kEsc:
                return KeyReply::finished(*key);
            case kAltF1:
                help_.toggleZoom();
                return KeyReply::handled();
            case kF1:
                if (display_.request.fallback.empty()) return KeyReply::refused();
                help_.showHelp(display_.request.general(), messageLine_);
                return KeyReply::handled();
            default:
                break;
        }
        if (!display_.section) return KeyReply::refused();
        // Only ENTER and ESC leave help: a key that ends a plain scroll loop means nothing here.
        const KeyReply reply = help_.scroll_.handle(event);
        return reply.outcome == Outcome::Finished ? KeyReply::refused() : reply;
    }

  private:
    HelpWindow& help_;
    HelpWindow::Display& display_;
    MessageLine& messageLine_;
};

HelpWindow::HelpWindow(Screen& screen, ScrollKeyTable& keys)
    : screen_(screen),
      normal_(makeHelpWindow(screen, false)),
      large_(makeHelpWindow(screen, true)),
      scroll_(*normal_, keys) {}

HelpWindow::~HelpWindow() = default;

bool HelpWindow::openHelpFile(const std::filesystem::path& path) {
    loaded_ = static_cast<bool>(consult::loadSectionText(store_, path));
    return loaded_;
}

void HelpWindow::showHelp(std::string_view keyword, std::string_view general,
                          MessageLine& messageLine) {
    showHelp({std::string(keyword), std::string(general)}, messageLine);
}

void HelpWindow::showHelp(const HelpRequest& request, MessageLine& messageLine) {
    const CursorState cursor = screen_.cursor();
    const ScrollView view = scroll_.view();
    const std::string previous(store_.currentKeyword());
    display(request, messageLine);
    // The section was there before, so selecting it again cannot fail.
    if (!previous.empty()) static_cast<void>(consult::selectSection(store_, previous));
    // Inside help this redraws the request beneath as it was, at the window's present size.
    scroll_.setView(view);
    if (!displays_.empty()) {
        if (!displays_.back()->section) screen_.hideCursor();
        return;
    }
    screen_.setCursor(cursor.row, cursor.col);
    if (cursor.visible) {
        screen_.showCursor();
    } else {
        screen_.hideCursor();
    }
}

void HelpWindow::display(const HelpRequest& request, MessageLine& messageLine) {
    std::vector<std::string> rows;
    const bool section =
        loaded_ && isKeyword(request.keyword) && consult::selectSection(store_, request.keyword);
    if (section) {
        for (int i = 0; i < consult::sectionRowCount(store_); ++i) {
            rows.emplace_back(consult::sectionRow(store_, i));
        }
    } else if (request.keyword.empty() || isKeyword(request.keyword)) {
        if (!request.fallback.empty()) {
            showHelp(request.general(), messageLine);
            return;
        }
        rows.emplace_back(kNoHelp);
    } else {
        rows.push_back(request.keyword);
    }

    displays_.push_back(std::make_unique<Display>(request, std::move(rows), section, messageLine));
    Display& shown = *displays_.back();
    // Taken off again however the display ends.
    struct Pop {
        std::vector<std::unique_ptr<Display>>& displays;
        ~Pop() { displays.pop_back(); }
    } pop{displays_};

    Window& window = scroll_.window();
    const bool wasOpen = window.isOpen();
    scroll_.setText(shown.rows);
    scroll_.setView({});
    if (!wasOpen) scroll_.show();
    if (!section) screen_.hideCursor();
    shown.line.open();
    shown.say(section ? kScrollText : kExitText);

    HelpKeys keys(*this, shown, messageLine);
    MouseKeys mouse(keys, shown.line);
    runModal(screen_, mouse);

    shown.line.close();
    if (displays_.size() > 1) scroll_.setText(displays_[displays_.size() - 2]->rows);
    if (!wasOpen) scroll_.window().close();
}

void HelpWindow::toggleZoom() {
    for (auto it = displays_.rbegin(); it != displays_.rend(); ++it) (*it)->line.close();
    zoomed_ = !zoomed_;
    scroll_.moveTo(zoomed_ ? *large_ : *normal_);
    for (const std::unique_ptr<Display>& shown : displays_) {
        shown->line.open();
        shown->say(shown->lineText);
    }
    if (!displays_.back()->section) screen_.hideCursor();
}

}  // namespace mirlant

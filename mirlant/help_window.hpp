// The HELP WINDOW: context help from the help file, four rows above the MESSAGE LINE or nearly
// the whole screen, with the general help of the menu or form one F1 further.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "consult/help_text.hpp"
#include "consult/section_store.hpp"
#include "screen/message_line.hpp"
#include "screen/scroll_window.hpp"

namespace mirlant {

// The general help of the main menu and of the choice boxes' entry fields.
inline constexpr std::string_view kMenuHelp = "*MENU HELP";
inline constexpr std::string_view kDataHelp = "*DATA HELP";

// What to show: a section keyword (beginning with "*"), a text to show as it is, or nothing
// (empty); and the general help to fall back on, which F1 inside help also offers.
struct HelpRequest {
    std::string keyword;
    std::string fallback;  // a section keyword; empty: none

    // The general help on its own, with nothing further to fall back on.
    HelpRequest general() const { return {fallback, {}}; }
};

class HelpWindow {
  public:
    // The window starts at its normal size; the key table is the program's shared one.
    HelpWindow(screen::Screen& screen, screen::ScrollKeyTable& keys);
    ~HelpWindow();
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Loads the help file; on failure the store stays empty and every request ends in
    // "No help available".
    bool openHelpFile(const std::filesystem::path& path = consult::kHelpFile);

    // Shows help and returns when the user leaves it with ENTER or ESC; the screen, the MESSAGE
    // LINE (covered meanwhile by a copy of it) and the cursor are then as they were.
    void showHelp(const HelpRequest& request, screen::MessageLine& messageLine);
    // The keyword's section with the general help as its fall-back.
    void showHelp(std::string_view keyword, std::string_view general,
                  screen::MessageLine& messageLine);

    bool zoomed() const { return zoomed_; }

  private:
    struct Display;
    friend class HelpKeys;

    void display(const HelpRequest& request, screen::MessageLine& messageLine);
    // Alt-F1: the other size, with the same view, under the same MESSAGE LINE texts.
    void toggleZoom();

    screen::Screen& screen_;
    consult::SectionStore store_{consult::kHelpCapacity, consult::kHelpWidth};
    bool loaded_ = false;
    std::unique_ptr<screen::Window> normal_;
    std::unique_ptr<screen::Window> large_;
    bool zoomed_ = false;
    screen::ScrollWindow scroll_;
    // The requests on the screen, the outermost first: F1 in help shows one over another.
    std::vector<std::unique_ptr<Display>> displays_;
};

}  // namespace mirlant

// The consultant's frame: start-up, the main menu and its four actions, and the orderly end.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "screen/menu.hpp"
#include "screen/message_line.hpp"
#include "screen/window.hpp"
#include "sounds.hpp"

namespace mirlant {

// What the consultant needs from the operating system, replaceable in tests.
struct ConsultantServices {
    // The path of a program file of that name, none when there is no such file.
    std::function<std::optional<std::string>(const std::string& name)> findProgram;
    std::function<void(const std::string& path)> runProgram;  // in the foreground, waited for
};

// The parts of a consultation that plug into the frame. An empty one is left out: the help
// system and the consulting session are built separately.
struct ConsultantParts {
    std::function<bool()> openHelpFile;
    std::function<void(const std::string& keyword, const std::string& fallback,
                       screen::MessageLine& messageLine)>
        showHelp;
    std::function<void(Sounds& sounds, screen::MessageLine& messageLine)> runConsultingSession;
};

inline constexpr const char* kTutorialProgram = "ornex";

class Consultant {
  public:
    Consultant(screen::Screen& screen, ConsultantServices services, ConsultantParts parts = {});

    // Start-up, then the main menu until the user quits; returns 0, the exit code of that end.
    int run();

    // The main menu's actions.
    void runAction();
    void tutorialAction();
    void soundAction();
    void quitAction();
    // The orderly end: every window off the screen, the screen as it was at start.
    void quitConsultant();

  private:
    void startUp();
    void buildMainMenu();
    void writeMenuHint();
    // Open a confirmation box with its shadow and four centred rows.
    std::unique_ptr<screen::Window> openBox(int colour, const char* question, const char* yes,
                                            const char* no);

    screen::Screen& screen_;
    ConsultantServices services_;
    ConsultantParts parts_;
    Sounds sounds_;
    screen::CursorState savedCursor_;
    std::unique_ptr<screen::Window> background_;
    std::unique_ptr<screen::Window> splash_;
    screen::MessageLine messageLine_;
    screen::Window menuWindow_;
    screen::Menu menu_;
};

// The MESSAGE LINE hint of every main menu item.
const std::string& menuHint();

}  // namespace mirlant

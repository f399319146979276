// The consultant's frame: start-up, the main menu and its four actions, and the orderly end.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "consultant_context.hpp"
#include "consultation.hpp"
#include "screen/menu.hpp"
#include "screen/window.hpp"

namespace mirlant {

inline constexpr const char* kTutorialProgram = "ornex";

// Where the tutorial is and how it runs: the program's own looks for it and starts it as a child
// program; a test's tells what it was asked.
class TutorialLauncher {
  public:
    virtual ~TutorialLauncher() = default;
    // The tutorial's path, none when there is no tutorial to run.
    virtual std::optional<std::string> find() = 0;
    // Runs it in the foreground and waits for it.
    virtual void run(const std::string& path) = 0;
};

class Consultant {
  public:
    // The context, the consultation and the launcher must outlive the consultant.
    Consultant(ConsultantContext& context, Consultation& consultation, TutorialLauncher& tutorial);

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

    ConsultantContext& context_;
    screen::Screen& screen_;
    screen::MessageLine& messageLine_;
    Consultation& consultation_;
    TutorialLauncher& tutorial_;
    screen::CursorState savedCursor_;
    std::unique_ptr<screen::Window> background_;
    std::unique_ptr<screen::Window> splash_;
    screen::Window menuWindow_;
    screen::Menu menu_;
};

// The MESSAGE LINE hint of every main menu item.
const std::string& menuHint();

}  // namespace mirlant

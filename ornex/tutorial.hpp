// The tutorial's driver: start-up, its windows, the 28 steps with their waits, the quit box and
// the exit that leaves the screen as the tutorial found it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

#include "screen/event.hpp"
#include "screen/message_line.hpp"
#include "screen/window.hpp"
#include "session_screens.hpp"
#include "tutorial_text.hpp"

namespace ornex {

// The key a click stands for at a wait; none where the click means nothing there.
using ClickKey = std::function<std::optional<screen::KeyCode>(const screen::MouseEvent&)>;

// Run the whole tutorial on a screen; returns the exit code, which is always 0.
int runTutorial(screen::Screen& screen);

class Tutorial {
  public:
    explicit Tutorial(screen::Screen& screen);

    // Start-up, the window set-up and the script, to the exit.
    int run();

  private:
    void startUp();
    void setupWindows();
    void runScript();
    // The parts of the script; each is false when the user quit during it, and the last ends
    // the tutorial either way.
    bool introduction();
    bool menuTour();
    bool sampleSession();
    void reportAndEnd();

    // Show the step's INFO BOX lines, then the step wait.
    bool step(int n);
    // The step's lines, the TRILL, choice box n opening, then the step wait.
    bool stepWithChoiceBox(int step, int box);
    // Step 11: F1 shows the help demonstration, Q or q the quit box.
    bool helpStep();

    void showText(int step);
    void eraseInfoBoxes();
    // ENTER ends the step, Q or q opens the quit box; false when the user quit there.
    bool stepWait();
    // ENTER quits the tutorial (false), ESC resumes it (true).
    bool quitBox();
    // One of the keys (none: any key); a click is the key clickKey gives for it, or ENTER.
    screen::KeyCode waitFor(std::initializer_list<screen::KeyCode> accepted,
                            ClickKey clickKey = {});
    void tutorialExit();
    screen::Window& infoBox(InfoBox box) { return box == InfoBox::Upper ? *upper_ : *lower_; }

    screen::Screen& screen_;
    screen::MessageLine messageLine_;
    SessionScreens screens_;
    screen::CursorState savedCursor_;
    std::unique_ptr<screen::Window> background_;
    std::unique_ptr<screen::Window> quitBox_;
    std::unique_ptr<screen::Window> upper_;
    std::unique_ptr<screen::Window> lower_;
    // The step waits entered so far; only the quit box reads it.
    std::int16_t stepsDone_ = 0;
};

}  // namespace ornex

// The tutorial linked into the consultant, for where no child program can run (a web page).
#pragma once

#include "mirlant/consultant.hpp"
#include "screen/screen.hpp"

namespace mirlant {

// "2-Tutorial" runs the linked tutorial on the consultant's own screen, which it leaves as it
// found it, window defaults included.
class LinkedTutorial final : public TutorialLauncher {
  public:
    explicit LinkedTutorial(screen::Screen& scr) : screen_(scr) {}
    std::optional<std::string> find() override { return kTutorialProgram; }
    void run(const std::string& path) override;

  private:
    screen::Screen& screen_;
};

}  // namespace mirlant

// The tutorial run in-process on the consultant's screen.
#include "linked_tutorial.hpp"

#include "ornex/tutorial.hpp"

namespace mirlant {

void LinkedTutorial::run(const std::string& /*path*/) {
    // The tutorial sets window defaults of its own; the consultant's come back with its screen.
    const screen::WindowDefaults defaults = screen_.windowDefaults();
    ornex::runTutorial(screen_);
    screen_.setWindowDefaults(defaults);
}

}  // namespace mirlant

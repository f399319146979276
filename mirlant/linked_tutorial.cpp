// The tutorial run in-process on the consultant's screen.
#include "linked_tutorial.hpp"

#include "ornex/tutorial.hpp"

namespace mirlant {

ConsultantServices linkedTutorial(screen::Screen& scr) {
    return {[](const std::string& name) { return std::optional<std::string>(name); },
            [&scr](const std::string& /*tutorial*/) {
                // The tutorial sets window defaults of its own; the consultant's come back with
                // its screen.
                const screen::WindowDefaults defaults = scr.windowDefaults();
                ornex::runTutorial(scr);
                scr.setWindowDefaults(defaults);
            }};
}

}  // namespace mirlant

// The tutorial linked into the consultant, for where no child program can run (a web page).
#pragma once

#include "mirlant/consultant.hpp"
#include "screen/screen.hpp"

namespace mirlant {

// "2-Tutorial" runs the linked tutorial on the consultant's own screen, which it leaves as it
// found it, window defaults included.
ConsultantServices linkedTutorial(screen::Screen& scr);

}  // namespace mirlant

// ornex in a web page: the tutorial on the page's terminal.
#include "ornex/tutorial.hpp"
#include "screen/web/web_program.hpp"

int main() {
    return screen::runWebProgram(ornex::runTutorial);
}

// ornex: the tutorial of the statistics consultant, started from its menu or from the shell.
#include "ornex/tutorial.hpp"
#include "screen/terminal_program.hpp"

int main() {
    return screen::runTerminalProgram("ornex", ornex::runTutorial);
}

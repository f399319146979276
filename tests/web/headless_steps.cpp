// A program on the in-memory terminal, the screen it waits with after each of a list of keys:
// what the page must show after the same keys. Usage: headless_steps PROGRAM KEY...
// (PROGRAM mirlant, vanto or ornex; each KEY a key code). For step k = 0 (the first screen) to
// the number of keys, prints "step k", then the 25 rows as UTF-8 and the 25 rows of attributes
// as hexadecimal pairs.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "mirlant/consultant_program.hpp"
#include "mirlant/linked_tutorial.hpp"
#include "ornex/tutorial.hpp"
#include "platform/printer_port.hpp"
#include "scenario/scenario.hpp"
#include "vanto/main_menu.hpp"

namespace {

using Program = std::function<int(screen::Screen&)>;

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::map<std::string, Program> kPrograms = {
    {"mirlant",
     [](screen::Screen& scr) {
         platform::PrintFile printer("mirlant.prn");
         mirlant::LinkedTutorial tutorial(scr);
         return mirlant::runConsultantProgram(scr, printer, tutorial);
     }},
    {"vanto",
     [](screen::Screen& scr) {
         platform::PrintFile printer("vanto.prn");
         return vanto::runVanto(scr, printer);
     }},
    {"ornex", ornex::runTutorial},
};

void printStep(int step, const scenario::Scenario& s) {
    std::cout << "step " << step << '\n' << s.glyphs();
    for (int r = 0; r < screen::kRows; ++r) {
        for (int c = 0; c < screen::kCols; ++c) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", s.attr(r, c));
            std::cout << hex;
        }
        std::cout << '\n';
    }
}

}  // namespace

int main(int argc, char** argv) {
    const auto program = argc > 1 ? kPrograms.find(argv[1]) : kPrograms.end();
    if (program == kPrograms.end()) {
        std::cerr << "usage: headless_steps mirlant|vanto|ornex KEY...\n";
        return 2;
    }
    std::vector<screen::KeyCode> keys;
    for (int i = 2; i < argc; ++i) keys.push_back(static_cast<screen::KeyCode>(std::atoi(argv[i])));
    for (std::size_t step = 0; step <= keys.size(); ++step) {
        scenario::Scenario s;
        for (const char* name : {"mirlant.txt", "mirlant.hlp"}) {
            s.directory.write(name, fileText(std::string(SUITE_DATA_SOURCE) + "/" + name));
        }
        for (std::size_t k = 0; k < step; ++k) s.backend.pushKeys({keys[k]});
        s.run(program->second);
        printStep(static_cast<int>(step), s);
    }
    return 0;
}

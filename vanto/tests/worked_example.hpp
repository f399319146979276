// The first worked example of a run, as the whole program prints it: the keys that print it from
// the main menu and the bytes that reach the printer.
#pragma once

#include <string>

#include "scenario/scenario.hpp"

namespace vanto {

const std::string kDashes(80, '-');
const std::string kKind1Example =
    "\r\n\n************* VANTO OUTPUT *************\r\n\n"
    "3 Uniformly Distributed Random Integers\r\nWith Range 1 to 100 and Seed = 1\r\n" +
    kDashes + "\r\n   56     19     81\r\n" + kDashes +
    "\r\nResults: Mean =  52.000, Standard Deviation =  25.469\r\n";

// Opens the uniform-integers form and fills it in; F10 then prints the example.
inline void fillKind1Example(scenario::Scenario& s) {
    s.backend.pushKeys({'1', '1'});
    s.backend.pushText("1\r3\r1\r100");
}

}  // namespace vanto

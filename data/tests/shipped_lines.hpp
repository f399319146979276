// Test support for the shipped texts: their lines, and the check that each fits its window.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/files.hpp"

namespace shipped {

// The file's lines, split at LF only: the shipped texts use LF line ends and no CR at all.
inline std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(support::readFile(path));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Every line is at most `width` characters long and holds no tab (which the reader would
// widen), CR, Ctrl-Z or other control character.
inline void expectPrintableLinesWithin(const std::vector<std::string>& lines, std::size_t width) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        SCOPED_TRACE("line " + std::to_string(n + 1) + ": " + line);
        EXPECT_LE(line.size(), width);
        EXPECT_TRUE(std::none_of(line.begin(), line.end(), [](char ch) {
            const auto byte = static_cast<unsigned char>(ch);
            return byte < 0x20 || byte == 0x7F;
        }));
    }
}

}  // namespace shipped

// Test support: text compared with a file kept in the tree (a snapshot of a screen, a writer's
// pinned bytes), with a diff that shows the lines that differ. UPDATE_SNAPSHOTS=1 in the
// environment writes the file from the text instead.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/files.hpp"

namespace support {

namespace detail {

inline std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> out;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        out.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

// A long line shown around its first difference from the other one.
inline std::string excerpt(std::string_view line, std::string_view other) {
    constexpr std::size_t kShown = 160;
    if (line.size() <= kShown) return std::string(line);
    const std::size_t at =
        std::mismatch(line.begin(), line.begin() + std::min(line.size(), other.size()),
                      other.begin())
            .first -
        line.begin();
    const std::size_t from = at > kShown / 2 ? at - kShown / 2 : 0;
    return (from > 0 ? "..." : "") + std::string(line.substr(from, kShown)) + "...";
}

}  // namespace detail

// The lines that differ, as "-" (the file) and "+" (the text) with their line numbers; at most
// a screenful of them.
inline std::string lineDiff(std::string_view expected, std::string_view actual) {
    const std::vector<std::string_view> want = detail::lines(expected), got = detail::lines(actual);
    std::ostringstream out;
    int shown = 0;
    for (std::size_t i = 0; i < std::max(want.size(), got.size()) && shown < 24; ++i) {
        const std::string_view w = i < want.size() ? want[i] : "", g = i < got.size() ? got[i] : "";
        if (i < want.size() && i < got.size() && w == g) continue;
        if (i < want.size()) out << "- " << i + 1 << ": " << detail::excerpt(w, g) << '\n';
        if (i < got.size()) out << "+ " << i + 1 << ": " << detail::excerpt(g, w) << '\n';
        ++shown;
    }
    return out.str();
}

inline void expectGoldenFile(const std::string& actual, const std::filesystem::path& file) {
    if (const char* update = std::getenv("UPDATE_SNAPSHOTS");
        update && std::string(update) == "1") {
        writeFile(file, actual);
        return;
    }
    const std::string expected = readFile(file);
    if (expected != actual) {
        ADD_FAILURE() << file.string()
                      << " differs (- the file, + now; UPDATE_SNAPSHOTS=1 writes it):\n"
                      << lineDiff(expected, actual);
    }
}

}  // namespace support

// Capability strings: padding, and parameterised patterns taken apart and expanded.
#include "terminal_caps.hpp"

#include <charconv>

namespace screen {
namespace {

// The digits of a value of at least 0; screen positions and counts have one to three.
int decimalDigits(int value) {
    int digits = 1;
    for (; value >= 1000; value /= 1000) digits += 3;
    return digits + (value >= 10 ? 1 : 0) + (value >= 100 ? 1 : 0);
}

}  // namespace

std::string withoutPadding(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '$' && i + 1 < s.size() && s[i + 1] == '<') {
            const std::size_t end = s.find('>', i);
            if (end != std::string_view::npos) {
                i = end;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

ParamCap::ParamCap(std::string pattern) : pattern_(std::move(pattern)) {
    simple_ = takeApart(withoutPadding(pattern_));
    if (simple_) {
        for (const std::string& text : texts_) textLength_ += static_cast<int>(text.size());
        return;
    }
    texts_.clear();
    parts_.clear();
}

// Literal text, %%, at most one %i before any parameter, and %p1 or %p2, perhaps followed by
// %{n}%+ or %{n}%-, then %d or %c (padding removed); false for anything else, which tparm
// expands. %i's increment goes into each parameter's constant.
bool ParamCap::takeApart(std::string_view plain) {
    if (plain.empty()) return false;
    bool incremented = false;
    texts_.emplace_back();
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const std::string_view op = plain.substr(i, 2);
        if (plain[i] != '%') {
            texts_.back() += plain[i];
        } else if (op == "%%") {
            texts_.back() += '%';
            ++i;
        } else if (op == "%i" && parts_.empty() && !incremented) {
            incremented = true;
            ++i;
        } else if (op == "%p" && i + 2 < plain.size() &&
                   (plain[i + 2] == '1' || plain[i + 2] == '2')) {
            Part part{plain[i + 2], 0, false};
            std::size_t next = i + 3;
            next += takeOffset(plain.substr(next), part.offset);
            const std::string_view format = plain.substr(next, 2);
            if (format != "%d" && format != "%c") return false;
            part.character = format == "%c";
            parts_.push_back(part);
            texts_.emplace_back();
            i = next + 1;
        } else {
            return false;
        }
    }
    if (incremented) {
        for (Part& part : parts_) ++part.offset;
    }
    return true;
}

// "%{n}%+" or "%{n}%-" at the start of rest: its length, and the constant into offset.
std::size_t ParamCap::takeOffset(std::string_view rest, int& offset) {
    if (rest.substr(0, 2) != "%{") return 0;
    const std::size_t close = rest.find('}');
    if (close == std::string_view::npos || close == 2 || close > 6) return 0;
    int n = 0;
    for (const char c : rest.substr(2, close - 2)) {
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    const std::string_view op = rest.substr(close + 1, 2);
    if (op != "%+" && op != "%-") return 0;
    offset = op == "%+" ? n : -n;
    return close + 3;
}

int ParamCap::length(int p1, int p2) const {
    int total = textLength_;
    for (const Part& part : parts_) {
        if (part.character) {
            ++total;
            continue;
        }
        int value = part.value(p1, p2);
        if (value < 0) {
            ++total;  // the minus sign
            value = -value;
        }
        total += decimalDigits(value);
    }
    return total;
}

void ParamCap::append(std::string& out, int p1, int p2) const {
    out += texts_[0];
    for (std::size_t k = 0; k < parts_.size(); ++k) {
        const int value = parts_[k].value(p1, p2);
        if (parts_[k].character) {
            // As tparm does, a NUL goes out as 0200, which terminals take for nothing.
            out += static_cast<char>(value == 0 ? 0200 : value);
        } else {
            char digits[16];
            const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, value);
            out.append(digits, end.ptr);
        }
        out += texts_[k + 1];
    }
}

std::string ParamCap::operator()(int p1, int p2) const {
    if (pattern_.empty()) return {};
    if (simple_) {
        std::string out;
        append(out, p1, p2);
        return out;
    }
    return withoutPadding(expandPattern(pattern_, p1, p2));
}

}  // namespace screen

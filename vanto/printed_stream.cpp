// The formats of the printed output, one function per piece.
#include "printed_stream.hpp"

#include "number_format.hpp"

namespace vanto {

namespace {

std::string dashes() {
    return std::string(kDashPiece) + std::string(kDashPiece);
}

std::string d(long v) {
    return formatInteger(v);
}

int lineLength(GeneratorKind kind) {
    switch (kind) {
        case GeneratorKind::StandardNormal:
        case GeneratorKind::Normal:
            return 5;
        case GeneratorKind::ApproximateOnes:
        case GeneratorKind::ExactOnes:
            return 20;
        default:
            return 10;
    }
}

// The least width of a value in its line.
std::size_t valueWidth(GeneratorKind kind) {
    switch (kind) {
        case GeneratorKind::UniformIntegers:
        case GeneratorKind::UniformDecimals:
            return 5;
        case GeneratorKind::StandardNormal:
            return 7;
        case GeneratorKind::Normal:
            return 12;
        default:
            return 0;
    }
}

}  // namespace

bool hasValueLines(GeneratorKind kind) {
    return static_cast<int>(kind) <= 6;
}

std::string openingPiece() {
    return "\r\n\n" + std::string(kBanner) + "\r\n\n";
}

std::string headerPiece(const GeneratorSettings& s, std::uint16_t usedSeed) {
    switch (s.kind) {
        case GeneratorKind::UniformIntegers:
            return d(s.quantity) + " Uniformly Distributed Random Integers\r\nWith Range " +
                   d(s.minimum) + " to " + d(s.maximum) + " and Seed = " + d(s.seed) + "\r\n";
        case GeneratorKind::UniformDecimals:
            return d(s.quantity) +
                   " Uniformly Distributed Random Numbers\r\nWith Range 0.0 to 1.0 and Seed = " +
                   d(s.seed) + "\r\n";
        case GeneratorKind::StandardNormal:
            return d(s.quantity) +
                   " Normally Distributed Random Numbers\r\nRequested Values: Mean = 0.0, SD = "
                   "1.0, and Seed = " +
                   d(s.seed) + "\r\n";
        case GeneratorKind::Normal:
            return d(s.quantity) +
                   " Normally Distributed Random Numbers\r\nRequested Values: Mean = " +
                   formatFixed(s.mean, 5, 3, Justify::Left) +
                   ", SD = " + formatFixed(s.standardDeviation, 5, 3, Justify::Left) +
                   ", and Seed = " + d(s.seed) + "\r\n";
        case GeneratorKind::ApproximateOnes:
            return d(s.quantity) + " Random 1's & 0's with Requested Proportion of 1's = " +
                   formatFixed(s.proportion, 0, 2) + " (Approx.)\r\nSeed = " + d(s.seed) + "\r\n";
        case GeneratorKind::ExactOnes:
            return d(s.quantity) + " Random 1's & 0's with Requested Proportion of 1's = " +
                   formatFixed(s.proportion, 0, 2) + "\r\nRequested Seed = " + d(s.seed) +
                   ": VANTO used Seed = " + d(usedSeed) + "\r\n";
        case GeneratorKind::Treatments:
            return "Experimental Randomization:\r\n" + d(s.quantity) + " Sets of " +
                   d(s.treatments) + " Randomly Ordered Treatments with Seed = " + d(s.seed) +
                   "\r\n";
        case GeneratorKind::Lottery:
            return "Lottery Numbers: " + d(s.quantity) + " Sets of " + d(s.picks) +
                   " Picks\r\nFrom Numbers 1 to " + d(s.largest) + " with Seed = " + d(s.seed) +
                   "\r\n";
        case GeneratorKind::Digits:
            return "Random Digit Sequence: " + d(s.quantity) + " Sets of " + d(s.picks) +
                   " Picks\r\nFrom Numbers 0 to 9 with Seed = " + d(s.seed) + "\r\n";
    }
    return {};
}

std::string separatorPiece(GeneratorKind kind) {
    // Kinds 1 to 6 leave the line open: the first value's prefix ends it.
    return hasValueLines(kind) ? dashes() : dashes() + "\r\n";
}

std::string valueText(GeneratorKind kind, double v) {
    switch (kind) {
        case GeneratorKind::UniformDecimals:
        case GeneratorKind::StandardNormal:
        case GeneratorKind::Normal:
            return formatFixed(v, 0, 4);
        default:
            return formatInteger(static_cast<long>(v));
    }
}

std::string valuePiece(GeneratorKind kind, int position, double v) {
    std::string piece = position % lineLength(kind) == 0 ? "\r\n" : "  ";
    const std::string text = valueText(kind, v);
    const std::size_t width = valueWidth(kind);
    if (text.size() < width) piece.append(width - text.size(), ' ');
    return piece + text;
}

std::string setPiece(std::span<const std::int16_t> values) {
    std::string piece;
    for (const std::int16_t v : values) piece += formatInteger(v, 4);
    return piece + "\r\n";
}

std::string closingPiece(GeneratorKind kind) {
    return hasValueLines(kind) ? "\r\n" + dashes() + "\r\n" : dashes() + "\r\n";
}

std::string resultsPiece(GeneratorKind kind, const RunSummary& r) {
    switch (kind) {
        case GeneratorKind::UniformIntegers:
            return "Results: Mean = " + formatFixed(r.mean, 7, 3) +
                   ", Standard Deviation = " + formatFixed(r.standardDeviation, 7, 3) + "\r\n";
        case GeneratorKind::UniformDecimals:
            return "Results: Mean = " + formatFixed(r.mean, 6, 4) +
                   ", Standard Deviation = " + formatFixed(r.standardDeviation, 6, 4) + "\r\n";
        case GeneratorKind::StandardNormal:
        case GeneratorKind::Normal:
            return "Results: Mean = " + formatFixed(r.mean, 6, 4, Justify::Left) +
                   ", Standard Deviation = " +
                   formatFixed(r.standardDeviation, 6, 4, Justify::Left) + "\r\n";
        case GeneratorKind::ApproximateOnes:
        case GeneratorKind::ExactOnes:
            return "Results: " + d(r.ones) + " Ones & " + d(r.zeros) +
                   " Zeros; Actual Proportion 1's = " +
                   formatFixed(r.proportion, 5, 3, Justify::Left) + "\r\n";
        default:
            return {};
    }
}

void PrintedStream::begin(std::uint16_t usedSeed) {
    output_.write(openingPiece());
    output_.write(headerPiece(settings_, usedSeed));
    output_.write(separatorPiece(settings_.kind));
}

void PrintedStream::value(int position, double v) {
    output_.write(valuePiece(settings_.kind, position, v));
}

void PrintedStream::set(std::span<const std::int16_t> values) {
    output_.write(setPiece(values));
}

void PrintedStream::end(const RunSummary& summary) {
    output_.write(closingPiece(settings_.kind));
    if (hasValueLines(settings_.kind)) output_.write(resultsPiece(settings_.kind, summary));
}

}  // namespace vanto

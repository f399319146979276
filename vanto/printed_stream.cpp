// The formats of the printed output, one function per piece.
#include "printed_stream.hpp"

#include "generator_kinds.hpp"
#include "number_format.hpp"

namespace vanto {

namespace {

std::string dashes() {
    return std::string(kDashPiece) + std::string(kDashPiece);
}

// Only the kinds that print values have them.
const ValueLines& valueLines(GeneratorKind kind) {
    // The optional is dereferenced unchecked, so a kind for which hasValueLines is false must
    // never reach this or its callers valueText and valuePiece.
    return *describe(kind).values;
}

}  // namespace

bool hasValueLines(GeneratorKind kind) {
    return describe(kind).values.has_value();
}

std::string openingPiece() {
    return "\r\n\n" + std::string(kBanner) + "\r\n\n";
}

std::string headerPiece(const GeneratorSettings& s, std::uint16_t usedSeed) {
    return describe(s.kind).header(s, usedSeed);
}

std::string separatorPiece(GeneratorKind kind) {
    // A printout of values leaves the line open: the first value's prefix ends it.
    return hasValueLines(kind) ? dashes() : dashes() + "\r\n";
}

std::string valueText(GeneratorKind kind, double v) {
    const int decimals = valueLines(kind).decimals;
    // Width 0 adds no padding, which lets the CSV output share this text. The cast to long drops
    // any fraction.
    return decimals == 0 ? formatInteger(static_cast<long>(v)) : formatFixed(v, 0, decimals);
}

std::string valuePiece(GeneratorKind kind, int position, double v) {
    const ValueLines& lines = valueLines(kind);
    // Positions count from 0, so position 0 always starts with the line end that finishes the open
    // separator line. With perLine 5, positions 0, 5 and 10 would start lines.
    std::string piece = position % lines.perLine == 0 ? "\r\n" : "  ";
    const std::string text = valueText(kind, v);
    const std::size_t width = lines.width;
    // The sizes are unsigned, so without this test a text longer than the width would wrap to a
    // huge padding count. Such a text is kept whole.
    if (text.size() < width) piece.append(width - text.size(), ' ');
    return piece + text;
}

std::string setPiece(std::span<const std::int16_t> values) {
    std::string piece;
    // Each number takes at least four columns: 1, 14, 4 becomes "   1  14   4".
    for (const std::int16_t v : values) piece += formatInteger(v, 4);
    return piece + "\r\n";
}

std::string closingPiece(GeneratorKind kind) {
    // The last line of values is still open here, while each set has already ended its own line.
    return hasValueLines(kind) ? "\r\n" + dashes() + "\r\n" : dashes() + "\r\n";
}

std::string resultsPiece(GeneratorKind kind, const RunSummary& r) {
    const std::optional<ValueLines>& values = describe(kind).values;
    return values ? values->results(r) : std::string();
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
    // Without this test a kind that prints sets would send an empty piece to the output.
    if (hasValueLines(settings_.kind)) output_.write(resultsPiece(settings_.kind, summary));
}

}  // namespace vanto

// The text a run sends to the printer: opening, header, separator, values, closing and results,
// each piece handed on as soon as it is produced.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "generator_settings.hpp"
#include "generators.hpp"

namespace vanto {

inline constexpr std::string_view kBanner = "************* VANTO OUTPUT *************";
inline constexpr std::string_view kDashPiece = "----------------------------------------";

// Where the pieces go; a piece that cannot be written is lost, the run goes on.
class PieceOutput {
  public:
    virtual ~PieceOutput() = default;
    virtual void write(std::string_view piece) = 0;
};

// Whether the kind prints values, line by line (kinds 1 to 6), or sets, one a line (7 to 9).
bool hasValueLines(GeneratorKind kind);

std::string openingPiece();
std::string headerPiece(const GeneratorSettings& settings, std::uint16_t usedSeed);
std::string separatorPiece(GeneratorKind kind);
// Kinds 1 to 6: a value with the decimals the printout gives it, without padding.
std::string valueText(GeneratorKind kind, double v);
// Kinds 1 to 6: the prefix (a line end at the start of each line, else two blanks) and the value
// right-aligned in its width.
std::string valuePiece(GeneratorKind kind, int position, double v);
// Kinds 7 to 9: one set on one line.
std::string setPiece(std::span<const std::int16_t> values);
std::string closingPiece(GeneratorKind kind);
// Kinds 1 to 6 only; the others have no results line.
std::string resultsPiece(GeneratorKind kind, const RunSummary& summary);

// A RunSink that formats what the generator produces and writes it piece by piece.
class PrintedStream : public RunSink {
  public:
    PrintedStream(const GeneratorSettings& settings, PieceOutput& output)
        : settings_(settings), output_(output) {}

    void begin(std::uint16_t usedSeed) override;
    void value(int position, double v) override;
    void set(std::span<const std::int16_t> values) override;
    void end(const RunSummary& summary) override;

  private:
    const GeneratorSettings& settings_;
    PieceOutput& output_;
};

}  // namespace vanto

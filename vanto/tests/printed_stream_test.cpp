// The printed stream byte for byte, for every kind, and its piece-by-piece delivery.
#include "vanto/printed_stream.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "settings_for.hpp"

namespace vanto {
namespace {

// Runs generators into a PrintedStream and compares what it writes. The collector keeps each write
// as a string of its own, so tests can check the joined text or the boundaries between pieces.
// print makes a whole run and returns the joined text, from which valueLines cuts the rows of
// values. Headers and results lines are checked without a run, by calling headerPiece and
// resultsPiece directly.
struct CollectingOutput : PieceOutput {
    void write(std::string_view piece) override { pieces.emplace_back(piece); }
    std::string text() const {
        std::string all;
        for (const auto& p : pieces) all += p;
        return all;
    }
    std::vector<std::string> pieces;
};

const std::string kOpening = "\r\n\n************* VANTO OUTPUT *************\r\n\n";
// Parentheses matter here: with braces the two arguments would become a string of two characters
// instead of 80 dashes.
const std::string kDashes(80, '-');

// Each call builds its own RandomSource, so no generator state carries over from an earlier run.
std::string print(const GeneratorSettings& s) {
    RandomSource source;
    CollectingOutput out;
    PrintedStream stream(s, out);
    // EXPECT_EQ and not ASSERT_EQ: a fatal assertion returns without a value, which does not
    // compile in a function returning a string.
    EXPECT_EQ(generate(s, source, stream), RunOutcome::Done);
    return out.text();
}

TEST(PrintedStream, UniformIntegersWorkedExample) {
    GeneratorSettings s = settingsFor(GeneratorKind::UniformIntegers, 1, 3);
    s.minimum = 1;
    s.maximum = 100;
    // The results follow from the three values: (56 + 19 + 81) / 3 = 52, and the squared
    // deviations 16 + 1089 + 841 = 1946, divided by 3 and not by 2, have the root 25.469.
    EXPECT_EQ(print(s), kOpening +
                            "3 Uniformly Distributed Random Integers\r\n"
                            "With Range 1 to 100 and Seed = 1\r\n" +
                            kDashes + "\r\n   56     19     81\r\n" + kDashes +
                            "\r\nResults: Mean =  52.000, Standard Deviation =  25.469\r\n");
}

TEST(PrintedStream, DigitSequenceWorkedExample) {
    GeneratorSettings s = settingsFor(GeneratorKind::Digits, 1, 2);
    s.picks = 4;
    // Each digit takes four columns, and the text ends after the closing dashes: this kind has no
    // results line.
    EXPECT_EQ(print(s), kOpening +
                            "Random Digit Sequence: 2 Sets of 4 Picks\r\n"
                            "From Numbers 0 to 9 with Seed = 1\r\n" +
                            kDashes + "\r\n   0   1   9   0\r\n   0   5   2   9\r\n" + kDashes +
                            "\r\n");
}

// Splits the value lines of kinds 1 to 6: the text between the first separator and the closing.
std::vector<std::string> valueLines(const std::string& text) {
    // The 2 skips the line break that follows the dashes, so start is the first character of the
    // first row.
    const std::size_t start = text.find(kDashes) + kDashes.size() + 2;
    const std::size_t stop = text.find("\r\n" + kDashes, start);
    std::vector<std::string> lines;
    for (std::size_t pos = start; pos <= stop;) {
        // The last row ends at stop, which moves pos to stop + 2 and ends the loop.
        const std::size_t next = std::min(text.find("\r\n", pos), stop);
        lines.push_back(text.substr(pos, next - pos));
        pos = next + 2;
    }
    return lines;
}

TEST(PrintedStream, LineLengthsPerKind) {
    struct Case {
        GeneratorKind kind;
        int quantity;
        std::vector<std::size_t> widths;
    };
    // Rows are fields joined by two spaces. Ten integers of width 5 give 10 * 5 + 9 * 2 = 68, and
    // the eleventh stands alone with 5. Twenty single digits give 20 + 19 * 2 = 58, so 41 of them
    // fill two rows and leave 1.
    const Case cases[] = {
        {GeneratorKind::UniformIntegers, 11, {68, 5}},
        {GeneratorKind::UniformDecimals, 10, {78}},
        {GeneratorKind::StandardNormal, 6, {43, 7}},
        {GeneratorKind::Normal, 5, {68}},
        {GeneratorKind::ApproximateOnes, 41, {58, 58, 1}},
        {GeneratorKind::ExactOnes, 20, {58}},
    };
    for (const Case& c : cases) {
        GeneratorSettings s = settingsFor(c.kind, 4242, c.quantity);
        s.minimum = 0;
        s.maximum = 32767;
        s.mean = -500.0;
        s.standardDeviation = 100.0;
        s.proportion = 0.5;
        const std::vector<std::string> lines = valueLines(print(s));
        // Fatal on a mismatch, because the loop below indexes widths by the number of rows found.
        ASSERT_EQ(lines.size(), c.widths.size()) << static_cast<int>(c.kind);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].size(), c.widths[i]) << static_cast<int>(c.kind) << " line " << i;
        }
    }
}

TEST(PrintedStream, HeadersOfEveryKind) {
    // One settings object serves all the cases and only its kind changes, so each header must pick
    // out the fields it needs.
    GeneratorSettings s = settingsFor(GeneratorKind::UniformDecimals, 65535, 12);
    s.mean = -999.999;
    s.standardDeviation = 0.5;
    s.proportion = 0.125;
    s.treatments = 3;
    s.picks = 6;
    s.largest = 49;
    struct Case {
        GeneratorKind kind;
        const char* header;
    };
    const Case cases[] = {
        {GeneratorKind::UniformDecimals,
         "12 Uniformly Distributed Random Numbers\r\nWith Range 0.0 to 1.0 and Seed = 65535\r\n"},
        {GeneratorKind::StandardNormal,
         "12 Normally Distributed Random Numbers\r\nRequested Values: Mean = 0.0, SD = 1.0, and "
         "Seed = 65535\r\n"},
        {GeneratorKind::Normal,
         "12 Normally Distributed Random Numbers\r\nRequested Values: Mean = -999.999, SD = "
         "0.500, and Seed = 65535\r\n"},
        {GeneratorKind::ApproximateOnes,
         "12 Random 1's & 0's with Requested Proportion of 1's = 0.13 (Approx.)\r\nSeed = "
         "65535\r\n"},
        {GeneratorKind::ExactOnes,
         "12 Random 1's & 0's with Requested Proportion of 1's = 0.13\r\nRequested Seed = 65535: "
         "VANTO used Seed = 7\r\n"},
        {GeneratorKind::Treatments,
         "Experimental Randomization:\r\n12 Sets of 3 Randomly Ordered Treatments with Seed = "
         "65535\r\n"},
        {GeneratorKind::Lottery,
         "Lottery Numbers: 12 Sets of 6 Picks\r\nFrom Numbers 1 to 49 with Seed = 65535\r\n"},
    };
    for (const Case& c : cases) {
        s.kind = c.kind;
        // The 7 is the seed actually used. It shows in the ExactOnes header alone; the others
        // print the requested 65535.
        EXPECT_EQ(headerPiece(s, 7), c.header);
    }
}

TEST(PrintedStream, ResultsLines) {
    RunSummary r;
    r.mean = 0.5;
    r.standardDeviation = 0.28867;
    r.ones = 1;
    r.zeros = 15;
    // 1/16 is 0.0625, an exact tie at three decimals, so the line shows 0.063.
    r.proportion = 1.0 / 16;
    EXPECT_EQ(resultsPiece(GeneratorKind::UniformDecimals, r),
              "Results: Mean = 0.5000, Standard Deviation = 0.2887\r\n");
    EXPECT_EQ(resultsPiece(GeneratorKind::Normal, r),
              "Results: Mean = 0.5000, Standard Deviation = 0.2887\r\n");
    r.mean = -0.01;
    EXPECT_EQ(resultsPiece(GeneratorKind::StandardNormal, r),
              "Results: Mean = -0.0100, Standard Deviation = 0.2887\r\n");
    EXPECT_EQ(resultsPiece(GeneratorKind::ApproximateOnes, r),
              "Results: 1 Ones & 15 Zeros; Actual Proportion 1's = 0.063\r\n");
}

TEST(PrintedStream, EachPieceIsWrittenSeparately) {
    GeneratorSettings s = settingsFor(GeneratorKind::ApproximateOnes, 5, 21);
    s.proportion = 0.5;
    RandomSource source;
    CollectingOutput out;
    PrintedStream stream(s, out);
    generate(s, source, stream);
    // opening, header, separator, 21 values, closing, results
    ASSERT_EQ(out.pieces.size(), 26u);
    EXPECT_EQ(out.pieces[2], kDashes);
    EXPECT_EQ(out.pieces[3].substr(0, 2), "\r\n");
    // The value at position p is piece p + 3, so this is position 1, which continues the row after
    // two spaces.
    EXPECT_EQ(out.pieces[4].substr(0, 2), "  ");
    EXPECT_EQ(out.pieces[23].substr(0, 2), "\r\n");  // position 20 starts a line
    EXPECT_EQ(out.pieces[24], "\r\n" + kDashes + "\r\n");
}

TEST(PrintedStream, LotterySetsAscendingInFourColumns) {
    GeneratorSettings s = settingsFor(GeneratorKind::Lottery, 1, 1);
    // Six picks out of seven numbers leave out just one, so a draw that allowed repeats would very
    // probably show it.
    s.picks = 6;
    s.largest = 7;
    const std::string text = print(s);
    // 82 is the 80 dashes and their line break; the row is then 6 * 4 characters and its own line
    // break, 26 in all.
    const std::size_t start = text.find(kDashes) + 82;
    const std::string line = text.substr(start, 26);
    ASSERT_EQ(line.substr(24), "\r\n");
    int previous = 0;
    for (int i = 0; i < 6; ++i) {
        const int v = std::stoi(line.substr(static_cast<std::size_t>(4 * i), 4));
        // Strictly greater, starting from 0, rules out repeats and numbers below 1 as well as a
        // wrong order.
        EXPECT_GT(v, previous);
        previous = v;
    }
}

}  // namespace
}  // namespace vanto

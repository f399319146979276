// The choice catalogue, the summary texts and labels, and the summary block.
#include <gtest/gtest.h>

#include "consult/choice_catalogue.hpp"
#include "consult/summary_block.hpp"

namespace consult {
namespace {

// Pins the wording, ranges and layout of the answers. The first test walks the boxes from
// choiceBoxes() and stores through their field pointers, the next two ask summaryText and
// summaryLabel for single texts, and the last two compare rows from summaryBlock, which joins
// those labels and texts with the answers. A change of wording can therefore fail a test of the
// single text and one of the whole block.
TEST(ChoiceCatalogue, BoxesBindTheirFieldsWithRangesAndHelp) {
    const auto boxes = choiceBoxes();
    const std::array<std::size_t, 7> optionCounts{3, 3, 4, 5, 6, 6, 0};
    const std::array<int, 6> maxima{3, 3, 4, 5, 6, 6};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(boxes[i].options.size(), optionCounts[i]) << "box " << i + 1;
        EXPECT_EQ(boxes[i].title.front(), ' ');
        EXPECT_EQ(boxes[i].title.back(), ' ');
    }
    // Boxes 1 to 6 take one answer whose maximum equals the number of options, so box 3 accepts 1
    // to 4. Box 7 lists no options and is checked on its own below.
    for (std::size_t i = 0; i < 6; ++i) {
        ASSERT_EQ(boxes[i].fields.size(), 1u);
        EXPECT_EQ(boxes[i].fields[0].prompt, "Enter Your Choice Here -----> ");
        EXPECT_EQ(boxes[i].fields[0].entryTemplate, "U");
        EXPECT_EQ(boxes[i].fields[0].minimum, 1);
        EXPECT_EQ(boxes[i].fields[0].maximum, maxima[i]);
    }
    EXPECT_EQ(boxes[0].title, " 1. SAMPLING TYPE: RANDOMNESS ");
    EXPECT_EQ(boxes[4].fields[0].helpKeyword, "*DEP VAR.");
    EXPECT_EQ(boxes[2].options[3].continuation, "while Adjusting for 'Control' Variables");
    EXPECT_EQ(boxes[1].options[0].line, "1. Independent Sub-Samples & Observations ");

    // Each field stores into its own member of the record.
    ConsultationChoices choices;
    // The fields are numbered 1 to 9 in box order, which is also the order of the record's
    // members. Two fields bound to one member would leave another at its default, and swapped
    // bindings would swap two numbers; either breaks the comparison.
    std::int16_t value = 1;
    for (const ChoiceBoxSpec& box : boxes) {
        for (const EntryFieldSpec& field : box.fields) choices.*field.field = value++;
    }
    EXPECT_EQ(choices, (ConsultationChoices{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    const auto& size = boxes[6].fields;
    // A wrong count must stop the test here, because the lines below index all three entries.
    ASSERT_EQ(size.size(), 3u);
    EXPECT_EQ(size[0].entryTemplate, "UUUU");
    EXPECT_EQ(size[0].minimum, 3);
    EXPECT_EQ(size[0].maximum, 9999);
    EXPECT_EQ(size[1].minimum, 1);  // variableCount refuses 0
    EXPECT_EQ(size[2].minimum, 0);  // subSampleCount accepts it
    EXPECT_EQ(size[2].maximum, 99);
    EXPECT_EQ(size[2].helpKeyword, "*SUBSAMPLE");
    EXPECT_EQ(size[1].explanation.size(), 3u);
}

TEST(SummaryText, GivesNothingOutsideTheBoxRange) {
    EXPECT_EQ(summaryText(1, 3), "Non-Random Sampling, No Random Assignment");
    EXPECT_EQ(summaryText(6, 6), "Mixed Interval & Other Measurement Levels");
    EXPECT_EQ(summaryText(5, 1), "Nominal Measurement, Not Dichotomized");
    // These lie just outside the ranges: box 1 has three options, so 0 and 4 give nothing, and
    // boxes 0 and 7 have no option texts at all.
    for (const auto& [box, option] : {std::pair{1, 0}, {1, 4}, {3, 5}, {6, 7}, {0, 1}, {7, 1}}) {
        EXPECT_EQ(summaryText(box, option), "") << box << '/' << option;
    }
}

TEST(SummaryLabel, LinesEightAndNineFollowTheAnalyticalFocus) {
    EXPECT_EQ(summaryLabel(8, 2), "8. N of Independ. Vars.-");
    EXPECT_EQ(summaryLabel(9, 2), "9. N of Categories -----");
    EXPECT_EQ(summaryLabel(8, 3), "8. N of 'Compare' Vars.-");
    EXPECT_EQ(summaryLabel(9, 4), "9. N of Sub-Samples ----");
    for (int line = 1; line <= 9; ++line) {
        // The labels above have 24 characters: placed at column 2 they end at column 25, which
        // leaves one blank before the answer at column 27.
        EXPECT_EQ(summaryLabel(line, 1).size(), std::size_t{kSummaryLabelLength}) << line;
    }
}

TEST(SummaryBlock, RowsAreSeventyCharactersWithValuesAtColumn27) {
    // The -5 shows that a numeric answer is printed as it stands, with no range check in
    // summaryBlock.
    const auto rows = summaryBlock({2, 1, 3, 2, 4, 1, 9999, 1, -5});
    const std::string rule = ' ' + std::string(68, '-') + ' ';
    // The text must not exceed 70 characters, as the unsigned subtraction would wrap to a huge
    // count.
    const auto pad = [](std::string text) { return text + std::string(70 - text.size(), ' '); };
    const std::array<std::string, 12> expected{
        pad("  SUMMARY OF YOUR CHOICES:"),
        rule,
        pad("  1. Sampling Type ------- Random Assignment of Cases to Groups"),
        pad("  2. Independent Groups? - Yes, Indep. Sub-Samples & Observations"),
        pad("  3. Analytical Focus ---- Compare 2 or More Sub-Samples"),
        pad("  4. Complexity ---------- Bivariate Analysis (Two Variables)"),
        pad("  5. Dependent Var(s) ---- Interval Measurement"),
        pad("  6. Independent Var(s) -- Nominal Measurement, Not Dichotomized"),
        pad("  7. N of Cases ---------- 9999"),
        pad("  8. N of 'Compare' Vars.- 1"),
        pad("  9. N of Sub-Samples ---- -5"),
        rule,
    };
    EXPECT_EQ(rows, expected);
}

TEST(SummaryBlock, FreshRecordShowsNoOptionTexts) {
    const auto rows = summaryBlock({});
    // An answer of 0 has no option text, so only the label shows: 2 blanks, 24 characters of label
    // and 44 blanks make 70.
    EXPECT_EQ(rows[2], "  1. Sampling Type -------" + std::string(44, ' '));
    EXPECT_EQ(rows[8].substr(0, 29), "  7. N of Cases ---------- 0 ");
    EXPECT_EQ(rows[10].substr(2, 24), "9. N of Categories -----");
}

}  // namespace
}  // namespace consult

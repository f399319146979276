// The checks between the boxes: rule order and the message each contradiction shows.
#include "consult/choice_check.hpp"

#include <gtest/gtest.h>

#include "print_to.hpp"
#include "tests/support/case_name.hpp"

namespace consult {
namespace {

using enum Contradiction;

// Runs checkChoices over a table of answer records and compares the one contradiction it returns
// with the expected one. The box number selects the rules that apply: sampling 2 with independence
// 3 passes for box 1 but gives Box1 when box 2 is checked. A separate test pins the texts that
// contradictionMessage gives for some of the results, so a rule and its wording can fail
// independently.
struct CheckCase {
    const char* name;
    int box;
    // Answers are listed in member order and may stop early; the members left out keep their
    // defaults. The cases for boxes 2 to 7 list every answer up to and including the box under
    // check.
    ConsultationChoices choices;  // sampling, independence, focus, complexity, dependent,
                                  // independent, cases, variables, sub-samples
    Contradiction expected;
};

class CheckChoices : public ::testing::TestWithParam<CheckCase> {};

// Only one result comes back, so a record that breaks several rules also fixes their order.
TEST_P(CheckChoices, FindsTheFirstContradiction) {
    EXPECT_EQ(checkChoices(GetParam().choices, GetParam().box), GetParam().expected);
}

// Several cases sit on either side of a limit. With three variables in a comparison, five
// sub-samples are too few and six are enough, two for each variable. A univariate nominal design
// needs two categories, while a ranked one passes with 0 or 99. A variable count of 0 must give
// None and not divide by zero. GoogleTest needs the names made by CaseName to be unique within the
// suite.
INSTANTIATE_TEST_SUITE_P(
    Boxes, CheckChoices,
    ::testing::Values(
        CheckCase{"NoSubSamplesAfterAssignment", 2, {2, 3}, Box1},
        CheckCase{"NoSubSamplesAfterRandomSampling", 2, {1, 3}, None},
        CheckCase{"NoSubSamplesAfterNonRandom", 2, {3, 3}, None},
        CheckCase{"AssociationWithSubSamples", 3, {1, 1, 2}, Box2},
        CheckCase{"ComparisonWithoutSubSamples", 3, {1, 3, 3}, Box2},
        CheckCase{"UnivariateAfterAssignmentBeforeBox2", 3, {2, 1, 1}, Box1},
        CheckCase{"UnivariateWithoutSubSamples", 3, {1, 3, 1}, None},
        CheckCase{"ComparisonWithMatched", 3, {1, 2, 4}, None},
        CheckCase{"ComplexityOneForAssociation", 4, {1, 3, 2, 1}, Box3},
        CheckCase{"BivariateForUnivariate", 4, {1, 3, 1, 2}, Box3},
        CheckCase{"NoDependentForComparison", 4, {1, 1, 3, 5}, Box3},
        CheckCase{"NoDependentForAssociation", 4, {1, 3, 2, 5}, None},
        CheckCase{"DependentForUnivariate", 5, {1, 3, 1, 1, 5}, Box4},
        CheckCase{"DependentWithoutDependentDesign", 5, {1, 3, 2, 5, 1}, Box4},
        CheckCase{"NoDependentForBivariate", 5, {1, 3, 2, 2, 6}, Box4},
        CheckCase{"NoDependentForUnivariate", 5, {1, 3, 1, 1, 6}, None},
        CheckCase{"MixedForUnivariateNamesBox3", 6, {1, 3, 1, 1, 6, 5}, Box3},
        CheckCase{"MixedForBivariate", 6, {1, 3, 2, 2, 1, 6}, Box4},
        CheckCase{"MixedForMultivariate", 6, {1, 3, 2, 3, 1, 6}, None},
        CheckCase{"TooFewBeforeSubSampleRules", 7, {1, 3, 2, 3, 1, 1, 50, 1, 0}, TooFewVariables},
        CheckCase{"TooMany", 7, {1, 1, 3, 2, 1, 1, 50, 2, 4}, TooManyVariables},
        CheckCase{
            "ComparisonThreeVarsFiveSubSamples", 7, {1, 1, 3, 3, 1, 1, 50, 3, 5}, TooFewSubSamples},
        CheckCase{"ComparisonThreeVarsSixSubSamples", 7, {1, 1, 3, 3, 1, 1, 50, 3, 6}, None},
        CheckCase{"UnivariateRankedNoCategories", 7, {1, 3, 1, 1, 6, 2, 50, 1, 0}, None},
        CheckCase{"UnivariateRankedManyCategories", 7, {1, 3, 1, 1, 6, 2, 50, 1, 99}, None},
        CheckCase{"UnivariateNominalOneCategory", 7, {1, 3, 1, 1, 6, 1, 50, 1, 1}, Box6},
        CheckCase{"UnivariateNominalTwoCategories", 7, {1, 3, 1, 1, 6, 1, 50, 1, 2}, None},
        CheckCase{"ComparisonIntervalWithSubSamples", 7, {1, 1, 3, 2, 4, 4, 50, 1, 2}, Box6},
        CheckCase{"ComparisonIntervalWithout", 7, {1, 1, 3, 2, 4, 4, 50, 1, 0}, TooFewSubSamples},
        CheckCase{"AssociationRankedWithCategories", 7, {1, 3, 2, 2, 1, 2, 50, 1, 1}, Box6},
        CheckCase{"NoVariablesNeverDivides", 7, {1, 1, 3, 2, 1, 1, 50, 0, 5}, None},
        CheckCase{"BoxOneHasNoCheck", 1, {2, 3, 1, 5}, None},
        CheckCase{"UnknownBox", 8, {2, 3, 1, 5}, None}),
    support::CaseName{});

TEST(ContradictionMessage, HasTheExactTexts) {
    EXPECT_EQ(contradictionMessage(Box6),
              "Last Entry contradicts Box 6. Edit Last Entry or [ESC] back & edit Box 6");
    // The comparison is exact, so the two blanks before "Edit" count as well.
    EXPECT_EQ(contradictionMessage(TooFewSubSamples),
              "Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  Edit Box 7.");
    EXPECT_EQ(contradictionMessage(TooManyVariables),
              "TOO MANY Comparison/Independent Vars.: Edit BOX 7 or [ESC] back & edit Box 4");
    // No contradiction gives an empty text, not a message of its own.
    EXPECT_EQ(contradictionMessage(None), "");
}

}  // namespace
}  // namespace consult

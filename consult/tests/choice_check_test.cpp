// The checks between the boxes: rule order and the message each contradiction shows.
#include "consult/choice_check.hpp"

#include <gtest/gtest.h>

#include "printers.hpp"
#include "tests/support/case_name.hpp"

namespace consult {
namespace {

using enum Contradiction;

struct CheckCase {
    const char* name;
    int box;
    ConsultationChoices choices;  // sampling, independence, focus, complexity, dependent,
                                  // independent, cases, variables, sub-samples
    Contradiction expected;
};

class CheckChoices : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckChoices, FindsTheFirstContradiction) {
    EXPECT_EQ(checkChoices(GetParam().choices, GetParam().box), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CheckChoices,
    ::testing::Values(
        CheckCase{"NoSubSamplesAfterAssignment", 2, {2, 3}, kBox1},
        CheckCase{"NoSubSamplesAfterRandomSampling", 2, {1, 3}, kNone},
        CheckCase{"NoSubSamplesAfterNonRandom", 2, {3, 3}, kNone},
        CheckCase{"AssociationWithSubSamples", 3, {1, 1, 2}, kBox2},
        CheckCase{"ComparisonWithoutSubSamples", 3, {1, 3, 3}, kBox2},
        CheckCase{"UnivariateAfterAssignmentBeforeBox2", 3, {2, 1, 1}, kBox1},
        CheckCase{"UnivariateWithoutSubSamples", 3, {1, 3, 1}, kNone},
        CheckCase{"ComparisonWithMatched", 3, {1, 2, 4}, kNone},
        CheckCase{"ComplexityOneForAssociation", 4, {1, 3, 2, 1}, kBox3},
        CheckCase{"BivariateForUnivariate", 4, {1, 3, 1, 2}, kBox3},
        CheckCase{"NoDependentForComparison", 4, {1, 1, 3, 5}, kBox3},
        CheckCase{"NoDependentForAssociation", 4, {1, 3, 2, 5}, kNone},
        CheckCase{"DependentForUnivariate", 5, {1, 3, 1, 1, 5}, kBox4},
        CheckCase{"DependentWithoutDependentDesign", 5, {1, 3, 2, 5, 1}, kBox4},
        CheckCase{"NoDependentForBivariate", 5, {1, 3, 2, 2, 6}, kBox4},
        CheckCase{"NoDependentForUnivariate", 5, {1, 3, 1, 1, 6}, kNone},
        CheckCase{"MixedForUnivariateNamesBox3", 6, {1, 3, 1, 1, 6, 5}, kBox3},
        CheckCase{"MixedForBivariate", 6, {1, 3, 2, 2, 1, 6}, kBox4},
        CheckCase{"MixedForMultivariate", 6, {1, 3, 2, 3, 1, 6}, kNone},
        CheckCase{"TooFewBeforeSubSampleRules", 7, {1, 3, 2, 3, 1, 1, 50, 1, 0}, kTooFewVariables},
        CheckCase{"TooMany", 7, {1, 1, 3, 2, 1, 1, 50, 2, 4}, kTooManyVariables},
        CheckCase{"ComparisonThreeVarsFiveSubSamples",
                  7,
                  {1, 1, 3, 3, 1, 1, 50, 3, 5},
                  kTooFewSubSamples},
        CheckCase{"ComparisonThreeVarsSixSubSamples", 7, {1, 1, 3, 3, 1, 1, 50, 3, 6}, kNone},
        CheckCase{"UnivariateRankedNoCategories", 7, {1, 3, 1, 1, 6, 2, 50, 1, 0}, kNone},
        CheckCase{"UnivariateRankedManyCategories", 7, {1, 3, 1, 1, 6, 2, 50, 1, 99}, kNone},
        CheckCase{"UnivariateNominalOneCategory", 7, {1, 3, 1, 1, 6, 1, 50, 1, 1}, kBox6},
        CheckCase{"UnivariateNominalTwoCategories", 7, {1, 3, 1, 1, 6, 1, 50, 1, 2}, kNone},
        CheckCase{"ComparisonIntervalWithSubSamples", 7, {1, 1, 3, 2, 4, 4, 50, 1, 2}, kBox6},
        CheckCase{"ComparisonIntervalWithout", 7, {1, 1, 3, 2, 4, 4, 50, 1, 0}, kTooFewSubSamples},
        CheckCase{"AssociationRankedWithCategories", 7, {1, 3, 2, 2, 1, 2, 50, 1, 1}, kBox6},
        CheckCase{"NoVariablesNeverDivides", 7, {1, 1, 3, 2, 1, 1, 50, 0, 5}, kNone},
        CheckCase{"BoxOneHasNoCheck", 1, {2, 3, 1, 5}, kNone},
        CheckCase{"UnknownBox", 8, {2, 3, 1, 5}, kNone}),
    support::CaseName{});

TEST(ContradictionMessage, HasTheExactTexts) {
    EXPECT_EQ(contradictionMessage(kBox6),
              "Last Entry contradicts Box 6. Edit Last Entry or [ESC] back & edit Box 6");
    EXPECT_EQ(contradictionMessage(kTooFewSubSamples),
              "Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  Edit Box 7.");
    EXPECT_EQ(contradictionMessage(kTooManyVariables),
              "TOO MANY Comparison/Independent Vars.: Edit BOX 7 or [ESC] back & edit Box 4");
    EXPECT_EQ(contradictionMessage(kNone), "");
}

}  // namespace
}  // namespace consult

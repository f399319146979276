// The four rule families against their tables, at the points that are easy to get wrong.
#include <gtest/gtest.h>

#include "consult/recommendation_rules.hpp"
#include "test_support.hpp"

namespace consult {
namespace {

constexpr auto D = SectionKind::kDescriptive;
constexpr auto I = SectionKind::kInferential;

// The choices a rule reads, given as: focus, complexity, dependent, independent, cases,
// variables, sub-samples, independence.
ConsultationChoices choices(int focus, int complexity, int dependent, int independent,
                            int cases = 1000, int variables = 1, int subSamples = 2,
                            int independence = 1) {
    ConsultationChoices c;
    c.samplingType = 1;
    c.analyticalFocus = static_cast<std::int16_t>(focus);
    c.complexity = static_cast<std::int16_t>(complexity);
    c.dependentLevel = static_cast<std::int16_t>(dependent);
    c.independentLevel = static_cast<std::int16_t>(independent);
    c.caseCount = static_cast<std::int16_t>(cases);
    c.variableCount = static_cast<std::int16_t>(variables);
    c.subSampleCount = static_cast<std::int16_t>(subSamples);
    c.independence = static_cast<std::int16_t>(independence);
    return c;
}

struct RuleCase {
    const char* name;
    ConsultationChoices choices;
    SectionList sections;
};

class RuleFamilies : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleFamilies, NameTheirSectionsInOrder) {
    EXPECT_EQ(recommendedSections(GetParam().choices), GetParam().sections);
}

INSTANTIATE_TEST_SUITE_P(
    Univariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"NominalSmall",
                 choices(1, 1, 6, 1, 99),
                 {{D, "*D-UNI-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-UNI-NOM"}}},
        RuleCase{
            "NominalHundred", choices(1, 1, 6, 1, 100), {{D, "*D-UNI-NOM"}, {I, "*S-UNI-NOM"}}},
        RuleCase{"Ranked", choices(1, 1, 6, 2, 50), {{D, "*D-UNI-RANK"}, {I, "*S-UNI-RANK"}}},
        RuleCase{"Tied", choices(1, 1, 6, 3), {{D, "*D-UNI-PART"}, {I, "*S-UNI-PART"}}},
        RuleCase{"Interval", choices(1, 1, 6, 4), {{D, "*D-UNI-INT"}, {I, "*S-UNI-INT"}}},
        RuleCase{"Mixed", choices(1, 1, 6, 5), {}}, RuleCase{"Unset", choices(1, 1, 6, 0), {}}),
    testing::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Bivariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"NomInt",
                 choices(2, 2, 1, 4),
                 {{D, "*D-BIVAR-NOM/INT"}, {I, "*CHI-PHI"}, {I, "*TTEST-BIV-R"}}},
        RuleCase{"IntNom", choices(2, 2, 4, 1), {{D, "*D-BIVAR-INT/NOM"}, {I, "*FTEST-ETA"}}},
        RuleCase{"RankRank",
                 choices(2, 2, 2, 2),
                 {{D, "*D-BIVAR-RANK/RANK"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"RankPart", choices(2, 2, 2, 3), {{D, "*D-BIVAR-RANK/PART"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"PartNom", choices(2, 2, 3, 1), {{D, "*D-BIVAR-PART/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"IntPart",
                 choices(2, 2, 4, 3),
                 {{D, "*D-BIVAR-INT/PART"}, {I, "*ZTEST-TAU"}, {I, "*FTEST-ETA"}}},
        RuleCase{"IntInt", choices(2, 2, 4, 4), {{D, "*D-BIVAR-INT/INT"}, {I, "*TTEST-BIV-R"}}},
        RuleCase{"DichRank",
                 choices(2, 2, 5, 2),
                 {{D, "*D-BIVAR-DICH/RANK"}, {I, "*ZTEST-TAU"}, {I, "*CHI-PHI"}}},
        RuleCase{"DichInt",
                 choices(2, 2, 5, 4),
                 {{D, "*D-BIVAR-DICH/INT"}, {I, "*TTEST-BIV-R"}, {I, "*CHI-PHI"}}},
        RuleCase{"NoDependent", choices(2, 2, 6, 1), {}},
        RuleCase{"MixedIndependent", choices(2, 2, 1, 5), {}}),
    testing::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Multivariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"NomNom500",
                 choices(2, 3, 1, 1, 500),
                 {{D, "*D-MUL-1DEP-NOM/NOM"}, {D, "*D-MUL-SMALL-NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{
            "NomNom501", choices(2, 3, 1, 1, 501), {{D, "*D-MUL-1DEP-NOM/NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"NomInt300",
                 choices(2, 3, 1, 4, 300),
                 {{D, "*D-MUL-1DEP-NOM/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-DISCRIM"}}},
        RuleCase{"NomMixIO", choices(2, 3, 1, 6), {{D, "*D-MUL-1DEP-NOM/MIXIO"}}},
        RuleCase{"NomOther", choices(2, 3, 1, 5), {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"IntInt300",
                 choices(2, 3, 4, 4, 300),
                 {{D, "*D-MUL-1DEP-INT/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"IntInt301",
                 choices(2, 3, 4, 4, 301),
                 {{D, "*D-MUL-1DEP-INT/INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"IntOther",
                 choices(2, 3, 4, 2, 301),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{
            "DichNom", choices(2, 3, 5, 1, 9999), {{D, "*D-MUL-1DEP-DICH/NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"DichInt",
                 choices(2, 3, 5, 4, 200),
                 {{D, "*D-MUL-1DEP-DICH/INT"},
                  {D, "*D-MUL-SMALL-INT"},
                  {I, "*CHI-LOGIST"},
                  {I, "*S-DISCRIM"},
                  {I, "*FTEST-MULTR"}}},
        RuleCase{"DichMixON", choices(2, 3, 5, 5), {{D, "*D-MUL-1DEP-DICH/MIXON"}}},
        RuleCase{"DichMixIO",
                 choices(2, 3, 5, 6, 100),
                 {{D, "*D-MUL-1DEP-DICH/MIXIO"}, {I, "*CHI-LOGIST"}, {I, "*S-DISCRIM"}}},
        RuleCase{"DichOrd", choices(2, 3, 5, 3), {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{"RankedDependent", choices(2, 3, 2, 4, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"UnsetDependent", choices(2, 3, 0, 4, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"TwoDepIntInt",
                 choices(2, 4, 4, 4, 300),
                 {{D, "*D-MUL-2DEP-INT/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDepIntOther", choices(2, 4, 4, 1, 10), {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDepNotInt", choices(2, 4, 1, 4, 10), {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"NoDepRanked",
                 choices(2, 5, 6, 2, 10),
                 {{D, "*D-MUL-NODEP-RANK"}, {I, "*S-KENDALL-W"}}},
        RuleCase{"NoDepInterval",
                 choices(2, 5, 6, 4, 301),
                 {{D, "*D-MUL-NODEP-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDepNominal200",
                 choices(2, 5, 6, 1, 200),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"ComplexityOne", choices(2, 1, 1, 1), {}}),
    testing::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Comparison, RuleFamilies,
    ::testing::Values(
        RuleCase{
            "NomIndependentSmall",
            choices(3, 2, 1, 1, 40, 1, 2, 1),
            {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*CHI-COMP-NOM"}, {D, "*FISHER-EXACT"}}},
        RuleCase{
            "NomIndependentMoreSmall",
            choices(3, 2, 1, 1, 99, 1, 5, 1),
            {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*CHI-COMP-NOM"}, {D, "*FISHER-EXACT"}}},
        RuleCase{"NomIndependentHundred",
                 choices(3, 2, 1, 1, 100, 1, 2, 1),
                 {{D, "*D-COMP1-NOM"}, {I, "*CHI-COMP-NOM"}}},
        RuleCase{"NomMatchedTwo",
                 choices(3, 2, 1, 1, 40, 1, 2, 2),
                 {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*MCNEMAR"}}},
        RuleCase{"NomMatchedMore",
                 choices(3, 2, 1, 1, 400, 1, 3, 2),
                 {{D, "*D-COMP1-NOM"}, {I, "*COCHRANQ"}}},
        RuleCase{"NomSeveralSmall",
                 choices(3, 3, 1, 1, 99, 2, 4, 1),
                 {{D, "*D-COMP2-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-COMP2-NOM-IND"}}},
        RuleCase{"NomSeveralMatched",
                 choices(3, 3, 1, 1, 100, 2, 4, 2),
                 {{D, "*D-COMP2-NOM"}, {I, "*S-COMP2-NOM-MATCH"}}},
        RuleCase{"RankIndependentTwo",
                 choices(3, 2, 2, 1, 40, 1, 2, 1),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-RSUM"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"RankIndependentMore",
                 choices(3, 2, 2, 1, 40, 1, 3, 1),
                 {{D, "*D-COMP-RANK"}, {I, "*KRUSKAL"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"RankMatchedTwo",
                 choices(3, 2, 2, 1, 40, 1, 2, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}},
        RuleCase{"RankMatchedFour",
                 choices(3, 2, 2, 1, 40, 1, 4, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*FRIEDMAN"}, {I, "*COCHRANQ"}}},
        RuleCase{"RankSeveral",
                 choices(3, 3, 2, 1, 40, 3, 6, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"PartIndependentMore",
                 choices(3, 2, 3, 1, 40, 1, 7, 1),
                 {{D, "*D-COMP-PART"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"PartMatchedTwo",
                 choices(3, 2, 3, 1, 40, 1, 2, 2),
                 {{D, "*D-COMP-PART"}, {I, "*MCNEMAR"}}},
        RuleCase{"IntIndependentTwo",
                 choices(3, 2, 4, 1, 40, 1, 2, 1),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{"IntIndependentMore",
                 choices(4, 2, 4, 1, 40, 1, 3, 1),
                 {{D, "*D-COMP1-INT"}, {I, "*ONEWAY"}}},
        RuleCase{"IntMatchedTwo",
                 choices(3, 2, 4, 1, 40, 1, 2, 2),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2MATCH-INT"}}},
        RuleCase{"IntMatchedMore",
                 choices(3, 2, 4, 1, 40, 1, 9, 2),
                 {{D, "*D-COMP1-INT"}, {I, "*TWOWAY"}}},
        RuleCase{"IntSeveralControls",
                 choices(4, 3, 4, 1, 40, 3, 6, 1),
                 {{D, "*D-COMP1-INT"},
                  {D, "*D-COMP2-INT"},
                  {I, "*CR-FACTORIAL"},
                  {I, "*ANOVA/REGN"},
                  {I, "*ANCOVA"}}},
        RuleCase{
            "IntSeveralNoControls",
            choices(3, 3, 4, 1, 40, 3, 6, 1),
            {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*CR-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        // "Several" is any count but 1, while the second interval description needs 2 or more.
        RuleCase{"IntNoVariables",
                 choices(3, 3, 4, 1, 40, 0, 6, 1),
                 {{D, "*D-COMP1-INT"}, {I, "*CR-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{"IntSeveralMatched",
                 choices(4, 3, 4, 1, 40, 2, 4, 2),
                 {{D, "*D-COMP1-INT"},
                  {D, "*D-COMP2-INT"},
                  {I, "*RB-FACTORIAL"},
                  {I, "*ANOVA/REGN"},
                  {I, "*ANCOVA"}}},
        RuleCase{"DichIndependentTwo",
                 choices(3, 2, 5, 1, 40, 1, 2, 1),
                 {{D, "*D-COMP-DICH"}, {I, "*ARCSINE"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"DichIndependentMore",
                 choices(3, 2, 5, 1, 40, 1, 3, 1),
                 {{D, "*D-COMP-DICH"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"DichMatchedMore",
                 choices(3, 2, 5, 1, 40, 1, 3, 2),
                 {{D, "*D-COMP-DICH"}, {I, "*COCHRANQ"}}},
        RuleCase{"DichSeveral",
                 choices(3, 3, 5, 1, 40, 2, 4, 1),
                 {{D, "*D-COMP-DICH"}, {I, "*S-COMP2-DICH"}}},
        RuleCase{"TwoDependentInterval",
                 choices(3, 4, 4, 1, 40, 2, 4, 1),
                 {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDependentNominal", choices(3, 4, 1, 1, 40, 2, 4, 1), {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"NoDependentLevel", choices(3, 2, 6, 1), {}},
        RuleCase{"ComplexityFive", choices(3, 5, 4, 1), {}}),
    testing::CaseName{});

}  // namespace
}  // namespace consult

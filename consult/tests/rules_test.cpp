// The four rule families, cell by cell as their tables give them, with the case counts on both
// sides of every threshold, and the choice of family by analytical focus and complexity.
#include <gtest/gtest.h>

#include "consult/report_assembly.hpp"
#include "printers.hpp"
#include "tests/support/case_name.hpp"

namespace consult {
namespace {

constexpr auto D = SectionKind::Descriptive;
constexpr auto I = SectionKind::Inferential;

// Measurement levels as the choice boxes number them.
constexpr int kNom = 1, kRank = 2, kPart = 3, kInt = 4, kDich = 5, kMixed = 6;
// The design for the comparison family: independent or matched sub-samples.
constexpr int kIndependent = 1, kMatched = 2;

ConsultationChoices record(int focus, int complexity, int dependent, int independent, int cases,
                           int variables, int subSamples, int independence) {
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

ConsultationChoices univariate(int independent, int cases) {
    return record(1, 1, kMixed, independent, cases, 1, 0, 3);
}

ConsultationChoices bivariate(int dependent, int independent) {
    return record(2, 2, dependent, independent, 50, 1, 0, 3);
}

ConsultationChoices multivariate(int complexity, int dependent, int independent, int cases) {
    return record(2, complexity, dependent, independent, cases, 3, 0, 3);
}

ConsultationChoices comparison(int complexity, int dependent, int variables, int independence,
                               int subSamples, int cases = 50, int focus = 3) {
    return record(focus, complexity, dependent, kNom, cases, variables, subSamples, independence);
}

struct RuleCase {
    const char* name;
    ConsultationChoices choices;
    SectionList sections;
};

void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name << ' ';
    PrintTo(c.choices, os);
}

class RuleFamilies : public ::testing::TestWithParam<RuleCase> {};

TEST_P(RuleFamilies, AppendTheSectionsOfTheirTableInOrder) {
    EXPECT_EQ(recommendedSections(GetParam().choices), GetParam().sections);
}

INSTANTIATE_TEST_SUITE_P(
    Univariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"Nominal_Cases99",
                 univariate(kNom, 99),
                 {{D, "*D-UNI-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-UNI-NOM"}}},
        RuleCase{"Nominal_Cases100", univariate(kNom, 100), {{D, "*D-UNI-NOM"}, {I, "*S-UNI-NOM"}}},
        RuleCase{"Ranked", univariate(kRank, 50), {{D, "*D-UNI-RANK"}, {I, "*S-UNI-RANK"}}},
        RuleCase{"Tied", univariate(kPart, 50), {{D, "*D-UNI-PART"}, {I, "*S-UNI-PART"}}},
        RuleCase{"Interval", univariate(kInt, 50), {{D, "*D-UNI-INT"}, {I, "*S-UNI-INT"}}},
        RuleCase{"Level0", univariate(0, 50), {}}, RuleCase{"Level5", univariate(5, 50), {}},
        RuleCase{"Level6", univariate(kMixed, 50), {}}),
    support::CaseName{});

INSTANTIATE_TEST_SUITE_P(
    Bivariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"Nom_Nom", bivariate(kNom, kNom), {{D, "*D-BIVAR-NOM/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Nom_Rank", bivariate(kNom, kRank), {{D, "*D-BIVAR-NOM/RANK"}, {I, "*CHI-PHI"}}},
        RuleCase{"Nom_Part", bivariate(kNom, kPart), {{D, "*D-BIVAR-NOM/PART"}, {I, "*CHI-PHI"}}},
        RuleCase{"Nom_Int",
                 bivariate(kNom, kInt),
                 {{D, "*D-BIVAR-NOM/INT"}, {I, "*CHI-PHI"}, {I, "*TTEST-BIV-R"}}},
        RuleCase{"Rank_Nom", bivariate(kRank, kNom), {{D, "*D-BIVAR-RANK/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Rank_Rank",
                 bivariate(kRank, kRank),
                 {{D, "*D-BIVAR-RANK/RANK"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{
            "Rank_Part", bivariate(kRank, kPart), {{D, "*D-BIVAR-RANK/PART"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Rank_Int",
                 bivariate(kRank, kInt),
                 {{D, "*D-BIVAR-RANK/INT"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Part_Nom", bivariate(kPart, kNom), {{D, "*D-BIVAR-PART/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{
            "Part_Rank", bivariate(kPart, kRank), {{D, "*D-BIVAR-PART/RANK"}, {I, "*ZTEST-TAU"}}},
        RuleCase{
            "Part_Part", bivariate(kPart, kPart), {{D, "*D-BIVAR-PART/PART"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Part_Int", bivariate(kPart, kInt), {{D, "*D-BIVAR-PART/INT"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Int_Nom", bivariate(kInt, kNom), {{D, "*D-BIVAR-INT/NOM"}, {I, "*FTEST-ETA"}}},
        RuleCase{"Int_Rank",
                 bivariate(kInt, kRank),
                 {{D, "*D-BIVAR-INT/RANK"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Int_Part",
                 bivariate(kInt, kPart),
                 {{D, "*D-BIVAR-INT/PART"}, {I, "*ZTEST-TAU"}, {I, "*FTEST-ETA"}}},
        RuleCase{"Int_Int", bivariate(kInt, kInt), {{D, "*D-BIVAR-INT/INT"}, {I, "*TTEST-BIV-R"}}},
        RuleCase{"Dich_Nom", bivariate(kDich, kNom), {{D, "*D-BIVAR-DICH/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dich_Rank",
                 bivariate(kDich, kRank),
                 {{D, "*D-BIVAR-DICH/RANK"}, {I, "*ZTEST-TAU"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dich_Part",
                 bivariate(kDich, kPart),
                 {{D, "*D-BIVAR-DICH/PART"}, {I, "*ZTEST-TAU"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dich_Int",
                 bivariate(kDich, kInt),
                 {{D, "*D-BIVAR-DICH/INT"}, {I, "*TTEST-BIV-R"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dependent6_Nom", bivariate(kMixed, kNom), {}},
        RuleCase{"Dependent0_Int", bivariate(0, kInt), {}},
        RuleCase{"Nom_Independent5", bivariate(kNom, 5), {}},
        RuleCase{"Int_Independent6", bivariate(kInt, kMixed), {}},
        RuleCase{"Dich_Independent0", bivariate(kDich, 0), {}}),
    support::CaseName{});

// Complexity 3: one dependent variable.
INSTANTIATE_TEST_SUITE_P(
    OneDependent, RuleFamilies,
    ::testing::Values(
        RuleCase{"Nom_Nom_Cases500",
                 multivariate(3, kNom, kNom, 500),
                 {{D, "*D-MUL-1DEP-NOM/NOM"}, {D, "*D-MUL-SMALL-NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Nom_Nom_Cases501",
                 multivariate(3, kNom, kNom, 501),
                 {{D, "*D-MUL-1DEP-NOM/NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Nom_Int_Cases300",
                 multivariate(3, kNom, kInt, 300),
                 {{D, "*D-MUL-1DEP-NOM/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-DISCRIM"}}},
        RuleCase{"Nom_Int_Cases301",
                 multivariate(3, kNom, kInt, 301),
                 {{D, "*D-MUL-1DEP-NOM/INT"}, {I, "*S-DISCRIM"}}},
        RuleCase{"Nom_MixIO", multivariate(3, kNom, kMixed, 10), {{D, "*D-MUL-1DEP-NOM/MIXIO"}}},
        RuleCase{"Nom_Rank", multivariate(3, kNom, kRank, 10), {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"Nom_Part", multivariate(3, kNom, kPart, 10), {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"Nom_MixON", multivariate(3, kNom, 5, 10), {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"Nom_Independent0", multivariate(3, kNom, 0, 10), {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"Int_Int_Cases300",
                 multivariate(3, kInt, kInt, 300),
                 {{D, "*D-MUL-1DEP-INT/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Int_Cases301",
                 multivariate(3, kInt, kInt, 301),
                 {{D, "*D-MUL-1DEP-INT/INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Nom_Cases300",
                 multivariate(3, kInt, kNom, 300),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Nom_Cases301",
                 multivariate(3, kInt, kNom, 301),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Rank_Cases300",
                 multivariate(3, kInt, kRank, 300),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Part_Cases301",
                 multivariate(3, kInt, kPart, 301),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_MixON_Cases300",
                 multivariate(3, kInt, 5, 300),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_MixIO_Cases301",
                 multivariate(3, kInt, kMixed, 301),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Dich_Nom_Cases500",
                 multivariate(3, kDich, kNom, 500),
                 {{D, "*D-MUL-1DEP-DICH/NOM"}, {D, "*D-MUL-SMALL-NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Dich_Nom_Cases501",
                 multivariate(3, kDich, kNom, 501),
                 {{D, "*D-MUL-1DEP-DICH/NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Dich_Int_Cases300",
                 multivariate(3, kDich, kInt, 300),
                 {{D, "*D-MUL-1DEP-DICH/INT"},
                  {D, "*D-MUL-SMALL-INT"},
                  {I, "*CHI-LOGIST"},
                  {I, "*S-DISCRIM"},
                  {I, "*FTEST-MULTR"}}},
        RuleCase{"Dich_Int_Cases301",
                 multivariate(3, kDich, kInt, 301),
                 {{D, "*D-MUL-1DEP-DICH/INT"},
                  {I, "*CHI-LOGIST"},
                  {I, "*S-DISCRIM"},
                  {I, "*FTEST-MULTR"}}},
        RuleCase{"Dich_MixON", multivariate(3, kDich, 5, 10), {{D, "*D-MUL-1DEP-DICH/MIXON"}}},
        RuleCase{"Dich_MixIO",
                 multivariate(3, kDich, kMixed, 10),
                 {{D, "*D-MUL-1DEP-DICH/MIXIO"}, {I, "*CHI-LOGIST"}, {I, "*S-DISCRIM"}}},
        RuleCase{"Dich_Rank", multivariate(3, kDich, kRank, 10), {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{"Dich_Part", multivariate(3, kDich, kPart, 10), {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{"Dich_Independent0", multivariate(3, kDich, 0, 10), {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{"Rank_Nom", multivariate(3, kRank, kNom, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Rank_Int", multivariate(3, kRank, kInt, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Part_Int", multivariate(3, kPart, kInt, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Part_MixIO", multivariate(3, kPart, kMixed, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Dependent6_Int", multivariate(3, kMixed, kInt, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Dependent0_Nom", multivariate(3, 0, kNom, 10), {{D, "*D-MUL-1DEP-ORD/ALL"}}}),
    support::CaseName{});

// Complexity 4: two or more dependent variables; complexity 5: no dependent variable.
INSTANTIATE_TEST_SUITE_P(
    TwoOrNoDependents, RuleFamilies,
    ::testing::Values(
        RuleCase{"TwoDep_Int_Int_Cases300",
                 multivariate(4, kInt, kInt, 300),
                 {{D, "*D-MUL-2DEP-INT/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Int_Int_Cases301",
                 multivariate(4, kInt, kInt, 301),
                 {{D, "*D-MUL-2DEP-INT/INT"}, {I, "*MANOVA"}}},
        RuleCase{
            "TwoDep_Int_Nom", multivariate(4, kInt, kNom, 10), {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{
            "TwoDep_Int_Rank", multivariate(4, kInt, kRank, 10), {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{
            "TwoDep_Int_Part", multivariate(4, kInt, kPart, 10), {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Int_MixON", multivariate(4, kInt, 5, 10), {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{
            "TwoDep_Int_MixIO", multivariate(4, kInt, kMixed, 10), {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Nom_Int", multivariate(4, kNom, kInt, 10), {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"TwoDep_Rank_Int", multivariate(4, kRank, kInt, 10), {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"TwoDep_Part_Nom", multivariate(4, kPart, kNom, 10), {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"TwoDep_Dich_Int", multivariate(4, kDich, kInt, 10), {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{
            "TwoDep_Dependent6", multivariate(4, kMixed, kInt, 10), {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"NoDep_Rank",
                 multivariate(5, kMixed, kRank, 10),
                 {{D, "*D-MUL-NODEP-RANK"}, {I, "*S-KENDALL-W"}}},
        RuleCase{"NoDep_Int_Cases300",
                 multivariate(5, kMixed, kInt, 300),
                 {{D, "*D-MUL-NODEP-INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Int_Cases301",
                 multivariate(5, kMixed, kInt, 301),
                 {{D, "*D-MUL-NODEP-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Nom_Cases300",
                 multivariate(5, kMixed, kNom, 300),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Nom_Cases301",
                 multivariate(5, kMixed, kNom, 301),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Part_Cases300",
                 multivariate(5, kMixed, kPart, 300),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_MixON_Cases301",
                 multivariate(5, kMixed, 5, 301),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_MixIO_Cases300",
                 multivariate(5, kMixed, kMixed, 300),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Independent0_Cases301",
                 multivariate(5, kMixed, 0, 301),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"Complexity1", multivariate(1, kNom, kNom, 10), {}},
        RuleCase{"Complexity0", multivariate(0, kInt, kInt, 10), {}},
        RuleCase{"Complexity6", multivariate(6, kInt, kInt, 10), {}}),
    support::CaseName{});

// The main table, one variable (complexity 2) or several (complexity 3): columns by design and
// number of sub-samples.
INSTANTIATE_TEST_SUITE_P(
    Comparison, RuleFamilies,
    ::testing::Values(
        RuleCase{
            "Nom_OneIndependentTwo_Cases99",
            comparison(2, kNom, 1, kIndependent, 2, 99),
            {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*CHI-COMP-NOM"}, {D, "*FISHER-EXACT"}}},
        RuleCase{"Nom_OneIndependentTwo_Cases100",
                 comparison(2, kNom, 1, kIndependent, 2, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*CHI-COMP-NOM"}}},
        RuleCase{
            "Nom_OneIndependentMore_Cases99",
            comparison(2, kNom, 1, kIndependent, 5, 99),
            {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*CHI-COMP-NOM"}, {D, "*FISHER-EXACT"}}},
        RuleCase{"Nom_OneIndependentMore_Cases100",
                 comparison(2, kNom, 1, kIndependent, 5, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*CHI-COMP-NOM"}}},
        RuleCase{"Nom_OneMatchedTwo_Cases99",
                 comparison(2, kNom, 1, kMatched, 2, 99),
                 {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*MCNEMAR"}}},
        RuleCase{"Nom_OneMatchedTwo_Cases100",
                 comparison(2, kNom, 1, kMatched, 2, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*MCNEMAR"}}},
        RuleCase{"Nom_OneMatchedMore_Cases99",
                 comparison(2, kNom, 1, kMatched, 3, 99),
                 {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*COCHRANQ"}}},
        RuleCase{"Nom_OneMatchedMore_Cases100",
                 comparison(2, kNom, 1, kMatched, 3, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*COCHRANQ"}}},
        RuleCase{"Nom_SeveralIndependent_Cases99",
                 comparison(3, kNom, 2, kIndependent, 4, 99),
                 {{D, "*D-COMP2-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-COMP2-NOM-IND"}}},
        RuleCase{"Nom_SeveralIndependent_Cases100",
                 comparison(3, kNom, 2, kIndependent, 4, 100),
                 {{D, "*D-COMP2-NOM"}, {I, "*S-COMP2-NOM-IND"}}},
        RuleCase{"Nom_SeveralMatched_Cases99",
                 comparison(3, kNom, 3, kMatched, 6, 99),
                 {{D, "*D-COMP2-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-COMP2-NOM-MATCH"}}},
        RuleCase{"Nom_SeveralMatched_Cases100",
                 comparison(3, kNom, 3, kMatched, 6, 100),
                 {{D, "*D-COMP2-NOM"}, {I, "*S-COMP2-NOM-MATCH"}}},
        RuleCase{"Rank_OneIndependentTwo",
                 comparison(2, kRank, 1, kIndependent, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-RSUM"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Rank_OneIndependentMore",
                 comparison(2, kRank, 1, kIndependent, 3),
                 {{D, "*D-COMP-RANK"}, {I, "*KRUSKAL"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Rank_OneMatchedTwo",
                 comparison(2, kRank, 1, kMatched, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}},
        RuleCase{"Rank_OneMatchedMore",
                 comparison(2, kRank, 1, kMatched, 4),
                 {{D, "*D-COMP-RANK"}, {I, "*FRIEDMAN"}, {I, "*COCHRANQ"}}},
        RuleCase{"Rank_SeveralIndependent",
                 comparison(3, kRank, 2, kIndependent, 4),
                 {{D, "*D-COMP-RANK"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"Rank_SeveralMatched",
                 comparison(3, kRank, 3, kMatched, 6),
                 {{D, "*D-COMP-RANK"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"Part_OneIndependentTwo",
                 comparison(2, kPart, 1, kIndependent, 2),
                 {{D, "*D-COMP-PART"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Part_OneIndependentMore",
                 comparison(2, kPart, 1, kIndependent, 7),
                 {{D, "*D-COMP-PART"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Part_OneMatchedTwo",
                 comparison(2, kPart, 1, kMatched, 2),
                 {{D, "*D-COMP-PART"}, {I, "*MCNEMAR"}}},
        RuleCase{"Part_OneMatchedMore",
                 comparison(2, kPart, 1, kMatched, 3),
                 {{D, "*D-COMP-PART"}, {I, "*COCHRANQ"}}},
        RuleCase{"Part_Several",
                 comparison(3, kPart, 2, kIndependent, 4),
                 {{D, "*D-COMP-PART"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"Int_OneIndependentTwo",
                 comparison(2, kInt, 1, kIndependent, 2),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{"Int_OneIndependentMore",
                 comparison(2, kInt, 1, kIndependent, 3),
                 {{D, "*D-COMP1-INT"}, {I, "*ONEWAY"}}},
        RuleCase{"Int_OneMatchedTwo",
                 comparison(2, kInt, 1, kMatched, 2),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2MATCH-INT"}}},
        RuleCase{"Int_OneMatchedMore",
                 comparison(2, kInt, 1, kMatched, 9),
                 {{D, "*D-COMP1-INT"}, {I, "*TWOWAY"}}},
        RuleCase{"Int_OneIndependentTwo_Controls",
                 comparison(2, kInt, 1, kIndependent, 2, 50, 4),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{
            "Int_SeveralIndependent",
            comparison(3, kInt, 2, kIndependent, 4),
            {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*CR-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{"Int_SeveralIndependent_Controls",
                 comparison(3, kInt, 3, kIndependent, 6, 50, 4),
                 {{D, "*D-COMP1-INT"},
                  {D, "*D-COMP2-INT"},
                  {I, "*CR-FACTORIAL"},
                  {I, "*ANOVA/REGN"},
                  {I, "*ANCOVA"}}},
        RuleCase{
            "Int_SeveralMatched",
            comparison(3, kInt, 2, kMatched, 4),
            {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*RB-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{"Int_SeveralMatched_Controls",
                 comparison(3, kInt, 2, kMatched, 4, 50, 4),
                 {{D, "*D-COMP1-INT"},
                  {D, "*D-COMP2-INT"},
                  {I, "*RB-FACTORIAL"},
                  {I, "*ANOVA/REGN"},
                  {I, "*ANCOVA"}}},
        // "Several" is any count but 1, while the second interval description needs 2 or more.
        RuleCase{"Int_NoVariables",
                 comparison(3, kInt, 0, kIndependent, 4),
                 {{D, "*D-COMP1-INT"}, {I, "*CR-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{"Dich_OneIndependentTwo",
                 comparison(2, kDich, 1, kIndependent, 2),
                 {{D, "*D-COMP-DICH"}, {I, "*ARCSINE"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Dich_OneIndependentMore",
                 comparison(2, kDich, 1, kIndependent, 3),
                 {{D, "*D-COMP-DICH"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Dich_OneMatchedTwo",
                 comparison(2, kDich, 1, kMatched, 2),
                 {{D, "*D-COMP-DICH"}, {I, "*MCNEMAR"}}},
        RuleCase{"Dich_OneMatchedMore",
                 comparison(2, kDich, 1, kMatched, 3),
                 {{D, "*D-COMP-DICH"}, {I, "*COCHRANQ"}}},
        RuleCase{"Dich_Several",
                 comparison(3, kDich, 2, kMatched, 4),
                 {{D, "*D-COMP-DICH"}, {I, "*S-COMP2-DICH"}}},
        // Matched is every design but 1, and "more" every sub-sample count but 2.
        RuleCase{"Rank_OneIndependence3Two",
                 comparison(2, kRank, 1, 3, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}},
        RuleCase{"Rank_OneIndependentOneSubSample",
                 comparison(2, kRank, 1, kIndependent, 1),
                 {{D, "*D-COMP-RANK"}, {I, "*KRUSKAL"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Dependent6", comparison(2, kMixed, 1, kIndependent, 2), {}},
        RuleCase{"Dependent0", comparison(3, 0, 2, kIndependent, 4), {}}),
    support::CaseName{});

// Complexity 4 (two or more dependent variables), other complexities, and the other analytical
// focus values, which all lead to this family.
INSTANTIATE_TEST_SUITE_P(
    ComparisonOfSeveralDependents, RuleFamilies,
    ::testing::Values(
        RuleCase{"TwoDep_Int",
                 comparison(4, kInt, 2, kIndependent, 4),
                 {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Int_OneVariable",
                 comparison(4, kInt, 1, kMatched, 2),
                 {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Nom_Cases99",
                 comparison(4, kNom, 2, kIndependent, 4, 99),
                 {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"TwoDep_Rank", comparison(4, kRank, 2, kMatched, 4), {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"TwoDep_Part", comparison(4, kPart, 2, kIndependent, 4), {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"TwoDep_Dich", comparison(4, kDich, 2, kIndependent, 4), {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"TwoDep_Dependent6",
                 comparison(4, kMixed, 2, kIndependent, 4),
                 {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"Complexity1", comparison(1, kInt, 1, kIndependent, 2), {}},
        RuleCase{"Complexity5", comparison(5, kInt, 1, kIndependent, 2), {}},
        RuleCase{"Complexity0", comparison(0, kNom, 1, kIndependent, 2), {}},
        RuleCase{"Focus0",
                 comparison(2, kInt, 1, kIndependent, 2, 50, 0),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{"Focus5",
                 comparison(2, kRank, 1, kMatched, 2, 50, 5),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}}),
    support::CaseName{});

}  // namespace
}  // namespace consult

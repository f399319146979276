// The four rule families, cell by cell as their tables give them, with the case counts on both
// sides of every threshold, and the choice of family by analytical focus and complexity.
#include <gtest/gtest.h>

#include "consult/choice_catalogue.hpp"
#include "consult/report_assembly.hpp"
#include "print_to.hpp"
#include "tests/support/case_name.hpp"

namespace consult {
namespace {

// Short names keep the expected lists readable as tables, and PrintTo writes the same letters, so
// a failure can be compared with a row by eye. The kind has to be stated because the keyword does
// not settle it: in these tables the descriptive keywords begin with "*D-", except
// "*FISHER-EXACT", which is descriptive too.
constexpr auto D = SectionKind::Descriptive;
// Inferential entries are what a report leaves out for a non-random sample, and the first one
// brings in heading II. A wrong kind here would therefore change the printed report even if the
// keyword were right, which is why the lists compare both.
constexpr auto I = SectionKind::Inferential;

using Dep = DependentLevel;
using Ind = IndependentLevel;
// The one design value that leads to the independent columns of the comparison table. With a
// ranked dependent variable and two sub-samples it gives "*WILCOX-RSUM" and "*MEDIAN-TEST", where
// the matched design gives "*WILCOX-MATCH" and "*MCNEMAR".
constexpr auto kIndependent = Independence::kIndependent;
// Stands for the matched columns, though the rules do not test for this value alone: a case below
// passes kNoSubSamples with two sub-samples and expects the same sections as this design.
constexpr auto kMatched = Independence::kMatched;
// Adds "*ANCOVA" at the end of the list for an interval dependent variable compared over several
// variables, in both designs. With one variable it changes nothing: the case with two independent
// sub-samples expects "*D-COMP1-INT" and "*S-2SAMPLE-INT" with or without controls.
constexpr auto kControls = AnalyticalFocus::kDifferencesWithControls;

// The common base of the four builders below, which fix the fields that their family does not
// vary. All eight parameters are plain int, so two swapped arguments compile without a warning and
// merely test another cell; check the order here before adding a call. Plain int also lets a case
// pass values that have no named constant, such as level 0 or complexity 6.
ConsultationChoices record(int focus, int complexity, int dependent, int independent, int cases,
                           int variables, int subSamples, int independence) {
    // The nine assignments below cover the nine fields that PrintTo shows, so no printed value
    // depends on what a default-constructed record holds. A field added to the record needs a line
    // here as well if a rule reads it.
    ConsultationChoices c;
    // Fixed, and not a parameter, because these tables are about the choice of sections and not
    // about sampling. The expected lists contain inferential entries, which a report on a
    // non-random sample drops; the report tests cover that side by changing the sampling type to
    // 3.
    c.samplingType = SamplingType::kRandomSampling;
    // The fields are 16 bits wide, so each int is narrowed explicitly. The values used here, up to
    // 501 cases, fit and arrive unchanged, and so do the deliberate outsiders such as focus 0 and
    // 5, which are expected to lead to the comparison family.
    c.analyticalFocus = static_cast<std::int16_t>(focus);
    // Within the association focus this separates the bivariate table from the multivariate ones;
    // in a comparison it separates complexity 2 and 3, which share the main table, from complexity
    // 4, which has a short table of its own. Values without a table give an empty list, for
    // instance 0, 1 and 5 in a comparison.
    c.complexity = static_cast<std::int16_t>(complexity);
    // What an unlisted level does depends on the family. Levels 0 and 6 give nothing in the
    // bivariate table and in the main comparison table, but with one dependent variable in the
    // multivariate family they fall through to "*D-MUL-1DEP-ORD/ALL".
    c.dependentLevel = static_cast<std::int16_t>(dependent);
    // The two level fields have separate numberings at the upper end: 6 is "not applicable" for
    // the dependent variable but a mixture of interval and other levels for the independent one,
    // so the constants of one must not be used for the other.
    c.independentLevel = static_cast<std::int16_t>(independent);
    // Three limits are tested on both sides, and they are not of the same form. The small-sample
    // note for nominal data appears at 99 cases and is gone at 100, while the multivariate notes
    // still appear at 500 (nominal) and 300 (interval) and are gone at 501 and 301.
    c.caseCount = static_cast<std::int16_t>(cases);
    // In the main comparison table the value 1 selects the one-variable columns. The second
    // interval description has its own condition: at complexity 3 a count of 0 leaves
    // "*D-COMP2-INT" out, yet at complexity 4 it is expected even with a count of 1.
    c.variableCount = static_cast<std::int16_t>(variables);
    // Decides between the tests for two groups and those for more when one variable is compared:
    // for independent interval data, 2 gives "*S-2SAMPLE-INT" and 3 gives "*ONEWAY". The families
    // without sub-samples pass 0.
    c.subSampleCount = static_cast<std::int16_t>(subSamples);
    // Last in this parameter list, although it stands second when the report tests fill a record
    // in braces, directly after the sampling type. Copying a row of numbers from one form to the
    // other would therefore shift the values.
    c.independence = static_cast<std::int16_t>(independence);
    return c;
}

// A single variable is described by the independent level, while the dependent level is set to
// "not applicable". The case count is a parameter because the nominal row has a limit: 99 cases
// add "*D-NOM-SMALL" between the description and the test, and 100 do not.
ConsultationChoices univariate(int independent, int cases) {
    // Focus and complexity both say "one variable" here, and the focus matters: the same
    // complexity under the association focus is expected to give no section at all, as the
    // Complexity1 case of the multivariate family shows.
    return record(AnalyticalFocus::kOneVariable, Complexity::kUnivariate, Dep::kNotApplicable,
                  independent, cases, 1, 0, Independence::kNoSubSamples);
}

// Only the two levels vary, since they alone pick the cell. The order of the arguments matters
// because the table is not symmetric: nominal by interval expects "*CHI-PHI" and "*TTEST-BIV-R",
// while interval by nominal expects "*FTEST-ETA".
ConsultationChoices bivariate(int dependent, int independent) {
    // The fixed 50 cases lie below each limit tested in the other families, and still the nominal
    // rows expect no small-sample note. This pins down that the bivariate table has none; a count
    // above the limits would hide a note added by mistake.
    return record(AnalyticalFocus::kAssociation, Complexity::kBivariate, dependent, independent, 50,
                  1, 0, Independence::kNoSubSamples);
}

// Complexity is a parameter because three tables share this builder: one dependent variable (3),
// several (4) and none (5). It also serves the cases that must give an empty list under the
// association focus, with complexity 0, 1 and 6.
ConsultationChoices multivariate(int complexity, int dependent, int independent, int cases) {
    // The small-sample notes belong to particular cells and not to the family as a whole. With
    // several dependent variables, interval by interval at 300 cases has the note, but interval by
    // nominal at 10 cases has none; with no dependent variable the ranked row at 10 cases has none
    // either. Such cases use 10 so that a note added too widely would show up.
    return record(AnalyticalFocus::kAssociation, complexity, dependent, independent, cases, 3, 0,
                  Independence::kNoSubSamples);
}

// The order differs from that of record: the design comes before the number of sub-samples here
// and after it there. The two defaults keep ordinary rows short, but a row that sets the focus has
// to write the case count too, as in "50, kControls". The default of 50 is below the nominal limit
// of 100, so rows with a nominal dependent variable state their count.
ConsultationChoices comparison(int complexity, int dependent, int variables, int independence,
                               int subSamples, int cases = 50,
                               int focus = AnalyticalFocus::kDifferences) {
    // The independent level is held at nominal, so no case here shows what another level would do
    // in a comparison. At complexity 4 the dependent level still matters: interval gives both
    // interval descriptions and "*MANOVA", while the others tested give just "*D-COMP-OTHER2",
    // even for nominal data with 99 cases.
    return record(focus, complexity, dependent, Ind::kNominal, cases, variables, subSamples,
                  independence);
}

// One cell of a rule table: the record that leads to it and the sections it must give. It stays an
// aggregate so that the suites can write it in braces, with the members in this order.
struct RuleCase {
    // Points to string literals, which live as long as the program, so GoogleTest may copy the
    // case freely. Names are made of letters, digits and underscores, as GoogleTest requires of
    // parameter names, and must differ within a suite; "Complexity1" may occur in two suites
    // because their prefixes differ.
    const char* name;
    ConsultationChoices choices;
    // The complete expected result in order, not a selection from it. An empty list is a real
    // expectation: the rules must recommend nothing for that record.
    SectionList sections;
};

// GoogleTest finds this through the namespace of RuleCase, so it has to stay in the same namespace
// as the type; otherwise a failing parameter would be shown as raw bytes. The expected sections
// are left out because the failed comparison prints both lists anyway.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name << ' ';
    // Picks the overload for the record from print_to.hpp, so this is not a recursive call. That
    // overload is found through the namespace of its argument, since the function being defined
    // here hides it from ordinary lookup.
    PrintTo(c.choices, os);
}

// Holds no state, because a case needs nothing but its parameter. The six suites below all
// instantiate this one class, so a new cell needs a new row and no new test code.
class RuleFamilies : public ::testing::TestWithParam<RuleCase> {};

// Runs once for each row of each suite. The section store is not involved, so these cases check
// which keywords are chosen and not whether the recommendation text contains them.
TEST_P(RuleFamilies, AppendTheSectionsOfTheirTableInOrder) {
    // Compares the whole lists, so a missing, extra or misplaced section fails just as a wrong
    // keyword does. Order is part of the rule and does not follow the kinds: for nominal data in
    // two independent sub-samples with 99 cases, the descriptive "*FISHER-EXACT" comes last, after
    // the inferential "*CHI-COMP-NOM".
    EXPECT_EQ(recommendedSections(GetParam().choices), GetParam().sections);
}

// The four plain levels each have a description and a test. Only the nominal row is run on both
// sides of 100 cases; the other three use 50 and expect no note, which shows that the limit
// belongs to nominal data. Level 0 and the two mixed levels, 5 and 6, cannot describe a single
// variable and give nothing.
INSTANTIATE_TEST_SUITE_P(
    Univariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"Nominal_Cases99",
                 univariate(Ind::kNominal, 99),
                 {{D, "*D-UNI-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-UNI-NOM"}}},
        RuleCase{"Nominal_Cases100",
                 univariate(Ind::kNominal, 100),
                 {{D, "*D-UNI-NOM"}, {I, "*S-UNI-NOM"}}},
        RuleCase{"Ranked", univariate(Ind::kRanked, 50), {{D, "*D-UNI-RANK"}, {I, "*S-UNI-RANK"}}},
        RuleCase{"Tied",
                 univariate(Ind::kOrderedCategories, 50),
                 {{D, "*D-UNI-PART"}, {I, "*S-UNI-PART"}}},
        RuleCase{
            "Interval", univariate(Ind::kInterval, 50), {{D, "*D-UNI-INT"}, {I, "*S-UNI-INT"}}},
        RuleCase{"Level0", univariate(0, 50), {}},
        RuleCase{"Level5", univariate(Ind::kMixedOrdinalNominal, 50), {}},
        RuleCase{"Level6", univariate(Ind::kMixedIntervalOther, 50), {}}),
    support::CaseName{});

// Five dependent levels by four independent ones make 20 cells, followed by five records that fall
// outside the table and give nothing. The description keyword names its cell, dependent level
// first, but the tests have to be listed cell by cell, order included: interval by ordered
// categories puts "*ZTEST-TAU" before "*FTEST-ETA", and dichotomous by interval puts
// "*TTEST-BIV-R" before "*CHI-PHI".
INSTANTIATE_TEST_SUITE_P(
    Bivariate, RuleFamilies,
    ::testing::Values(
        RuleCase{"Nom_Nom",
                 bivariate(Dep::kNominal, Ind::kNominal),
                 {{D, "*D-BIVAR-NOM/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Nom_Rank",
                 bivariate(Dep::kNominal, Ind::kRanked),
                 {{D, "*D-BIVAR-NOM/RANK"}, {I, "*CHI-PHI"}}},
        RuleCase{"Nom_Part",
                 bivariate(Dep::kNominal, Ind::kOrderedCategories),
                 {{D, "*D-BIVAR-NOM/PART"}, {I, "*CHI-PHI"}}},
        RuleCase{"Nom_Int",
                 bivariate(Dep::kNominal, Ind::kInterval),
                 {{D, "*D-BIVAR-NOM/INT"}, {I, "*CHI-PHI"}, {I, "*TTEST-BIV-R"}}},
        RuleCase{"Rank_Nom",
                 bivariate(Dep::kRanked, Ind::kNominal),
                 {{D, "*D-BIVAR-RANK/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Rank_Rank",
                 bivariate(Dep::kRanked, Ind::kRanked),
                 {{D, "*D-BIVAR-RANK/RANK"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Rank_Part",
                 bivariate(Dep::kRanked, Ind::kOrderedCategories),
                 {{D, "*D-BIVAR-RANK/PART"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Rank_Int",
                 bivariate(Dep::kRanked, Ind::kInterval),
                 {{D, "*D-BIVAR-RANK/INT"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Part_Nom",
                 bivariate(Dep::kOrderedCategories, Ind::kNominal),
                 {{D, "*D-BIVAR-PART/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Part_Rank",
                 bivariate(Dep::kOrderedCategories, Ind::kRanked),
                 {{D, "*D-BIVAR-PART/RANK"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Part_Part",
                 bivariate(Dep::kOrderedCategories, Ind::kOrderedCategories),
                 {{D, "*D-BIVAR-PART/PART"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Part_Int",
                 bivariate(Dep::kOrderedCategories, Ind::kInterval),
                 {{D, "*D-BIVAR-PART/INT"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Int_Nom",
                 bivariate(Dep::kInterval, Ind::kNominal),
                 {{D, "*D-BIVAR-INT/NOM"}, {I, "*FTEST-ETA"}}},
        RuleCase{"Int_Rank",
                 bivariate(Dep::kInterval, Ind::kRanked),
                 {{D, "*D-BIVAR-INT/RANK"}, {I, "*TTEST-RHO"}, {I, "*ZTEST-TAU"}}},
        RuleCase{"Int_Part",
                 bivariate(Dep::kInterval, Ind::kOrderedCategories),
                 {{D, "*D-BIVAR-INT/PART"}, {I, "*ZTEST-TAU"}, {I, "*FTEST-ETA"}}},
        RuleCase{"Int_Int",
                 bivariate(Dep::kInterval, Ind::kInterval),
                 {{D, "*D-BIVAR-INT/INT"}, {I, "*TTEST-BIV-R"}}},
        RuleCase{"Dich_Nom",
                 bivariate(Dep::kDichotomous, Ind::kNominal),
                 {{D, "*D-BIVAR-DICH/NOM"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dich_Rank",
                 bivariate(Dep::kDichotomous, Ind::kRanked),
                 {{D, "*D-BIVAR-DICH/RANK"}, {I, "*ZTEST-TAU"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dich_Part",
                 bivariate(Dep::kDichotomous, Ind::kOrderedCategories),
                 {{D, "*D-BIVAR-DICH/PART"}, {I, "*ZTEST-TAU"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dich_Int",
                 bivariate(Dep::kDichotomous, Ind::kInterval),
                 {{D, "*D-BIVAR-DICH/INT"}, {I, "*TTEST-BIV-R"}, {I, "*CHI-PHI"}}},
        RuleCase{"Dependent6_Nom", bivariate(Dep::kNotApplicable, Ind::kNominal), {}},
        RuleCase{"Dependent0_Int", bivariate(0, Ind::kInterval), {}},
        RuleCase{"Nom_Independent5", bivariate(Dep::kNominal, Ind::kMixedOrdinalNominal), {}},
        RuleCase{"Int_Independent6", bivariate(Dep::kInterval, Ind::kMixedIntervalOther), {}},
        RuleCase{"Dich_Independent0", bivariate(Dep::kDichotomous, 0), {}}),
    support::CaseName{});

// Complexity 3: one dependent variable.
INSTANTIATE_TEST_SUITE_P(
    OneDependent, RuleFamilies,
    ::testing::Values(
        RuleCase{"Nom_Nom_Cases500",
                 multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kNominal, 500),
                 {{D, "*D-MUL-1DEP-NOM/NOM"}, {D, "*D-MUL-SMALL-NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Nom_Nom_Cases501",
                 multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kNominal, 501),
                 {{D, "*D-MUL-1DEP-NOM/NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Nom_Int_Cases300",
                 multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kInterval, 300),
                 {{D, "*D-MUL-1DEP-NOM/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-DISCRIM"}}},
        RuleCase{"Nom_Int_Cases301",
                 multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kInterval, 301),
                 {{D, "*D-MUL-1DEP-NOM/INT"}, {I, "*S-DISCRIM"}}},
        RuleCase{
            "Nom_MixIO",
            multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kMixedIntervalOther, 10),
            {{D, "*D-MUL-1DEP-NOM/MIXIO"}}},
        RuleCase{"Nom_Rank",
                 multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kRanked, 10),
                 {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{
            "Nom_Part",
            multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kOrderedCategories, 10),
            {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{
            "Nom_MixON",
            multivariate(Complexity::kOneDependent, Dep::kNominal, Ind::kMixedOrdinalNominal, 10),
            {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"Nom_Independent0",
                 multivariate(Complexity::kOneDependent, Dep::kNominal, 0, 10),
                 {{D, "*D-MUL-1DEP-NOM/ORD"}}},
        RuleCase{"Int_Int_Cases300",
                 multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kInterval, 300),
                 {{D, "*D-MUL-1DEP-INT/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Int_Cases301",
                 multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kInterval, 301),
                 {{D, "*D-MUL-1DEP-INT/INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Nom_Cases300",
                 multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kNominal, 300),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Nom_Cases301",
                 multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kNominal, 301),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Int_Rank_Cases300",
                 multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kRanked, 300),
                 {{D, "*D-MUL-1DEP-INT/OTHER"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{
            "Int_Part_Cases301",
            multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kOrderedCategories, 301),
            {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{
            "Int_MixON_Cases300",
            multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kMixedOrdinalNominal, 300),
            {{D, "*D-MUL-1DEP-INT/OTHER"}, {D, "*D-MUL-SMALL-INT"}, {I, "*FTEST-MULTR"}}},
        RuleCase{
            "Int_MixIO_Cases301",
            multivariate(Complexity::kOneDependent, Dep::kInterval, Ind::kMixedIntervalOther, 301),
            {{D, "*D-MUL-1DEP-INT/OTHER"}, {I, "*FTEST-MULTR"}}},
        RuleCase{"Dich_Nom_Cases500",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous, Ind::kNominal, 500),
                 {{D, "*D-MUL-1DEP-DICH/NOM"}, {D, "*D-MUL-SMALL-NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Dich_Nom_Cases501",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous, Ind::kNominal, 501),
                 {{D, "*D-MUL-1DEP-DICH/NOM"}, {I, "*S-LOG-LIN"}}},
        RuleCase{"Dich_Int_Cases300",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous, Ind::kInterval, 300),
                 {{D, "*D-MUL-1DEP-DICH/INT"},
                  {D, "*D-MUL-SMALL-INT"},
                  {I, "*CHI-LOGIST"},
                  {I, "*S-DISCRIM"},
                  {I, "*FTEST-MULTR"}}},
        RuleCase{"Dich_Int_Cases301",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous, Ind::kInterval, 301),
                 {{D, "*D-MUL-1DEP-DICH/INT"},
                  {I, "*CHI-LOGIST"},
                  {I, "*S-DISCRIM"},
                  {I, "*FTEST-MULTR"}}},
        RuleCase{"Dich_MixON",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous,
                              Ind::kMixedOrdinalNominal, 10),
                 {{D, "*D-MUL-1DEP-DICH/MIXON"}}},
        RuleCase{"Dich_MixIO",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous,
                              Ind::kMixedIntervalOther, 10),
                 {{D, "*D-MUL-1DEP-DICH/MIXIO"}, {I, "*CHI-LOGIST"}, {I, "*S-DISCRIM"}}},
        RuleCase{"Dich_Rank",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous, Ind::kRanked, 10),
                 {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{
            "Dich_Part",
            multivariate(Complexity::kOneDependent, Dep::kDichotomous, Ind::kOrderedCategories, 10),
            {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{"Dich_Independent0",
                 multivariate(Complexity::kOneDependent, Dep::kDichotomous, 0, 10),
                 {{D, "*D-MUL-1DEP-DICH/ORD"}}},
        RuleCase{"Rank_Nom",
                 multivariate(Complexity::kOneDependent, Dep::kRanked, Ind::kNominal, 10),
                 {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Rank_Int",
                 multivariate(Complexity::kOneDependent, Dep::kRanked, Ind::kInterval, 10),
                 {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{
            "Part_Int",
            multivariate(Complexity::kOneDependent, Dep::kOrderedCategories, Ind::kInterval, 10),
            {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Part_MixIO",
                 multivariate(Complexity::kOneDependent, Dep::kOrderedCategories,
                              Ind::kMixedIntervalOther, 10),
                 {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Dependent6_Int",
                 multivariate(Complexity::kOneDependent, Dep::kNotApplicable, Ind::kInterval, 10),
                 {{D, "*D-MUL-1DEP-ORD/ALL"}}},
        RuleCase{"Dependent0_Nom",
                 multivariate(Complexity::kOneDependent, 0, Ind::kNominal, 10),
                 {{D, "*D-MUL-1DEP-ORD/ALL"}}}),
    support::CaseName{});

// Complexity 4: two or more dependent variables; complexity 5: no dependent variable.
INSTANTIATE_TEST_SUITE_P(
    TwoOrNoDependents, RuleFamilies,
    ::testing::Values(
        RuleCase{"TwoDep_Int_Int_Cases300",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval, Ind::kInterval, 300),
                 {{D, "*D-MUL-2DEP-INT/INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Int_Int_Cases301",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval, Ind::kInterval, 301),
                 {{D, "*D-MUL-2DEP-INT/INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Int_Nom",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval, Ind::kNominal, 10),
                 {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Int_Rank",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval, Ind::kRanked, 10),
                 {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Int_Part",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval,
                              Ind::kOrderedCategories, 10),
                 {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Int_MixON",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval,
                              Ind::kMixedOrdinalNominal, 10),
                 {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Int_MixIO",
                 multivariate(Complexity::kSeveralDependents, Dep::kInterval,
                              Ind::kMixedIntervalOther, 10),
                 {{D, "*D-MUL-2DEP-INT/NOTINT"}}},
        RuleCase{"TwoDep_Nom_Int",
                 multivariate(Complexity::kSeveralDependents, Dep::kNominal, Ind::kInterval, 10),
                 {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"TwoDep_Rank_Int",
                 multivariate(Complexity::kSeveralDependents, Dep::kRanked, Ind::kInterval, 10),
                 {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"TwoDep_Part_Nom",
                 multivariate(Complexity::kSeveralDependents, Dep::kOrderedCategories,
                              Ind::kNominal, 10),
                 {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{
            "TwoDep_Dich_Int",
            multivariate(Complexity::kSeveralDependents, Dep::kDichotomous, Ind::kInterval, 10),
            {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{
            "TwoDep_Dependent6",
            multivariate(Complexity::kSeveralDependents, Dep::kNotApplicable, Ind::kInterval, 10),
            {{D, "*D-MUL-2DEP-NOTINT"}}},
        RuleCase{"NoDep_Rank",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable, Ind::kRanked, 10),
                 {{D, "*D-MUL-NODEP-RANK"}, {I, "*S-KENDALL-W"}}},
        RuleCase{"NoDep_Int_Cases300",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable, Ind::kInterval, 300),
                 {{D, "*D-MUL-NODEP-INT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Int_Cases301",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable, Ind::kInterval, 301),
                 {{D, "*D-MUL-NODEP-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Nom_Cases300",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable, Ind::kNominal, 300),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Nom_Cases301",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable, Ind::kNominal, 301),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Part_Cases300",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable,
                              Ind::kOrderedCategories, 300),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_MixON_Cases301",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable,
                              Ind::kMixedOrdinalNominal, 301),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_MixIO_Cases300",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable,
                              Ind::kMixedIntervalOther, 300),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {D, "*D-MUL-SMALL-INT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"NoDep_Independent0_Cases301",
                 multivariate(Complexity::kNoDependent, Dep::kNotApplicable, 0, 301),
                 {{D, "*D-MUL-NODEP-NOTINT"}, {I, "*S-FACTOR-ANAL"}}},
        RuleCase{"Complexity1",
                 multivariate(Complexity::kUnivariate, Dep::kNominal, Ind::kNominal, 10),
                 {}},
        RuleCase{"Complexity0", multivariate(0, Dep::kInterval, Ind::kInterval, 10), {}},
        RuleCase{"Complexity6", multivariate(6, Dep::kInterval, Ind::kInterval, 10), {}}),
    support::CaseName{});

// The main table, one variable (complexity 2) or several (complexity 3): columns by design and
// number of sub-samples.
INSTANTIATE_TEST_SUITE_P(
    Comparison, RuleFamilies,
    ::testing::Values(
        RuleCase{
            "Nom_OneIndependentTwo_Cases99",
            comparison(Complexity::kBivariate, Dep::kNominal, 1, kIndependent, 2, 99),
            {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*CHI-COMP-NOM"}, {D, "*FISHER-EXACT"}}},
        RuleCase{"Nom_OneIndependentTwo_Cases100",
                 comparison(Complexity::kBivariate, Dep::kNominal, 1, kIndependent, 2, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*CHI-COMP-NOM"}}},
        RuleCase{
            "Nom_OneIndependentMore_Cases99",
            comparison(Complexity::kBivariate, Dep::kNominal, 1, kIndependent, 5, 99),
            {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*CHI-COMP-NOM"}, {D, "*FISHER-EXACT"}}},
        RuleCase{"Nom_OneIndependentMore_Cases100",
                 comparison(Complexity::kBivariate, Dep::kNominal, 1, kIndependent, 5, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*CHI-COMP-NOM"}}},
        RuleCase{"Nom_OneMatchedTwo_Cases99",
                 comparison(Complexity::kBivariate, Dep::kNominal, 1, kMatched, 2, 99),
                 {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*MCNEMAR"}}},
        RuleCase{"Nom_OneMatchedTwo_Cases100",
                 comparison(Complexity::kBivariate, Dep::kNominal, 1, kMatched, 2, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*MCNEMAR"}}},
        RuleCase{"Nom_OneMatchedMore_Cases99",
                 comparison(Complexity::kBivariate, Dep::kNominal, 1, kMatched, 3, 99),
                 {{D, "*D-COMP1-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*COCHRANQ"}}},
        RuleCase{"Nom_OneMatchedMore_Cases100",
                 comparison(Complexity::kBivariate, Dep::kNominal, 1, kMatched, 3, 100),
                 {{D, "*D-COMP1-NOM"}, {I, "*COCHRANQ"}}},
        RuleCase{"Nom_SeveralIndependent_Cases99",
                 comparison(Complexity::kOneDependent, Dep::kNominal, 2, kIndependent, 4, 99),
                 {{D, "*D-COMP2-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-COMP2-NOM-IND"}}},
        RuleCase{"Nom_SeveralIndependent_Cases100",
                 comparison(Complexity::kOneDependent, Dep::kNominal, 2, kIndependent, 4, 100),
                 {{D, "*D-COMP2-NOM"}, {I, "*S-COMP2-NOM-IND"}}},
        RuleCase{"Nom_SeveralMatched_Cases99",
                 comparison(Complexity::kOneDependent, Dep::kNominal, 3, kMatched, 6, 99),
                 {{D, "*D-COMP2-NOM"}, {D, "*D-NOM-SMALL"}, {I, "*S-COMP2-NOM-MATCH"}}},
        RuleCase{"Nom_SeveralMatched_Cases100",
                 comparison(Complexity::kOneDependent, Dep::kNominal, 3, kMatched, 6, 100),
                 {{D, "*D-COMP2-NOM"}, {I, "*S-COMP2-NOM-MATCH"}}},
        RuleCase{"Rank_OneIndependentTwo",
                 comparison(Complexity::kBivariate, Dep::kRanked, 1, kIndependent, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-RSUM"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Rank_OneIndependentMore",
                 comparison(Complexity::kBivariate, Dep::kRanked, 1, kIndependent, 3),
                 {{D, "*D-COMP-RANK"}, {I, "*KRUSKAL"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Rank_OneMatchedTwo",
                 comparison(Complexity::kBivariate, Dep::kRanked, 1, kMatched, 2),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}},
        RuleCase{"Rank_OneMatchedMore",
                 comparison(Complexity::kBivariate, Dep::kRanked, 1, kMatched, 4),
                 {{D, "*D-COMP-RANK"}, {I, "*FRIEDMAN"}, {I, "*COCHRANQ"}}},
        RuleCase{"Rank_SeveralIndependent",
                 comparison(Complexity::kOneDependent, Dep::kRanked, 2, kIndependent, 4),
                 {{D, "*D-COMP-RANK"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"Rank_SeveralMatched",
                 comparison(Complexity::kOneDependent, Dep::kRanked, 3, kMatched, 6),
                 {{D, "*D-COMP-RANK"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"Part_OneIndependentTwo",
                 comparison(Complexity::kBivariate, Dep::kOrderedCategories, 1, kIndependent, 2),
                 {{D, "*D-COMP-PART"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Part_OneIndependentMore",
                 comparison(Complexity::kBivariate, Dep::kOrderedCategories, 1, kIndependent, 7),
                 {{D, "*D-COMP-PART"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Part_OneMatchedTwo",
                 comparison(Complexity::kBivariate, Dep::kOrderedCategories, 1, kMatched, 2),
                 {{D, "*D-COMP-PART"}, {I, "*MCNEMAR"}}},
        RuleCase{"Part_OneMatchedMore",
                 comparison(Complexity::kBivariate, Dep::kOrderedCategories, 1, kMatched, 3),
                 {{D, "*D-COMP-PART"}, {I, "*COCHRANQ"}}},
        RuleCase{"Part_Several",
                 comparison(Complexity::kOneDependent, Dep::kOrderedCategories, 2, kIndependent, 4),
                 {{D, "*D-COMP-PART"}, {I, "*S-COMP2-RANK"}}},
        RuleCase{"Int_OneIndependentTwo",
                 comparison(Complexity::kBivariate, Dep::kInterval, 1, kIndependent, 2),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{"Int_OneIndependentMore",
                 comparison(Complexity::kBivariate, Dep::kInterval, 1, kIndependent, 3),
                 {{D, "*D-COMP1-INT"}, {I, "*ONEWAY"}}},
        RuleCase{"Int_OneMatchedTwo",
                 comparison(Complexity::kBivariate, Dep::kInterval, 1, kMatched, 2),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2MATCH-INT"}}},
        RuleCase{"Int_OneMatchedMore",
                 comparison(Complexity::kBivariate, Dep::kInterval, 1, kMatched, 9),
                 {{D, "*D-COMP1-INT"}, {I, "*TWOWAY"}}},
        RuleCase{
            "Int_OneIndependentTwo_Controls",
            comparison(Complexity::kBivariate, Dep::kInterval, 1, kIndependent, 2, 50, kControls),
            {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{
            "Int_SeveralIndependent",
            comparison(Complexity::kOneDependent, Dep::kInterval, 2, kIndependent, 4),
            {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*CR-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{"Int_SeveralIndependent_Controls",
                 comparison(Complexity::kOneDependent, Dep::kInterval, 3, kIndependent, 6, 50,
                            kControls),
                 {{D, "*D-COMP1-INT"},
                  {D, "*D-COMP2-INT"},
                  {I, "*CR-FACTORIAL"},
                  {I, "*ANOVA/REGN"},
                  {I, "*ANCOVA"}}},
        RuleCase{
            "Int_SeveralMatched",
            comparison(Complexity::kOneDependent, Dep::kInterval, 2, kMatched, 4),
            {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*RB-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{
            "Int_SeveralMatched_Controls",
            comparison(Complexity::kOneDependent, Dep::kInterval, 2, kMatched, 4, 50, kControls),
            {{D, "*D-COMP1-INT"},
             {D, "*D-COMP2-INT"},
             {I, "*RB-FACTORIAL"},
             {I, "*ANOVA/REGN"},
             {I, "*ANCOVA"}}},
        // "Several" is any count but 1, while the second interval description needs 2 or more.
        RuleCase{"Int_NoVariables",
                 comparison(Complexity::kOneDependent, Dep::kInterval, 0, kIndependent, 4),
                 {{D, "*D-COMP1-INT"}, {I, "*CR-FACTORIAL"}, {I, "*ANOVA/REGN"}}},
        RuleCase{"Dich_OneIndependentTwo",
                 comparison(Complexity::kBivariate, Dep::kDichotomous, 1, kIndependent, 2),
                 {{D, "*D-COMP-DICH"}, {I, "*ARCSINE"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Dich_OneIndependentMore",
                 comparison(Complexity::kBivariate, Dep::kDichotomous, 1, kIndependent, 3),
                 {{D, "*D-COMP-DICH"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Dich_OneMatchedTwo",
                 comparison(Complexity::kBivariate, Dep::kDichotomous, 1, kMatched, 2),
                 {{D, "*D-COMP-DICH"}, {I, "*MCNEMAR"}}},
        RuleCase{"Dich_OneMatchedMore",
                 comparison(Complexity::kBivariate, Dep::kDichotomous, 1, kMatched, 3),
                 {{D, "*D-COMP-DICH"}, {I, "*COCHRANQ"}}},
        RuleCase{"Dich_Several",
                 comparison(Complexity::kOneDependent, Dep::kDichotomous, 2, kMatched, 4),
                 {{D, "*D-COMP-DICH"}, {I, "*S-COMP2-DICH"}}},
        // Matched is every design but 1, and "more" every sub-sample count but 2.
        RuleCase{
            "Rank_OneIndependence3Two",
            comparison(Complexity::kBivariate, Dep::kRanked, 1, Independence::kNoSubSamples, 2),
            {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}},
        RuleCase{"Rank_OneIndependentOneSubSample",
                 comparison(Complexity::kBivariate, Dep::kRanked, 1, kIndependent, 1),
                 {{D, "*D-COMP-RANK"}, {I, "*KRUSKAL"}, {I, "*MEDIAN-TEST"}}},
        RuleCase{"Dependent6",
                 comparison(Complexity::kBivariate, Dep::kNotApplicable, 1, kIndependent, 2),
                 {}},
        RuleCase{"Dependent0", comparison(Complexity::kOneDependent, 0, 2, kIndependent, 4), {}}),
    support::CaseName{});

// Complexity 4 (two or more dependent variables), other complexities, and the other analytical
// focus values, which all lead to this family.
INSTANTIATE_TEST_SUITE_P(
    ComparisonOfSeveralDependents, RuleFamilies,
    ::testing::Values(
        RuleCase{"TwoDep_Int",
                 comparison(Complexity::kSeveralDependents, Dep::kInterval, 2, kIndependent, 4),
                 {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Int_OneVariable",
                 comparison(Complexity::kSeveralDependents, Dep::kInterval, 1, kMatched, 2),
                 {{D, "*D-COMP1-INT"}, {D, "*D-COMP2-INT"}, {I, "*MANOVA"}}},
        RuleCase{"TwoDep_Nom_Cases99",
                 comparison(Complexity::kSeveralDependents, Dep::kNominal, 2, kIndependent, 4, 99),
                 {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"TwoDep_Rank",
                 comparison(Complexity::kSeveralDependents, Dep::kRanked, 2, kMatched, 4),
                 {{D, "*D-COMP-OTHER2"}}},
        RuleCase{
            "TwoDep_Part",
            comparison(Complexity::kSeveralDependents, Dep::kOrderedCategories, 2, kIndependent, 4),
            {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"TwoDep_Dich",
                 comparison(Complexity::kSeveralDependents, Dep::kDichotomous, 2, kIndependent, 4),
                 {{D, "*D-COMP-OTHER2"}}},
        RuleCase{
            "TwoDep_Dependent6",
            comparison(Complexity::kSeveralDependents, Dep::kNotApplicable, 2, kIndependent, 4),
            {{D, "*D-COMP-OTHER2"}}},
        RuleCase{"Complexity1",
                 comparison(Complexity::kUnivariate, Dep::kInterval, 1, kIndependent, 2),
                 {}},
        RuleCase{"Complexity5",
                 comparison(Complexity::kNoDependent, Dep::kInterval, 1, kIndependent, 2),
                 {}},
        RuleCase{"Complexity0", comparison(0, Dep::kNominal, 1, kIndependent, 2), {}},
        RuleCase{"Focus0",
                 comparison(Complexity::kBivariate, Dep::kInterval, 1, kIndependent, 2, 50, 0),
                 {{D, "*D-COMP1-INT"}, {I, "*S-2SAMPLE-INT"}}},
        RuleCase{"Focus5",
                 comparison(Complexity::kBivariate, Dep::kRanked, 1, kMatched, 2, 50, 5),
                 {{D, "*D-COMP-RANK"}, {I, "*WILCOX-MATCH"}, {I, "*MCNEMAR"}}}),
    support::CaseName{});

}  // namespace
}  // namespace consult

// Sections for describing and testing differences between sub-samples.
#include "choice_catalogue.hpp"
#include "recommendation_rules.hpp"

namespace consult {
namespace {

// The column of the main table the design falls into.
struct Design {
    // True for a count of exactly 1; a record still at 0 is handled like several variables.
    bool oneVariable;
    // True for answer 1 alone, so any other answer takes the matched side.
    bool independent;
    // True for exactly 2; any other count, 0 and 1 included, takes the "more" side.
    bool twoSubSamples;
};

// Inferential sections for one comparison variable, by design: independent with 2 or more
// sub-samples, then matched with 2 or more.
struct OneVariableTests {
    // The callers fill these four lists by position and all have the same type, so reordering them
    // would swap tests without a compile error.
    SectionList independentTwo;
    SectionList independentMore;
    SectionList matchedTwo;
    SectionList matchedMore;
};

// Appends one of the four lists whole. A matched design with 3 sub-samples, for example, takes
// matchedMore.
void addOneVariableTests(const OneVariableTests& tests, const Design& design, SectionList& s) {
    const SectionList& chosen =
        design.independent ? (design.twoSubSamples ? tests.independentTwo : tests.independentMore)
                           : (design.twoSubSamples ? tests.matchedTwo : tests.matchedMore);
    s.insert(s.end(), chosen.begin(), chosen.end());
}

// The case count only adds sections here: 99 cases bring in the small-sample ones, 100 do not. The
// number of sub-samples matters only for one variable in a matched design.
void nominal(const ConsultationChoices& c, const Design& design, SectionList& s) {
    const bool small = c.caseCount < 100;
    s.push_back({kD, design.oneVariable ? "*D-COMP1-NOM" : "*D-COMP2-NOM"});
    if (small) s.push_back({kD, "*D-NOM-SMALL"});
    if (!design.oneVariable) {
        s.push_back({kI, design.independent ? "*S-COMP2-NOM-IND" : "*S-COMP2-NOM-MATCH"});
    } else if (design.independent) {
        // The exact test is descriptive, so non-random reports keep it without the chi-square.
        s.push_back({kI, "*CHI-COMP-NOM"});
        if (small) s.push_back({kD, "*FISHER-EXACT"});
    } else {
        s.push_back({kI, design.twoSubSamples ? "*MCNEMAR" : "*COCHRANQ"});
    }
}

// The descriptive sections build on each other: the first is added for any count, the second joins
// it from two variables on.
void interval(const ConsultationChoices& c, const Design& design, SectionList& s) {
    s.push_back({kD, "*D-COMP1-INT"});
    if (c.variableCount >= 2) s.push_back({kD, "*D-COMP2-INT"});
    if (design.oneVariable) {
        addOneVariableTests({{{kI, "*S-2SAMPLE-INT"}},
                             {{kI, "*ONEWAY"}},
                             {{kI, "*S-2MATCH-INT"}},
                             {{kI, "*TWOWAY"}}},
                            design, s);
        // Leaving here keeps the factorial, regression and covariance sections out of a
        // one-variable design, even when the focus is on control variables.
        return;
    }
    s.insert(s.end(),
             {{kI, design.independent ? "*CR-FACTORIAL" : "*RB-FACTORIAL"}, {kI, "*ANOVA/REGN"}});
    // Comes on top of the factorial sections and does not replace them.
    if (c.analyticalFocus == AnalyticalFocus::kDifferencesWithControls) {
        s.push_back({kI, "*ANCOVA"});
    }
}

// The ordinal and dichotomous rows: one descriptive section, the one-variable tests, and one
// test for several variables.
void otherLevel(std::string_view descriptive, const OneVariableTests& tests,
                std::string_view several, const Design& design, SectionList& s) {
    // Added before the design is looked at, so the descriptive section is there whichever tests
    // follow.
    s.push_back({kD, descriptive});
    if (design.oneVariable) {
        addOneVariableTests(tests, design, s);
    } else {
        s.push_back({kI, several});
    }
}

// The dependent variable's level picks the row and the design picks the column. A ranked variable
// with one comparison variable and 3 independent sub-samples, for example, gets *D-COMP-RANK,
// *KRUSKAL and *MEDIAN-TEST.
void mainTable(const ConsultationChoices& c, SectionList& s) {
    // Three bools filled by position, so their order must match the struct.
    const Design design{c.variableCount == 1, c.independence == Independence::kIndependent,
                        c.subSampleCount == 2};
    switch (c.dependentLevel) {
        case DependentLevel::kNominal:
            nominal(c, design, s);
            break;
        case DependentLevel::kRanked:
            otherLevel("*D-COMP-RANK",
                       {{{kI, "*WILCOX-RSUM"}, {kI, "*MEDIAN-TEST"}},
                        {{kI, "*KRUSKAL"}, {kI, "*MEDIAN-TEST"}},
                        {{kI, "*WILCOX-MATCH"}, {kI, "*MCNEMAR"}},
                        {{kI, "*FRIEDMAN"}, {kI, "*COCHRANQ"}}},
                       "*S-COMP2-RANK", design, s);
            break;
        case DependentLevel::kOrderedCategories:
            otherLevel("*D-COMP-PART",
                       {{{kI, "*MEDIAN-TEST"}},
                        {{kI, "*MEDIAN-TEST"}},
                        {{kI, "*MCNEMAR"}},
                        {{kI, "*COCHRANQ"}}},
                       "*S-COMP2-RANK", design, s);
            break;
        case DependentLevel::kInterval:
            interval(c, design, s);
            break;
        case DependentLevel::kDichotomous:
            otherLevel("*D-COMP-DICH",
                       {{{kI, "*ARCSINE"}, {kI, "*MEDIAN-TEST"}},
                        {{kI, "*MEDIAN-TEST"}},
                        {{kI, "*MCNEMAR"}},
                        {{kI, "*COCHRANQ"}}},
                       "*S-COMP2-DICH", design, s);
            break;
        // "Not applicable" and values out of range have no row and add nothing.
        default:
            break;
    }
}

}  // namespace

// Only appends, so sections already in the list stay in front. Complexity 2 and 3 share the main
// table, where the variable count makes the difference between them.
void addComparisonRecommendations(const ConsultationChoices& choices, SectionList& sections) {
    switch (choices.complexity) {
        case Complexity::kBivariate:
        case Complexity::kOneDependent:
            mainTable(choices, sections);
            break;
        case Complexity::kSeveralDependents:
            // With several dependent variables the design is not consulted: only the level counts,
            // and levels other than interval get a single descriptive section and no test.
            if (choices.dependentLevel == DependentLevel::kInterval) {
                sections.insert(sections.end(),
                                {{kD, "*D-COMP1-INT"}, {kD, "*D-COMP2-INT"}, {kI, "*MANOVA"}});
            } else {
                sections.push_back({kD, "*D-COMP-OTHER2"});
            }
            break;
        // Univariate designs and those without a dependent variable add nothing; the box 4 check
        // refuses both together with a comparison focus.
        default:
            break;
    }
}

}  // namespace consult

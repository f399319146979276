// Sections for multivariate association, with the small-sample warnings for nominal and
// interval data.
#include "choice_catalogue.hpp"
#include "recommendation_rules.hpp"

namespace consult {
namespace {

// Turns the levels and complexity of a multivariate consultation into section keywords, appended
// to the caller's list in report order. addMultivariateRecommendations picks one of three rule
// functions by complexity, and that function picks a keyword by level, adding a sample-size
// warning and inferential sections where the branch has them. Within each branch the kD entries
// come before the kI ones. That order matters because appendSection writes the inferential heading
// at the first kI entry it prints, so a later kD entry would land beneath it. Sampling type is not
// looked at here; appendSection drops kI entries for non-random samples.
void smallNominalWarning(const ConsultationChoices& choices, SectionList& sections) {
    // The limit is inclusive: 500 cases still get the warning, 501 do not.
    if (choices.caseCount <= 500) sections.push_back({kD, "*D-MUL-SMALL-NOM"});
}

void smallIntervalWarning(const ConsultationChoices& choices, SectionList& sections) {
    if (choices.caseCount <= 300) sections.push_back({kD, "*D-MUL-SMALL-INT"});
}

void oneDependent(const ConsultationChoices& c, SectionList& s) {
    switch (c.dependentLevel) {
        case DependentLevel::kNominal:
            switch (c.independentLevel) {
                case IndependentLevel::kNominal:
                    s.push_back({kD, "*D-MUL-1DEP-NOM/NOM"});
                    smallNominalWarning(c, s);
                    s.push_back({kI, "*S-LOG-LIN"});
                    return;
                case IndependentLevel::kInterval:
                    s.push_back({kD, "*D-MUL-1DEP-NOM/INT"});
                    smallIntervalWarning(c, s);
                    s.push_back({kI, "*S-DISCRIM"});
                    return;
                case IndependentLevel::kMixedIntervalOther:
                    s.push_back({kD, "*D-MUL-1DEP-NOM/MIXIO"});
                    return;
                // Takes in mixed ordinal and nominal independents too, which have a case of their
                // own only under a dichotomous dependent.
                default:
                    s.push_back({kD, "*D-MUL-1DEP-NOM/ORD"});
                    return;
            }
        case DependentLevel::kInterval:
            s.push_back({kD, c.independentLevel == IndependentLevel::kInterval
                                 ? "*D-MUL-1DEP-INT/INT"
                                 : "*D-MUL-1DEP-INT/OTHER"});
            // Applies to both keywords above: 300 cases with a nominal independent give INT/OTHER,
            // SMALL-INT and then FTEST-MULTR.
            smallIntervalWarning(c, s);
            s.push_back({kI, "*FTEST-MULTR"});
            return;
        case DependentLevel::kDichotomous:
            switch (c.independentLevel) {
                case IndependentLevel::kNominal:
                    s.push_back({kD, "*D-MUL-1DEP-DICH/NOM"});
                    smallNominalWarning(c, s);
                    s.push_back({kI, "*S-LOG-LIN"});
                    return;
                case IndependentLevel::kInterval:
                    s.push_back({kD, "*D-MUL-1DEP-DICH/INT"});
                    smallIntervalWarning(c, s);
                    // With 200 cases this branch yields five entries: the DICH/INT keyword, the
                    // small-sample warning and these three tests.
                    s.insert(s.end(),
                             {{kI, "*CHI-LOGIST"}, {kI, "*S-DISCRIM"}, {kI, "*FTEST-MULTR"}});
                    return;
                case IndependentLevel::kMixedOrdinalNominal:
                    s.push_back({kD, "*D-MUL-1DEP-DICH/MIXON"});
                    return;
                case IndependentLevel::kMixedIntervalOther:
                    s.insert(
                        s.end(),
                        {{kD, "*D-MUL-1DEP-DICH/MIXIO"}, {kI, "*CHI-LOGIST"}, {kI, "*S-DISCRIM"}});
                    return;
                default:
                    s.push_back({kD, "*D-MUL-1DEP-DICH/ORD"});
                    return;
            }
        // A dependent level not listed above ends here, and its independent level is not
        // consulted.
        default:
            s.push_back({kD, "*D-MUL-1DEP-ORD/ALL"});
            return;
    }
}

void severalDependent(const ConsultationChoices& c, SectionList& s) {
    // The dependent level is tested first, so a non-interval dependent gets NOTINT even when the
    // independents are interval. Only the last branch, interval on both sides, adds a warning and
    // a test.
    if (c.dependentLevel != DependentLevel::kInterval) {
        s.push_back({kD, "*D-MUL-2DEP-NOTINT"});
    } else if (c.independentLevel != IndependentLevel::kInterval) {
        s.push_back({kD, "*D-MUL-2DEP-INT/NOTINT"});
    } else {
        s.push_back({kD, "*D-MUL-2DEP-INT/INT"});
        smallIntervalWarning(c, s);
        s.push_back({kI, "*MANOVA"});
    }
}

void noDependent(const ConsultationChoices& c, SectionList& s) {
    // Ranked data must leave before the code below, which would otherwise give it the NOTINT
    // keyword and factor analysis. It gets no size warning, however few the cases.
    if (c.independentLevel == IndependentLevel::kRanked) {
        s.insert(s.end(), {{kD, "*D-MUL-NODEP-RANK"}, {kI, "*S-KENDALL-W"}});
        return;
    }
    s.push_back({kD, c.independentLevel == IndependentLevel::kInterval ? "*D-MUL-NODEP-INT"
                                                                       : "*D-MUL-NODEP-NOTINT"});
    smallIntervalWarning(c, s);
    s.push_back({kI, "*S-FACTOR-ANAL"});
}

}  // namespace

void addMultivariateRecommendations(const ConsultationChoices& choices, SectionList& sections) {
    switch (choices.complexity) {
        case Complexity::kOneDependent:
            oneDependent(choices, sections);
            break;
        case Complexity::kSeveralDependents:
            severalDependent(choices, sections);
            break;
        case Complexity::kNoDependent:
            noDependent(choices, sections);
            break;
        // Other complexities add nothing; recommendedSections sends bivariate association
        // elsewhere before calling this.
        default:
            break;
    }
}

}  // namespace consult

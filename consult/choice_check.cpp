// The consistency rules of the choice boxes, tried in order; the first that holds decides.
#include "choice_check.hpp"

#include "choice_catalogue.hpp"

namespace consult {
namespace {

using enum Contradiction;

// Random assignment creates groups, so it cannot stand beside an answer that there are no
// sub-samples: 2 in box 1 and 3 in box 2 give Box1.
Contradiction afterBox2(const ConsultationChoices& c) {
    if (c.independence == Independence::kNoSubSamples &&
        c.samplingType == SamplingType::kRandomAssignment) {
        return Box1;
    }
    return None;
}

Contradiction afterBox3(const ConsultationChoices& c) {
    const int focus = c.analyticalFocus;
    const bool noSubSamples = c.independence == Independence::kNoSubSamples;
    // This rule has to come before the next one. With random assignment, box 2 can only have
    // passed with sub-samples, so the next rule would hold too and send the user to box 2, where
    // the answer it asks for contradicts box 1.
    if (focus == AnalyticalFocus::kOneVariable &&
        c.samplingType == SamplingType::kRandomAssignment) {
        return Box1;
    }
    if ((focus == AnalyticalFocus::kOneVariable || focus == AnalyticalFocus::kAssociation) &&
        !noSubSamples) {
        return Box2;
    }
    // The reverse of the rule above: a comparison, with or without control variables, needs
    // sub-samples to compare.
    if (focus >= AnalyticalFocus::kDifferences && noSubSamples) return Box2;
    return None;
}

Contradiction afterBox4(const ConsultationChoices& c) {
    const bool univariate = c.complexity == Complexity::kUnivariate;
    const bool oneVariable = c.analyticalFocus == AnalyticalFocus::kOneVariable;
    // These two lines tie the answers both ways: complexity 1 goes with focus 1 and with no other
    // focus.
    if (univariate && !oneVariable) return Box3;
    if (!univariate && oneVariable) return Box3;
    if (c.complexity == Complexity::kNoDependent &&
        c.analyticalFocus >= AnalyticalFocus::kDifferences) {
        return Box3;
    }
    return None;
}

// Together the rules demand "not applicable" (6) for complexity 1 and 5 and refuse it for 2 to 4.
// For example, level 4 with complexity 5 gives Box4, and so does level 6 with complexity 3.
Contradiction afterBox5(const ConsultationChoices& c) {
    // Any answer below not applicable, out of range included.
    const bool given = c.dependentLevel <= DependentLevel::kDichotomous;
    if (given && c.complexity == Complexity::kUnivariate) return Box4;
    if (given && c.complexity == Complexity::kNoDependent) return Box4;
    if (c.dependentLevel == DependentLevel::kNotApplicable &&
        c.complexity >= Complexity::kBivariate && c.complexity <= Complexity::kSeveralDependents) {
        return Box4;
    }
    return None;
}

Contradiction afterBox6(const ConsultationChoices& c) {
    const bool mixed = c.independentLevel >= IndependentLevel::kMixedOrdinalNominal;
    // A one-variable focus that passed box 4 has complexity 1, so the next line would hold as
    // well. Testing the focus first names box 3, since changing box 4 alone would break its own
    // rule against box 3.
    if (mixed && c.analyticalFocus == AnalyticalFocus::kOneVariable) return Box3;
    if (mixed && c.complexity <= Complexity::kBivariate) return Box4;
    return None;
}

// Reads all three answers of box 7, so they must be stored before the call. The variable count is
// judged first, and the sub-sample rules are reached only once it fits the complexity.
Contradiction afterBox7(const ConsultationChoices& c) {
    const bool rankedOrInterval = c.independentLevel == IndependentLevel::kRanked ||
                                  c.independentLevel == IndependentLevel::kInterval;
    const bool multivariate = c.complexity >= Complexity::kOneDependent;
    if (multivariate && c.variableCount < 2) return TooFewVariables;
    if (!multivariate && c.variableCount > 1) return TooManyVariables;
    // Nominal, ordered-category and mixed variables are counted by their categories, and fewer
    // than two leave nothing to tell apart.
    if (!rankedOrInterval && c.subSampleCount < 2) return Box6;
    if (rankedOrInterval && c.analyticalFocus >= AnalyticalFocus::kAssociation &&
        c.subSampleCount > 0) {
        return Box6;
    }
    // The field keeps variableCount at 1 or more; a record filled otherwise must not divide by 0.
    if (c.analyticalFocus >= AnalyticalFocus::kDifferences && c.variableCount != 0 &&
        c.subSampleCount / c.variableCount < 2) {
        // The integer division drops the remainder: 6 sub-samples over 3 variables give 2 and
        // pass, while 5 over 3 give 1 and end here.
        return TooFewSubSamples;
    }
    return None;
}

}  // namespace

// Runs the rules of the given box alone and does not repeat those of earlier boxes. A whole record
// is therefore consistent only if it passes for each box from 2 to 7, and a changed earlier answer
// calls for the later boxes to be checked again.
Contradiction checkChoices(const ConsultationChoices& choices, int box) {
    switch (box) {
        case 2:
            return afterBox2(choices);
        case 3:
            return afterBox3(choices);
        case 4:
            return afterBox4(choices);
        case 5:
            return afterBox5(choices);
        case 6:
            return afterBox6(choices);
        case 7:
            return afterBox7(choices);
        default:
            return None;
    }
}

// The switch names None instead of using a default, so a compiler that checks enum switches can
// report a new enumerator that has no text.
std::string_view contradictionMessage(Contradiction contradiction) {
    switch (contradiction) {
        case Box1:
            return "Last Entry contradicts Box 1. Edit Last Entry or [ESC] back & edit Box 1";
        case Box2:
            return "Last Entry contradicts Box 2. Edit Last Entry or [ESC] back & edit Box 2";
        case Box3:
            return "Last Entry contradicts Box 3. Edit Last Entry or [ESC] back & edit Box 3";
        case Box4:
            return "Last Entry contradicts Box 4. Edit Last Entry or [ESC] back & edit Box 4";
        case Box6:
            return "Last Entry contradicts Box 6. Edit Last Entry or [ESC] back & edit Box 6";
        case TooManyVariables:
            return "TOO MANY Comparison/Independent Vars.: Edit BOX 7 or [ESC] back & edit Box 4";
        case TooFewVariables:
            return "TOO FEW Comparison/Independent Vars.: Edit BOX 7 or [ESC] back & edit Box 4";
        case TooFewSubSamples:
            return "Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  Edit Box 7.";
        case None:
            break;
    }
    return {};
}

}  // namespace consult

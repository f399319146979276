// The consistency rules of the choice boxes, tried in order; the first that holds decides.
#include "choice_check.hpp"

namespace consult {
namespace {

using enum Contradiction;

Contradiction afterBox2(const ConsultationChoices& c) {
    if (c.independence == 3 && c.samplingType == 2) return Box1;
    return None;
}

Contradiction afterBox3(const ConsultationChoices& c) {
    const int focus = c.analyticalFocus;
    if (focus == 1 && c.samplingType == 2) return Box1;
    if ((focus == 1 || focus == 2) && c.independence != 3) return Box2;
    if (focus >= 3 && c.independence == 3) return Box2;
    return None;
}

Contradiction afterBox4(const ConsultationChoices& c) {
    if (c.complexity == 1 && c.analyticalFocus != 1) return Box3;
    if (c.complexity != 1 && c.analyticalFocus == 1) return Box3;
    if (c.complexity == 5 && c.analyticalFocus >= 3) return Box3;
    return None;
}

Contradiction afterBox5(const ConsultationChoices& c) {
    if (c.dependentLevel <= 5 && c.complexity == 1) return Box4;
    if (c.dependentLevel <= 5 && c.complexity == 5) return Box4;
    if (c.dependentLevel == 6 && c.complexity >= 2 && c.complexity <= 4) return Box4;
    return None;
}

Contradiction afterBox6(const ConsultationChoices& c) {
    if (c.independentLevel >= 5 && c.analyticalFocus == 1) return Box3;
    if (c.independentLevel >= 5 && c.complexity <= 2) return Box4;
    return None;
}

Contradiction afterBox7(const ConsultationChoices& c) {
    const bool rankedOrInterval = c.independentLevel == 2 || c.independentLevel == 4;
    if (c.complexity >= 3 && c.variableCount < 2) return TooFewVariables;
    if (c.complexity < 3 && c.variableCount > 1) return TooManyVariables;
    if (!rankedOrInterval && c.subSampleCount < 2) return Box6;
    if (rankedOrInterval && c.analyticalFocus >= 2 && c.subSampleCount > 0) return Box6;
    // The field keeps variableCount at 1 or more; a record filled otherwise must not divide by 0.
    if (c.analyticalFocus >= 3 && c.variableCount != 0 && c.subSampleCount / c.variableCount < 2) {
        return TooFewSubSamples;
    }
    return None;
}

}  // namespace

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

// The consistency rules of the choice boxes, tried in order; the first that holds decides.
#include "choice_check.hpp"

namespace consult {
namespace {

using enum Contradiction;

Contradiction afterBox2(const ConsultationChoices& c) {
    if (c.independence == 3 && c.samplingType == 2) return kBox1;
    return kNone;
}

Contradiction afterBox3(const ConsultationChoices& c) {
    const int focus = c.analyticalFocus;
    if (focus == 1 && c.samplingType == 2) return kBox1;
    if ((focus == 1 || focus == 2) && c.independence != 3) return kBox2;
    if (focus >= 3 && c.independence == 3) return kBox2;
    return kNone;
}

Contradiction afterBox4(const ConsultationChoices& c) {
    if (c.complexity == 1 && c.analyticalFocus != 1) return kBox3;
    if (c.complexity != 1 && c.analyticalFocus == 1) return kBox3;
    if (c.complexity == 5 && c.analyticalFocus >= 3) return kBox3;
    return kNone;
}

Contradiction afterBox5(const ConsultationChoices& c) {
    if (c.dependentLevel <= 5 && c.complexity == 1) return kBox4;
    if (c.dependentLevel <= 5 && c.complexity == 5) return kBox4;
    if (c.dependentLevel == 6 && c.complexity >= 2 && c.complexity <= 4) return kBox4;
    return kNone;
}

Contradiction afterBox6(const ConsultationChoices& c) {
    if (c.independentLevel >= 5 && c.analyticalFocus == 1) return kBox3;
    if (c.independentLevel >= 5 && c.complexity <= 2) return kBox4;
    return kNone;
}

Contradiction afterBox7(const ConsultationChoices& c) {
    const bool rankedOrInterval = c.independentLevel == 2 || c.independentLevel == 4;
    if (c.complexity >= 3 && c.variableCount < 2) return kTooFewVariables;
    if (c.complexity < 3 && c.variableCount > 1) return kTooManyVariables;
    if (!rankedOrInterval && c.subSampleCount < 2) return kBox6;
    if (rankedOrInterval && c.analyticalFocus >= 2 && c.subSampleCount > 0) return kBox6;
    // The field keeps variableCount at 1 or more; a record filled otherwise must not divide by 0.
    if (c.analyticalFocus >= 3 && c.variableCount != 0 && c.subSampleCount / c.variableCount < 2) {
        return kTooFewSubSamples;
    }
    return kNone;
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
            return kNone;
    }
}

std::string_view contradictionMessage(Contradiction contradiction) {
    switch (contradiction) {
        case kBox1:
            return "Last Entry contradicts Box 1. Edit Last Entry or [ESC] back & edit Box 1";
        case kBox2:
            return "Last Entry contradicts Box 2. Edit Last Entry or [ESC] back & edit Box 2";
        case kBox3:
            return "Last Entry contradicts Box 3. Edit Last Entry or [ESC] back & edit Box 3";
        case kBox4:
            return "Last Entry contradicts Box 4. Edit Last Entry or [ESC] back & edit Box 4";
        case kBox6:
            return "Last Entry contradicts Box 6. Edit Last Entry or [ESC] back & edit Box 6";
        case kTooManyVariables:
            return "TOO MANY Comparison/Independent Vars.: Edit BOX 7 or [ESC] back & edit Box 4";
        case kTooFewVariables:
            return "TOO FEW Comparison/Independent Vars.: Edit BOX 7 or [ESC] back & edit Box 4";
        case kTooFewSubSamples:
            return "Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  Edit Box 7.";
        case kNone:
            break;
    }
    return {};
}

}  // namespace consult

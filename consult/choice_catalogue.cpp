// The texts, ranges and help keywords of the seven choice boxes.
#include "choice_catalogue.hpp"

#include <array>

namespace consult {
namespace {

using C = ConsultationChoices;

constexpr std::string_view kChoicePrompt = "Enter Your Choice Here -----> ";

constexpr std::array<ChoiceOption, 3> kSamplingOptions{{
    {"1. Random Sampling from a Defined Population", "", "Random Sampling from Defined Population"},
    {"2. Random Assignment to 'Treatment' Groups", "", "Random Assignment of Cases to Groups"},
    {"3. Non-Random Sampling & No Random Assignment", "",
     "Non-Random Sampling, No Random Assignment"},
}};

constexpr std::array<ChoiceOption, 3> kIndependenceOptions{{
    {"1. Independent Sub-Samples & Observations ", "", "Yes, Indep. Sub-Samples & Observations"},
    {"2. Dependent Sub-Samples or Observations ", "", "No, Matched Sub-Samples/Repeated Measures"},
    {"3. Not Applicable: No Sub-Samples to be Compared", "", "No Sub-Samples"},
}};

constexpr std::array<ChoiceOption, 4> kFocusOptions{{
    {"1. Describe One Variable (Univariate Analysis)", "", "Describe/Summarize One Variable"},
    {"2. Describe Association Between Variables", "", "Association/Correlation Between Variables"},
    {"3. Describe Differences Between Sub-samples", "", "Compare 2 or More Sub-Samples"},
    {"4. Describe Differences Between Sub-samples", "while Adjusting for 'Control' Variables",
     "Compare Sub-Samples & Use Control Vars."},
}};

constexpr std::array<ChoiceOption, 5> kComplexityOptions{{
    {"1. One Variable. [One Independent, No Dependent]", "", "Univariate Analysis (One Variable)"},
    {"2. Two Variables. [1 Independent, 1 Dependent]", "", "Bivariate Analysis (Two Variables)"},
    {"3. Multivariate with One Dependent Variable", "", "Multivariate, 1 Dependent Variable"},
    {"4. Multivariate with Two or More Dependent Vars.", "",
     "Multivariate, 2 or More Dependent Vars."},
    {"5. Multivariate with No Dependent Variable", "", "Multivariate, No Dependent Variable"},
}};

constexpr std::array<ChoiceOption, 6> kDependentOptions{{
    {"1. Nominal: 3 or More Categories", "", "Nominal Measurement, Not Dichotomized"},
    {"2. Ordinal: Ranked or Rankable with Few Ties", "", "Ordinal Measurement with Few Ties"},
    {"3. Ordinal: Ordered Categories, All Scores Tied", "",
     "Ordinal Categories, All/Many Tied Scores"},
    {"4. Interval: Not Dichotomous", "", "Interval Measurement"},
    {"5. Dichotomous: Any Level of Measurement", "", "Dichotomous, Any Measurement Level"},
    {"6. Not Applicable: No Dependent Variable", "", "Not Applicable (No Dependent Variable)"},
}};

constexpr std::array<ChoiceOption, 6> kIndependentOptions{{
    {"1. Nominal: 2 or More Categories", "", "Nominal Measurement, Not Dichotomized"},
    {"2. Ordinal: Ranked or Rankable with Few Ties", "", "Ordinal Measurement with Few Ties"},
    {"3. Ordinal: Ordered Categories, All Scores Tied", "",
     "Ordinal Categories, All/Many Tied Scores"},
    {"4. Interval: Including Dichotomies Scored 0/1", "", "Interval Measurement (or Dichotomies)"},
    {"5. Mixed: Ordinal & Nominal", "", "Mixed Nominal & Ordinal Measurement"},
    {"6. Mixed: Interval & Other(s)", "", "Mixed Interval & Other Measurement Levels"},
}};

constexpr std::array<EntryFieldSpec, 1> kSamplingField{
    {{kChoicePrompt, "U", 1, 3, &C::samplingType, "*RANDOMNESS", {}}}};
constexpr std::array<EntryFieldSpec, 1> kIndependenceField{
    {{kChoicePrompt, "U", 1, 3, &C::independence, "*INDEPENDENCE", {}}}};
constexpr std::array<EntryFieldSpec, 1> kFocusField{
    {{kChoicePrompt, "U", 1, 4, &C::analyticalFocus, "*QUESTION", {}}}};
constexpr std::array<EntryFieldSpec, 1> kComplexityField{
    {{kChoicePrompt, "U", 1, 5, &C::complexity, "*COMPLEX", {}}}};
constexpr std::array<EntryFieldSpec, 1> kDependentField{
    {{kChoicePrompt, "U", 1, 6, &C::dependentLevel, "*DEP VAR.", {}}}};
constexpr std::array<EntryFieldSpec, 1> kIndependentField{
    {{kChoicePrompt, "U", 1, 6, &C::independentLevel, "*IND VAR.", {}}}};

constexpr std::array<std::string_view, 3> kVariableCountExplanation{
    "No. of Comparison Variables for Sub-Sample Differences",
    "OR: No. of Independent Variables for Other Analysis Types",
    "* Press [F1] for Instructions *",
};
constexpr std::array<std::string_view, 3> kSubSampleCountExplanation{
    "No. of Sub-Samples to be Compared",
    "OR: No. of Independent-Variable Categories",
    "* Press [F1] for Instructions *",
};

constexpr std::array<EntryFieldSpec, 3> kSizeFields{{
    {"Enter Approx. Sample Size [N of Cases] ---> ", "UUUU", 3, 9999, &C::caseCount, "*SIZE", {}},
    {"Enter No. of Comparison/Independent Vars. ----> ", "UU", 1, 20, &C::variableCount,
     "*N-OF-COMP-VARS", kVariableCountExplanation},
    {"Enter No. of Sub-Samples/Categories ----------> ", "UU", 0, 99, &C::subSampleCount,
     "*SUBSAMPLE", kSubSampleCountExplanation},
}};

constexpr std::array<ChoiceBoxSpec, kChoiceBoxCount> kBoxes{{
    {" 1. SAMPLING TYPE: RANDOMNESS ", kSamplingOptions, kSamplingField},
    {" 2. INDEPENDENCE/DEPENDENCE ", kIndependenceOptions, kIndependenceField},
    {" 3. ANALYTICAL FOCUS ", kFocusOptions, kFocusField},
    {" 4. COMPLEXITY OF ANALYSIS ", kComplexityOptions, kComplexityField},
    {" 5. LEVEL OF MEASUREMENT: DEPENDENT VARIABLE(S) ", kDependentOptions, kDependentField},
    {" 6. LEVEL OF MEASUREMENT: INDEPENDENT VARIABLE(S) ", kIndependentOptions, kIndependentField},
    {" 7. SAMPLE SIZE/SUB-SAMPLES/CATEGORIES ", {}, kSizeFields},
}};

constexpr std::array<std::string_view, 7> kFixedLabels{
    "1. Sampling Type -------", "2. Independent Groups? -", "3. Analytical Focus ----",
    "4. Complexity ----------", "5. Dependent Var(s) ----", "6. Independent Var(s) --",
    "7. N of Cases ----------",
};

}  // namespace

std::span<const ChoiceBoxSpec, kChoiceBoxCount> choiceBoxes() {
    return kBoxes;
}

std::string_view summaryText(int box, int option) {
    if (box < 1 || box > 6) return {};
    const auto options = kBoxes[static_cast<std::size_t>(box - 1)].options;
    if (option < 1 || option > static_cast<int>(options.size())) return {};
    return options[static_cast<std::size_t>(option - 1)].summary;
}

std::string_view summaryLabel(int line, int analyticalFocus) {
    const bool comparing = analyticalFocus >= 3;
    switch (line) {
        case 8:
            return comparing ? "8. N of 'Compare' Vars.-" : "8. N of Independ. Vars.-";
        case 9:
            return comparing ? "9. N of Sub-Samples ----" : "9. N of Categories -----";
        default:
            if (line < 1 || line > 7) return {};
            return kFixedLabels[static_cast<std::size_t>(line - 1)];
    }
}

}  // namespace consult

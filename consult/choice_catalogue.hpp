// The constant catalogue of the seven choice boxes: the names of their options, the texts the
// boxes and the summary show for them, and the entry fields that store the answers.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "consultation_choices.hpp"

namespace consult {

// The options of boxes 1 to 6 by name, as the answers hold them: the number the user types.
// Comparisons between options (an option "or more") follow the order in which the box lists them.
struct SamplingType {
    static constexpr std::int16_t kRandomSampling = 1;
    static constexpr std::int16_t kRandomAssignment = 2;
    static constexpr std::int16_t kNonRandom = 3;
};

struct Independence {
    static constexpr std::int16_t kIndependent = 1;
    static constexpr std::int16_t kMatched = 2;
    static constexpr std::int16_t kNoSubSamples = 3;
};

struct AnalyticalFocus {
    static constexpr std::int16_t kOneVariable = 1;
    static constexpr std::int16_t kAssociation = 2;
    static constexpr std::int16_t kDifferences = 3;
    static constexpr std::int16_t kDifferencesWithControls = 4;
};

struct Complexity {
    static constexpr std::int16_t kUnivariate = 1;
    static constexpr std::int16_t kBivariate = 2;
    static constexpr std::int16_t kOneDependent = 3;  // the multivariate designs from here on
    static constexpr std::int16_t kSeveralDependents = 4;
    static constexpr std::int16_t kNoDependent = 5;
};

// Boxes 5 and 6 share their first four levels.
struct MeasurementLevel {
    static constexpr std::int16_t kNominal = 1;
    static constexpr std::int16_t kRanked = 2;             // ordinal with few ties
    static constexpr std::int16_t kOrderedCategories = 3;  // ordinal, all scores tied
    static constexpr std::int16_t kInterval = 4;
};

struct DependentLevel : MeasurementLevel {
    static constexpr std::int16_t kDichotomous = 5;
    static constexpr std::int16_t kNotApplicable = 6;  // no dependent variable
};

struct IndependentLevel : MeasurementLevel {
    static constexpr std::int16_t kMixedOrdinalNominal = 5;
    static constexpr std::int16_t kMixedIntervalOther = 6;
};

// One option of boxes 1 to 6: the line in the box (its number is part of the text), an optional
// continuation line, and the short text of the summary.
struct ChoiceOption {
    std::string_view line;
    std::string_view continuation;
    std::string_view summary;
};

struct EntryFieldSpec {
    std::string_view prompt;
    std::string_view entryTemplate;  // one 'U' per digit position
    int minimum = 0;
    int maximum = 0;
    std::int16_t ConsultationChoices::*field = nullptr;
    std::string_view helpKeyword;
    std::span<const std::string_view> explanation;  // lines shown above the field
    // The answer's line in the summary; a comparison of sub-samples reads the second label
    // where one is given.
    std::string_view summaryLabel;
    std::string_view comparisonLabel;
};

struct ChoiceBoxSpec {
    std::string_view title;  // leading and trailing blanks belong to it
    std::span<const ChoiceOption> options;
    std::span<const EntryFieldSpec> fields;
};

inline constexpr std::string_view kChoicePrompt = "Enter Your Choice Here -----> ";

inline constexpr auto kSamplingOptions = std::to_array<ChoiceOption>({
    {"1. Random Sampling from a Defined Population", "", "Random Sampling from Defined Population"},
    {"2. Random Assignment to 'Treatment' Groups", "", "Random Assignment of Cases to Groups"},
    {"3. Non-Random Sampling & No Random Assignment", "",
     "Non-Random Sampling, No Random Assignment"},
});
static_assert(kSamplingOptions.size() == SamplingType::kNonRandom);

inline constexpr auto kIndependenceOptions = std::to_array<ChoiceOption>({
    {"1. Independent Sub-Samples & Observations ", "", "Yes, Indep. Sub-Samples & Observations"},
    {"2. Dependent Sub-Samples or Observations ", "", "No, Matched Sub-Samples/Repeated Measures"},
    {"3. Not Applicable: No Sub-Samples to be Compared", "", "No Sub-Samples"},
});
static_assert(kIndependenceOptions.size() == Independence::kNoSubSamples);

inline constexpr auto kFocusOptions = std::to_array<ChoiceOption>({
    {"1. Describe One Variable (Univariate Analysis)", "", "Describe/Summarize One Variable"},
    {"2. Describe Association Between Variables", "", "Association/Correlation Between Variables"},
    {"3. Describe Differences Between Sub-samples", "", "Compare 2 or More Sub-Samples"},
    {"4. Describe Differences Between Sub-samples", "while Adjusting for 'Control' Variables",
     "Compare Sub-Samples & Use Control Vars."},
});
static_assert(kFocusOptions.size() == AnalyticalFocus::kDifferencesWithControls);

inline constexpr auto kComplexityOptions = std::to_array<ChoiceOption>({
    {"1. One Variable. [One Independent, No Dependent]", "", "Univariate Analysis (One Variable)"},
    {"2. Two Variables. [1 Independent, 1 Dependent]", "", "Bivariate Analysis (Two Variables)"},
    {"3. Multivariate with One Dependent Variable", "", "Multivariate, 1 Dependent Variable"},
    {"4. Multivariate with Two or More Dependent Vars.", "",
     "Multivariate, 2 or More Dependent Vars."},
    {"5. Multivariate with No Dependent Variable", "", "Multivariate, No Dependent Variable"},
});
static_assert(kComplexityOptions.size() == Complexity::kNoDependent);

inline constexpr auto kDependentOptions = std::to_array<ChoiceOption>({
    {"1. Nominal: 3 or More Categories", "", "Nominal Measurement, Not Dichotomized"},
    {"2. Ordinal: Ranked or Rankable with Few Ties", "", "Ordinal Measurement with Few Ties"},
    {"3. Ordinal: Ordered Categories, All Scores Tied", "",
     "Ordinal Categories, All/Many Tied Scores"},
    {"4. Interval: Not Dichotomous", "", "Interval Measurement"},
    {"5. Dichotomous: Any Level of Measurement", "", "Dichotomous, Any Measurement Level"},
    {"6. Not Applicable: No Dependent Variable", "", "Not Applicable (No Dependent Variable)"},
});
static_assert(kDependentOptions.size() == DependentLevel::kNotApplicable);

inline constexpr auto kIndependentOptions = std::to_array<ChoiceOption>({
    {"1. Nominal: 2 or More Categories", "", "Nominal Measurement, Not Dichotomized"},
    {"2. Ordinal: Ranked or Rankable with Few Ties", "", "Ordinal Measurement with Few Ties"},
    {"3. Ordinal: Ordered Categories, All Scores Tied", "",
     "Ordinal Categories, All/Many Tied Scores"},
    {"4. Interval: Including Dichotomies Scored 0/1", "", "Interval Measurement (or Dichotomies)"},
    {"5. Mixed: Ordinal & Nominal", "", "Mixed Nominal & Ordinal Measurement"},
    {"6. Mixed: Interval & Other(s)", "", "Mixed Interval & Other Measurement Levels"},
});
static_assert(kIndependentOptions.size() == IndependentLevel::kMixedIntervalOther);

// The one field of boxes 1 to 6: the number of one of the box's options.
constexpr std::array<EntryFieldSpec, 1> optionEntryField(std::span<const ChoiceOption> options,
                                                         std::int16_t ConsultationChoices::*field,
                                                         std::string_view helpKeyword,
                                                         std::string_view summaryLabel) {
    return {{{kChoicePrompt,
              "U",
              1,
              static_cast<int>(options.size()),
              field,
              helpKeyword,
              {},
              summaryLabel,
              {}}}};
}

inline constexpr auto kSamplingField =
    optionEntryField(kSamplingOptions, &ConsultationChoices::samplingType, "*RANDOMNESS",
                     "1. Sampling Type -------");
inline constexpr auto kIndependenceField =
    optionEntryField(kIndependenceOptions, &ConsultationChoices::independence, "*INDEPENDENCE",
                     "2. Independent Groups? -");
inline constexpr auto kFocusField = optionEntryField(
    kFocusOptions, &ConsultationChoices::analyticalFocus, "*QUESTION", "3. Analytical Focus ----");
inline constexpr auto kComplexityField = optionEntryField(
    kComplexityOptions, &ConsultationChoices::complexity, "*COMPLEX", "4. Complexity ----------");
inline constexpr auto kDependentField =
    optionEntryField(kDependentOptions, &ConsultationChoices::dependentLevel, "*DEP VAR.",
                     "5. Dependent Var(s) ----");
inline constexpr auto kIndependentField =
    optionEntryField(kIndependentOptions, &ConsultationChoices::independentLevel, "*IND VAR.",
                     "6. Independent Var(s) --");

inline constexpr std::array<std::string_view, 3> kVariableCountExplanation{
    "No. of Comparison Variables for Sub-Sample Differences",
    "OR: No. of Independent Variables for Other Analysis Types",
    "* Press [F1] for Instructions *",
};
inline constexpr std::array<std::string_view, 3> kSubSampleCountExplanation{
    "No. of Sub-Samples to be Compared",
    "OR: No. of Independent-Variable Categories",
    "* Press [F1] for Instructions *",
};

inline constexpr auto kSizeFields = std::to_array<EntryFieldSpec>({
    {"Enter Approx. Sample Size [N of Cases] ---> ",
     "UUUU",
     3,
     9999,
     &ConsultationChoices::caseCount,
     "*SIZE",
     {},
     "7. N of Cases ----------",
     {}},
    {"Enter No. of Comparison/Independent Vars. ----> ", "UU", 1, 20,
     &ConsultationChoices::variableCount, "*N-OF-COMP-VARS", kVariableCountExplanation,
     "8. N of Independ. Vars.-", "8. N of 'Compare' Vars.-"},
    {"Enter No. of Sub-Samples/Categories ----------> ", "UU", 0, 99,
     &ConsultationChoices::subSampleCount, "*SUBSAMPLE", kSubSampleCountExplanation,
     "9. N of Categories -----", "9. N of Sub-Samples ----"},
});

// Box k is element k - 1.
inline constexpr auto kChoiceBoxes = std::to_array<ChoiceBoxSpec>({
    {" 1. SAMPLING TYPE: RANDOMNESS ", kSamplingOptions, kSamplingField},
    {" 2. INDEPENDENCE/DEPENDENCE ", kIndependenceOptions, kIndependenceField},
    {" 3. ANALYTICAL FOCUS ", kFocusOptions, kFocusField},
    {" 4. COMPLEXITY OF ANALYSIS ", kComplexityOptions, kComplexityField},
    {" 5. LEVEL OF MEASUREMENT: DEPENDENT VARIABLE(S) ", kDependentOptions, kDependentField},
    {" 6. LEVEL OF MEASUREMENT: INDEPENDENT VARIABLE(S) ", kIndependentOptions, kIndependentField},
    {" 7. SAMPLE SIZE/SUB-SAMPLES/CATEGORIES ", {}, kSizeFields},
});

// How many answers the boxes store, and the most options and fields one box has.
struct CatalogueCounts {
    int answers = 0;
    std::size_t mostOptions = 0;
    std::size_t mostFields = 0;
};
constexpr CatalogueCounts catalogueCounts() {
    CatalogueCounts counts;
    for (const ChoiceBoxSpec& box : kChoiceBoxes) {
        counts.answers += static_cast<int>(box.fields.size());
        counts.mostOptions = std::max(counts.mostOptions, box.options.size());
        counts.mostFields = std::max(counts.mostFields, box.fields.size());
    }
    return counts;
}

inline constexpr int kChoiceBoxCount = static_cast<int>(kChoiceBoxes.size());
// One answer per entry field, in box order; each is one line of the summary.
inline constexpr int kAnswerCount = catalogueCounts().answers;
inline constexpr int kSummaryLineCount = kAnswerCount;
inline constexpr int kSummaryLabelLength = 24;
inline constexpr std::size_t kMostOptions = catalogueCounts().mostOptions;
inline constexpr std::size_t kMostFields = catalogueCounts().mostFields;

// Every member of the record is some field's answer.
static_assert(kAnswerCount * sizeof(std::int16_t) == sizeof(ConsultationChoices));

// The seven boxes in order; box k is element k - 1.
constexpr std::span<const ChoiceBoxSpec, kChoiceBoxCount> choiceBoxes() {
    return kChoiceBoxes;
}

// Summary text of an option of box 1 to 6; empty for a box or option out of range.
std::string_view summaryText(int box, int option);

// Label of summary line 1 to kSummaryLineCount; the last two depend on the analytical focus.
// Empty for any other line.
std::string_view summaryLabel(int line, int analyticalFocus);

}  // namespace consult

// Prompts, positions, masks, ranges and help texts of the eight input forms.
#include "form_table.hpp"

namespace vanto {

namespace {

using screen::FieldRange;
using screen::FormField;

// The seed type: a whole number held in an unsigned 16-bit variable. The form parses it in 32
// bits, so that 65536 is refused as too large instead of wrapping to 0.
using SeedValue = std::uint16_t*;

constexpr const char* kSeedPrompt = "Set Seed (Any Number, 1 to 65535): ";
constexpr const char* kRandomNumbersPrompt = "How Many Random Numbers? ";
constexpr const char* kSetsPrompt = "How Many Sets of Numbers? ";
constexpr const char* kProportionPrompt = "Proportion of 1's Desired (0.01 to 0.99): ";

constexpr const char* kSeedHelp =
    "\t   SEED sets the starting point for a random number series.\n"
    "      Change Seed to get a new series. Use same Seed to repeat a series.";
constexpr const char* kQuantityHelp = "\t\t     Enter desired quantity [Max. 9999].";
constexpr const char* kMinimumHelp =
    "\t\t\t Enter any value from 0 to 32766:\n\t\t      [ Must be Smaller than 'Maximum Value']";
constexpr const char* kMaximumHelp =
    "\t\t\t Enter any value from 1 to 32767:\n\t\t      [ Must be Greater than 'Minimum Value']";
constexpr const char* kMeanHelp =
    "\t    The MEAN of random numbers will approximate this value.\n"
    "\t\tEnter any value between -999.999 and 9999.999.";
constexpr const char* kDeviationHelp =
    "    The STANDARD DEVIATION of random numbers will approximate this value.\n"
    "\t\t Enter any value between 0.001 and 9999.999.";
constexpr const char* kApproximateHelp =
    "\t      The proportion of 1's will be close to this value.\n"
    "\t     [e.g., '0.60' will yield about 60% 1's and 40% 0's.]";
constexpr const char* kExactHelp =
    "   Proportion of 1's will equal this value exactly IF SAMPLE SIZE ALLOWS.\n"
    "\t  [VANTO may change your Seed & will report this on printout]";
constexpr const char* kSubjectsHelp =
    "       This value corresponds to 'N of subjects' or 'N of replications.'\n"
    "\t\t\t     [Max. 9999 allowed]";
constexpr const char* kTreatmentsHelp =
    "       This is the number of treatments for each subject or replication.\n"
    "      Treatment orders may be repeated & are only approximately balanced.";
constexpr const char* kPlaysHelp =
    "       This value corresponds to the number of 'plays' on Lotto tickets.\n"
    "\tVanto prints each play on a separate line. [Max. 9999 allowed]";
constexpr const char* kPicksHelp =
    "\t\tThis is the number of 'picks' for each 'play'.\n\t\t\t  Allowable range is 1 to 20.";
constexpr const char* kLargestHelp =
    "\t     This is the largest number you can pick on any play.\n"
    "\t\t     [Value must be greater than 'picks']";
constexpr const char* kDigitPlaysHelp =
    "      This value corresponds to the number of 'plays' on lottery tickets.\n"
    "\tVanto prints each play on a separate line. [Max. 9999 allowed]";

constexpr FieldRange kSeedRange{1, 65535};
constexpr FieldRange kQuantityRange{1, 9999};

FormField seedField(GeneratorSettings& s) {
    return {1, 2, kSeedPrompt, "UUUUU", SeedValue{&s.seed}, kSeedRange, kSeedHelp};
}

FormField quantityField(int row, int col, const char* prompt, const char* help,
                        GeneratorSettings& s) {
    return {row, col, prompt, "UUUU", &s.quantity, kQuantityRange, help};
}

}  // namespace

std::string_view formTitle(GeneratorKind kind) {
    switch (kind) {
        case GeneratorKind::UniformIntegers:
            return " UNIFORM INTEGERS ";
        case GeneratorKind::UniformDecimals:
            return " UNIFORM DECIMAL NUMBERS [0.0 TO 1.0] ";
        case GeneratorKind::StandardNormal:
            return " NORMALLY DISTRIBUTED NUMBERS [Mean = 0.0, SD = 1.0] ";
        case GeneratorKind::Normal:
            return " NORMALLY DISTRIBUTED NUMBERS [User-Selected Mean & SD] ";
        case GeneratorKind::ApproximateOnes:
            return " RANDOM 1's & 0's [Approximate Proportion of 1's] ";
        case GeneratorKind::ExactOnes:
            return " RANDOM 1's & 0's [Exact Proportion of 1's] ";
        case GeneratorKind::Treatments:
            return " RANDOMIZATION OF EXPERIMENTAL TREATMENTS ";
        case GeneratorKind::Lottery:
            return " LOTTERY NUMBERS ";
        case GeneratorKind::Digits:
            return " DIGIT SEQUENCE (0-9) ";
    }
    return {};
}

std::vector<FormField> formFields(GeneratorKind kind, GeneratorSettings& s) {
    switch (kind) {
        case GeneratorKind::UniformIntegers:
            return {seedField(s),
                    quantityField(3, 2, kRandomNumbersPrompt, kQuantityHelp, s),
                    {1, 46, "Minimum Possible Value: ", "UUUUU", &s.minimum, FieldRange{0, 32766},
                     kMinimumHelp},
                    {3, 46, "Maximum Possible Value: ", "UUUUU", &s.maximum, FieldRange{1, 32767},
                     kMaximumHelp}};
        case GeneratorKind::UniformDecimals:
        case GeneratorKind::StandardNormal:
            return {seedField(s), quantityField(3, 2, kRandomNumbersPrompt, kQuantityHelp, s)};
        case GeneratorKind::Normal:
            return {seedField(s),
                    quantityField(1, 46, kRandomNumbersPrompt, kQuantityHelp, s),
                    {3, 7, "Desired Mean: ", "####@###", &s.mean, std::nullopt, kMeanHelp},
                    {3, 35, "Desired Standard Deviation: ", "####@###", &s.standardDeviation,
                     FieldRange{0.001, 9999.999}, kDeviationHelp}};
        case GeneratorKind::ApproximateOnes:
        case GeneratorKind::ExactOnes:
            return {seedField(s),
                    quantityField(1, 46, kRandomNumbersPrompt, kQuantityHelp, s),
                    {3, 2, kProportionPrompt, "#@##", &s.proportion, FieldRange{0.01, 0.99},
                     kind == GeneratorKind::ExactOnes ? kExactHelp : kApproximateHelp}};
        case GeneratorKind::Treatments:
            return {seedField(s),
                    quantityField(1, 46, kSetsPrompt, kSubjectsHelp, s),
                    {3, 2, "Number of Treatments [3 TO 20]: ", "UU", &s.treatments,
                     FieldRange{3, 20}, kTreatmentsHelp}};
        case GeneratorKind::Lottery:
            return {
                seedField(s),
                quantityField(1, 46, kSetsPrompt, kPlaysHelp, s),
                {3, 2, "No. of Picks in Each Set [e.g.,'Pick 6']: ", "UU", &s.picks,
                 FieldRange{1, 20}, kPicksHelp},
                {3, 49, "Largest Possible Number: ", "UU", &s.largest, std::nullopt, kLargestHelp}};
        case GeneratorKind::Digits:
            return {seedField(s),
                    quantityField(1, 46, kSetsPrompt, kDigitPlaysHelp, s),
                    {3, 2, "No. of Picks in Each Set [e.g.,'Pick 4']: ", "UU", &s.picks,
                     FieldRange{1, 20}, kPicksHelp}};
    }
    return {};
}

}  // namespace vanto

// The descriptor of each generator kind: form, settings, generator, check and printout.
#include "generator_kinds.hpp"

#include <array>

#include "number_format.hpp"

namespace vanto {
namespace {

using S = GeneratorSettings;

// The settings by the names the command line gives them.
constexpr Setting kSeed{"seed", &S::seed};
// Every form has this setting. It counts single values for the first six kinds and whole sets for
// the treatment, lottery and digit kinds.
constexpr Setting kQuantity{"quantity", &S::quantity};
constexpr Setting kMinimum{"minimum", &S::minimum};
constexpr Setting kMaximum{"maximum", &S::maximum};
constexpr Setting kMean{"mean", &S::mean};
constexpr Setting kStandardDeviation{"sd", &S::standardDeviation};
constexpr Setting kProportion{"proportion", &S::proportion};
constexpr Setting kTreatments{"treatments", &S::treatments};
constexpr Setting kPicks{"picks", &S::picks};  // shared by the lottery and digit-sequence forms
constexpr Setting kLargest{"largest", &S::largest};

constexpr std::string_view kRandomNumbersPrompt = "How Many Random Numbers? ";
constexpr std::string_view kSetsPrompt = "How Many Sets of Numbers? ";
constexpr std::string_view kProportionPrompt = "Proportion of 1's Desired (0.01 to 0.99): ";

constexpr std::string_view kQuantityHelp = "\t\t     Enter desired quantity [Max. 9999].";
constexpr std::string_view kApproximateHelp =
    "\t      The proportion of 1's will be close to this value.\n"
    "\t     [e.g., '0.60' will yield about 60% 1's and 40% 0's.]";
// The promise about the seed is kept by the heading of the exact kind, which prints the requested
// seed and the used one side by side.
constexpr std::string_view kExactHelp =
    "   Proportion of 1's will equal this value exactly IF SAMPLE SIZE ALLOWS.\n"
    "\t  [VANTO may change your Seed & will report this on printout]";
constexpr std::string_view kPicksHelp =
    "\t\tThis is the number of 'picks' for each 'play'.\n\t\t\t  Allowable range is 1 to 20.";

// Shared by all nine forms through quantityField, so changing a limit here changes it for every
// kind. The upper limit is also written out in the help texts and must be kept in step there.
constexpr ValueRange kQuantityRange{1, 9999};

// The seed field, the first of every form.
constexpr KindField kSeedField{
    1,
    2,
    "Set Seed (Any Number, 1 to 65535): ",
    "UUUUU",
    kSeed,
    ValueRange{1, 65535},
    "\t   SEED sets the starting point for a random number series.\n"
    "      Change Seed to get a new series. Use same Seed to repeat a series."};

// Only the position, prompt and help differ between forms; the mask, setting and range are fixed
// here so that they stay the same for every kind.
constexpr KindField quantityField(int row, int col, std::string_view prompt,
                                  std::string_view help) {
    return {row, col, prompt, "UUUU", kQuantity, kQuantityRange, help};
}

// The order of the elements is the order in which the cursor visits the fields. The two ranges are
// offset by one, so even the highest minimum, 32766, leaves a larger maximum, 32767. A range looks
// at one field alone: 6 and 6 pass both ranges, and it is the kind's check that refuses the pair.
constexpr std::array kUniformIntegerFields{
    kSeedField,
    quantityField(3, 2, kRandomNumbersPrompt, kQuantityHelp),
    KindField{1, 46, "Minimum Possible Value: ", "UUUUU", kMinimum, ValueRange{0, 32766},
              "\t\t\t Enter any value from 0 to 32766:\n"
              "\t\t      [ Must be Smaller than 'Maximum Value']"},
    KindField{3, 46, "Maximum Possible Value: ", "UUUUU", kMaximum, ValueRange{1, 32767},
              "\t\t\t Enter any value from 1 to 32767:\n"
              "\t\t      [ Must be Greater than 'Minimum Value']"},
};
// Used by two kinds, the uniform decimals and the standard normal numbers, whose distributions
// leave nothing else to choose.
constexpr std::array kSeedAndQuantityFields{
    kSeedField,
    quantityField(3, 2, kRandomNumbersPrompt, kQuantityHelp),
};
// The mean carries no range, so formFields passes an empty one on to the form. The deviation
// starts at 0.001, which keeps out zero and negative values.
constexpr std::array kNormalFields{
    kSeedField,
    quantityField(1, 46, kRandomNumbersPrompt, kQuantityHelp),
    KindField{3, 7, "Desired Mean: ", "####@###", kMean, std::nullopt,
              "\t    The MEAN of random numbers will approximate this value.\n"
              "\t\tEnter any value between -999.999 and 9999.999."},
    KindField{3, 35, "Desired Standard Deviation: ", "####@###", kStandardDeviation,
              ValueRange{0.001, 9999.999},
              "    The STANDARD DEVIATION of random numbers will approximate this value.\n"
              "\t\t Enter any value between 0.001 and 9999.999."},
};
// The limits leave out 0 and 1, so a request is always for a mixture of both digits.
constexpr std::array kApproximateOnesFields{
    kSeedField,
    quantityField(1, 46, kRandomNumbersPrompt, kQuantityHelp),
    KindField{3, 2, kProportionPrompt, "#@##", kProportion, ValueRange{0.01, 0.99},
              kApproximateHelp},
};
// Differs from the approximate form only in the last help text, which warns that the seed may be
// changed.
constexpr std::array kExactOnesFields{
    kSeedField,
    quantityField(1, 46, kRandomNumbersPrompt, kQuantityHelp),
    KindField{3, 2, kProportionPrompt, "#@##", kProportion, ValueRange{0.01, 0.99}, kExactHelp},
};
constexpr std::array kTreatmentFields{
    kSeedField,
    quantityField(1, 46, kSetsPrompt,
                  "       This value corresponds to 'N of subjects' or 'N of replications.'\n"
                  "\t\t\t     [Max. 9999 allowed]"),
    KindField{3, 2, "Number of Treatments [3 TO 20]: ", "UU", kTreatments, ValueRange{3, 20},
              "       This is the number of treatments for each subject or replication.\n"
              "      Treatment orders may be repeated & are only approximately balanced."},
};
// The largest number has no range of its own because its lower limit depends on the picks entered
// beside it; the kind's check compares the two.
constexpr std::array kLotteryFields{
    kSeedField,
    quantityField(1, 46, kSetsPrompt,
                  "       This value corresponds to the number of 'plays' on Lotto tickets.\n"
                  "\tVanto prints each play on a separate line. [Max. 9999 allowed]"),
    KindField{3, 2, "No. of Picks in Each Set [e.g.,'Pick 6']: ", "UU", kPicks, ValueRange{1, 20},
              kPicksHelp},
    KindField{3, 49, "Largest Possible Number: ", "UU", kLargest, std::nullopt,
              "\t     This is the largest number you can pick on any play.\n"
              "\t\t     [Value must be greater than 'picks']"},
};
// There is no field for the largest number, as the digits are fixed at 0 to 9. Up to 20 picks are
// allowed, so a set of more than 10 must repeat digits.
constexpr std::array kDigitFields{
    kSeedField,
    quantityField(1, 46, kSetsPrompt,
                  "      This value corresponds to the number of 'plays' on lottery tickets.\n"
                  "\tVanto prints each play on a separate line. [Max. 9999 allowed]"),
    KindField{3, 2, "No. of Picks in Each Set [e.g.,'Pick 4']: ", "UU", kPicks, ValueRange{1, 20},
              kPicksHelp},
};

// Taking a long lets the settings, the counts and the 16-bit seed all go through one short helper
// in the headings and results.
std::string d(long v) {
    return formatInteger(v);
}

// The check for kinds with no rule that ties one setting to another. An empty result means the
// settings are accepted; a text is the message that refuses them.
std::optional<std::string_view> noProblem(const GeneratorSettings&) {
    return std::nullopt;
}

// The results lines of the kinds that print values.
std::string meanAndDeviation(const RunSummary& r, int width, int decimals, Justify justify) {
    // Both figures get the same width, decimals and justification, which each kind chooses to suit
    // its values.
    return "Results: Mean = " + formatFixed(r.mean, width, decimals, justify) +
           ", Standard Deviation = " + formatFixed(r.standardDeviation, width, decimals, justify) +
           "\r\n";
}
// Everything here comes from the run's summary, not from the settings, so it can be compared with
// the proportion requested in the heading. A proportion such as 0.370 takes exactly the five
// characters asked for.
std::string onesAndZeros(const RunSummary& r) {
    return "Results: " + d(r.ones) + " Ones & " + d(r.zeros) +
           " Zeros; Actual Proportion 1's = " + formatFixed(r.proportion, 5, 3, Justify::Left) +
           "\r\n";
}
// Fixes the format for both normal kinds, giving a function that needs only the summary, as
// ValueLines expects.
std::string normalResults(const RunSummary& r) {
    return meanAndDeviation(r, 6, 4, Justify::Left);
}

// Each entry gives the kind, title, fields, generator, check and heading, then the layout of the
// value lines, or nothing for kinds that print sets. The array takes its size from the entries, so
// a forgotten one makes it shorter instead of leaving an empty descriptor, and the size test below
// can notice.
constexpr auto kKinds = std::to_array<KindDescriptor>({
    {GeneratorKind::UniformIntegers, " UNIFORM INTEGERS ", kUniformIntegerFields, uniformIntegers,
     [](const S& s) -> std::optional<std::string_view> {
         // Equal values are refused too, so an accepted range holds at least two integers: 1 to 6
         // passes, 6 to 6 does not.
         if (s.maximum <= s.minimum) return "MAXIMUM VALUE Must be Greater than MINIMUM VALUE!";
         return std::nullopt;
     },
     [](const S& s, std::uint16_t) {
         return d(s.quantity) + " Uniformly Distributed Random Integers\r\nWith Range " +
                d(s.minimum) + " to " + d(s.maximum) + " and Seed = " + d(s.seed) + "\r\n";
     },
     ValueLines{10, 5, 0,
                [](const RunSummary& r) { return meanAndDeviation(r, 7, 3, Justify::Right); }}},
    {GeneratorKind::UniformDecimals, " UNIFORM DECIMAL NUMBERS [0.0 TO 1.0] ",
     kSeedAndQuantityFields, uniformDecimals, noProblem,
     [](const S& s, std::uint16_t) {
         return d(s.quantity) +
                " Uniformly Distributed Random Numbers\r\nWith Range 0.0 to 1.0 and Seed = " +
                d(s.seed) + "\r\n";
     },
     ValueLines{10, 5, 4,
                [](const RunSummary& r) { return meanAndDeviation(r, 6, 4, Justify::Right); }}},
    {GeneratorKind::StandardNormal, " NORMALLY DISTRIBUTED NUMBERS [Mean = 0.0, SD = 1.0] ",
     kSeedAndQuantityFields, standardNormal, noProblem,
     [](const S& s, std::uint16_t) {
         // The mean and deviation are fixed text here. The settings of those names belong to the
         // user-selected kind and may hold other values.
         return d(s.quantity) +
                " Normally Distributed Random Numbers\r\nRequested Values: Mean = 0.0, SD = "
                "1.0, and Seed = " +
                d(s.seed) + "\r\n";
     },
     ValueLines{5, 7, 4, normalResults}},
    {GeneratorKind::Normal, " NORMALLY DISTRIBUTED NUMBERS [User-Selected Mean & SD] ",
     kNormalFields, chosenNormal, noProblem,
     [](const S& s, std::uint16_t) {
         // These are the requested values; the ones the run achieved follow from its summary
         // through normalResults.
         return d(s.quantity) +
                " Normally Distributed Random Numbers\r\nRequested Values: Mean = " +
                formatFixed(s.mean, 5, 3, Justify::Left) +
                ", SD = " + formatFixed(s.standardDeviation, 5, 3, Justify::Left) +
                ", and Seed = " + d(s.seed) + "\r\n";
     },
     ValueLines{5, 12, 4, normalResults}},
    {GeneratorKind::ApproximateOnes, " RANDOM 1's & 0's [Approximate Proportion of 1's] ",
     kApproximateOnesFields, approximateOnes, noProblem,
     [](const S& s, std::uint16_t) {
         return d(s.quantity) + " Random 1's & 0's with Requested Proportion of 1's = " +
                formatFixed(s.proportion, 0, 2) + " (Approx.)\r\nSeed = " + d(s.seed) + "\r\n";
     },
     ValueLines{20, 0, 0, onesAndZeros}},
    {GeneratorKind::ExactOnes, " RANDOM 1's & 0's [Exact Proportion of 1's] ", kExactOnesFields,
     exactOnes, noProblem,
     [](const S& s, std::uint16_t usedSeed) {
         // The only heading that uses its second argument. With both seeds printed, a reader can
         // see whether the generator moved away from the requested one.
         return d(s.quantity) + " Random 1's & 0's with Requested Proportion of 1's = " +
                formatFixed(s.proportion, 0, 2) + "\r\nRequested Seed = " + d(s.seed) +
                ": VANTO used Seed = " + d(usedSeed) + "\r\n";
     },
     ValueLines{20, 0, 0, onesAndZeros}},
    {GeneratorKind::Treatments, " RANDOMIZATION OF EXPERIMENTAL TREATMENTS ", kTreatmentFields,
     treatmentOrders, noProblem,
     [](const S& s, std::uint16_t) {
         return "Experimental Randomization:\r\n" + d(s.quantity) + " Sets of " + d(s.treatments) +
                " Randomly Ordered Treatments with Seed = " + d(s.seed) + "\r\n";
     },
     std::nullopt},
    {GeneratorKind::Lottery, " LOTTERY NUMBERS ", kLotteryFields, lotteryNumbers,
     [](const S& s) -> std::optional<std::string_view> {
         // The largest number must exceed the picks by at least one: with 6 picks, 6 is refused
         // and 7 is accepted.
         if (s.largest <= s.picks) return "No. of Picks Must be Less than Largest Possible Number";
         return std::nullopt;
     },
     [](const S& s, std::uint16_t) {
         return "Lottery Numbers: " + d(s.quantity) + " Sets of " + d(s.picks) +
                " Picks\r\nFrom Numbers 1 to " + d(s.largest) + " with Seed = " + d(s.seed) +
                "\r\n";
     },
     std::nullopt},
    {GeneratorKind::Digits, " DIGIT SEQUENCE (0-9) ", kDigitFields, digitSequence, noProblem,
     [](const S& s, std::uint16_t) {
         // The limits are written as text, and the largest number in the settings is not
         // consulted, since this form never asks for it.
         return "Random Digit Sequence: " + d(s.quantity) + " Sets of " + d(s.picks) +
                " Picks\r\nFrom Numbers 0 to 9 with Seed = " + d(s.seed) + "\r\n";
     },
     std::nullopt},
});

// Kind k is element k - 1, and every kind has its descriptor.
constexpr bool describesEveryKindInOrder() {
    // Compared first because the loop visits only the entries present and would accept a table
    // that merely lacks its last kinds.
    if (kKinds.size() != kKindCount) return false;
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // The kinds are numbered from 1 and the elements from 0, so Lottery, the eighth entry,
        // must have the value 8 at index 7.
        if (static_cast<std::size_t>(kKinds[i].kind) != i + 1) return false;
    }
    return true;
}
// Turns a missing or misplaced entry into a compile error. Without it, describe could hand one
// kind the form and generator of another.
static_assert(describesEveryKindInOrder());

}  // namespace

// Finds the descriptor by position, without a search, relying on the order asserted above. The
// kind must be one of the nine in the table, as the index is not checked. The reference is to a
// constant table and stays valid for the whole run.
const KindDescriptor& describe(GeneratorKind kind) {
    return kKinds[static_cast<std::size_t>(kind) - 1];
}

}  // namespace vanto

// One run from the command line: the same bytes as a run from the forms, the settings' checks
// with their messages and exit codes, and the CSV.
#include "vanto/run_command.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/printer_port.hpp"
#include "scenario/scenario.hpp"
#include "vanto/main_menu.hpp"

namespace vanto {
namespace {

using namespace screen;

// Calls the generator command in process and checks its exit status and both output streams. run
// hands it string streams and returns the three results together. The first test also types the
// same settings into the interactive program, prints them to a file and compares the bytes. The
// other tests use run alone, for refused arguments and for the CSV.
struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

Outcome run(const std::vector<std::string>& arguments, bool csv = false) {
    std::ostringstream out;
    std::ostringstream err;
    // The name and usage text given here come back in the error output, where the test of wrong
    // arguments looks for them.
    const int status = runGeneratorCommand(arguments, csv, {"vanto", "Usage: x\n"}, out, err);
    return {status, out.str(), err.str()};
}

// The same run typed into the kind's form and printed with F10.
std::string printedFromTheForm(std::initializer_list<KeyCode> menu, std::string_view typed) {
    scenario::Scenario s;
    platform::PrintFile printer("vanto.prn");
    s.backend.pushKeys(menu);
    s.backend.pushText(typed);
    // All keys are queued before the program starts. F10 prints the form, and the space answers
    // the prompt that ends the run.
    s.backend.pushKeys({kF10, ' '});
    s.run([&printer](Screen& scr) { return runVanto(scr, printer); });
    return s.directory.read("vanto.prn");
}

TEST(RunCommand, EveryKindPrintsWhatTheFormsPrint) {
    struct Case {
        std::initializer_list<KeyCode> menu;
        const char* typed;
        std::vector<std::string> arguments;
    };
    // In the typed text \r moves on to the next field, so its values must stand in the form's
    // order. The named arguments may come in another order, as the second case shows with maximum
    // first. The menu keys are an item and its sub-menu item; item 4 opens its form directly, so
    // it needs one key.
    for (const Case& c : {
             Case{{'1', '1'},
                  "1\r3\r1\r100",
                  {"1", "seed=1", "quantity=3", "minimum=1", "maximum=100"}},
             Case{{'1', '1'},
                  "65535\r25\r0\r32767",
                  {"1", "maximum=32767", "seed=65535", "quantity=25", "minimum=0"}},
             Case{{'1', '2'}, "7\r12", {"2", "seed=7", "quantity=12"}},
             Case{{'2', '1'}, "99\r9", {"3", "seed=99", "quantity=9"}},
             Case{{'2', '2'},
                  "5\r8\r-12.5\r3.25",
                  {"4", "seed=5", "quantity=8", "mean=-12.5", "sd=3.25"}},
             Case{{'3', '1'}, "11\r20\r.3", {"5", "seed=11", "quantity=20", "proportion=.3"}},
             Case{{'3', '2'}, "5\r10\r0.35", {"6", "seed=5", "quantity=10", "proportion=0.35"}},
             Case{{'4'}, "42\r4\r5", {"7", "seed=42", "quantity=4", "treatments=5"}},
             Case{
                 {'5', '1'}, "3\r2\r6\r49", {"8", "seed=3", "quantity=2", "picks=6", "largest=49"}},
             Case{{'5', '2'}, "8\r3\r4", {"9", "seed=8", "quantity=3", "picks=4"}},
         }) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 0) << c.arguments[0] << outcome.err;
        EXPECT_EQ(outcome.err, "");
        const std::string printed = printedFromTheForm(c.menu, c.typed);
        // Without this check, two empty outputs would compare equal and the case would pass with
        // nothing printed.
        ASSERT_FALSE(printed.empty()) << c.typed;
        EXPECT_EQ(outcome.out, printed) << c.typed;
    }
}

TEST(RunCommand, WrongArgumentsAndSettingsExitTwoWithTheFormsMessages) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
        bool usage;  // the arguments themselves are wrong: the usage follows
    };
    // The arguments are checked as a whole before any value: kind 2 with seed given twice also
    // lacks a quantity, yet only the repetition is reported. Values are then reported one at a
    // time, so a missing seed is named when the quantity is good, and a missing quantity once the
    // seed is good. The comparison between two fields has a message without a setting's name in
    // front.
    for (const Case& c : {
             Case{{}, "KIND must be a number from 1 to 9", true},
             Case{{"0"}, "KIND must be a number from 1 to 9", true},
             Case{{"10"}, "KIND must be a number from 1 to 9", true},
             Case{{"1x"}, "KIND must be a number from 1 to 9", true},
             Case{{"2", "seed"}, "'seed' is not a setting written name=value", true},
             Case{{"2", "seed=1", "minimum=3"}, "kind 2 has no setting 'minimum'", true},
             Case{{"2", "seed=1", "seed=2"}, "'seed' is given twice", true},
             Case{{"2", "seed=65536", "quantity=3"},
                  "seed: Field value is too large or small",
                  false},
             Case{{"2", "seed=1", "quantity=1.5"}, "quantity: Entry is not a valid number", false},
             Case{{"2", "seed=1", "quantity=--3"}, "quantity: Multiple signs not permitted", false},
             Case{{"4", "seed=1", "quantity=3", "mean=1.2.3", "sd=1"},
                  "mean: Entry cannot contain multiple decimal points",
                  false},
             Case{{"4", "seed=1", "quantity=3", "mean=1", "sd=0"},
                  "sd: Field value is too large or small",
                  false},
             Case{{"4", "seed=1", "quantity=3", "mean=10000", "sd=1"},
                  "mean: Field value is too large or small",
                  false},
             // A setting not given holds 0, as a fresh form does.
             Case{{"2", "quantity=3"}, "seed: Field value is too large or small", false},
             Case{{"2", "seed=4"}, "quantity: Field value is too large or small", false},
             Case{{"1", "seed=1", "quantity=3", "minimum=500", "maximum=500"},
                  "MAXIMUM VALUE Must be Greater than MINIMUM VALUE!",
                  false},
             Case{{"8", "seed=1", "quantity=3", "picks=6", "largest=6"},
                  "No. of Picks Must be Less than Largest Possible Number",
                  false},
         }) {
        const Outcome outcome = run(c.arguments);
        EXPECT_EQ(outcome.status, 2) << c.message;
        // A refused run must leave standard output empty, so that no partial result reaches a file
        // or pipe.
        EXPECT_EQ(outcome.out, "");
        // The whole error text is compared, so usage after a bad value, or a second message, fails
        // the case.
        EXPECT_EQ(outcome.err,
                  "vanto: " + std::string(c.message) + "\n" + (c.usage ? "Usage: x\n" : ""));
    }
}

TEST(RunCommand, CsvHasTheSettingsAsCommentsAndOneLinePerNumber) {
    // These are the settings of the printed worked example, so the CSV must carry the same 56, 19
    // and 81.
    const Outcome single = run({"1", "seed=1", "quantity=3", "minimum=1", "maximum=100"}, true);
    EXPECT_EQ(single.status, 0);
    EXPECT_EQ(single.out,
              "# vanto 1: UNIFORM INTEGERS\n# seed=1\n# quantity=3\n# minimum=1\n# maximum=100\n"
              "item,value\n1,56\n2,19\n3,81\n");
    const Outcome decimals = run({"4", "seed=5", "quantity=2", "mean=-12.5", "sd=3.25"}, true);
    // The search runs on into the first data line, which proves that the column names follow the
    // last setting directly. The drawn value itself is left open.
    EXPECT_TRUE(decimals.out.find("# mean=-12.5\n# sd=3.25\nitem,value\n1,") != std::string::npos)
        << decimals.out;
    const Outcome sets = run({"8", "seed=3", "quantity=2", "picks=3", "largest=9"}, true);
    // Kinds that draw sets have an extra first column, the set number; the item number counts
    // within the set.
    EXPECT_TRUE(sets.out.find("# picks=3\n# largest=9\nset,item,value\n1,1,") != std::string::npos)
        << sets.out;
    // Five comment lines (title, seed, quantity, picks, largest), one line of column names, and 2
    // sets of 3 picks with a line for each number: 12 line ends.
    EXPECT_EQ(std::count(sets.out.begin(), sets.out.end(), '\n'), 5 + 1 + 6);
    // CSV lines end in \n alone, unlike the printed stream with its \r\n.
    EXPECT_EQ(sets.out.find('\r'), std::string::npos);
    // Kind 6 may move the seed to meet the proportion exactly; the CSV records the seed used.
    const Outcome exact = run({"6", "seed=5", "quantity=10", "proportion=0.35"}, true);
    EXPECT_TRUE(exact.out.find("# seed=11 (seed 5 was asked for)\n") != std::string::npos)
        << exact.out;
}

}  // namespace
}  // namespace vanto

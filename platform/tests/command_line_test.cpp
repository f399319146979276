// Reading a command line, and the answers to --help, --version and a wrong line.
#include "platform/command_line.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <vector>

namespace platform {
namespace {

// Feeds word lists to the command line reader and compares the options, operands and error text
// that come back. Parsed lines then go on to the helpers that act on them: the printer request,
// the answers to the common options and the refusal of printer options. The two answering helpers
// write to string streams here, so their exact text can be compared, and they return an exit
// status, or no status when they have nothing to say. The last test covers the final check of the
// output stream.
constexpr std::array kSpecs{kHelpOption, kVersionOption, kPrinterOption, kPrintFileOption,
                            OptionSpec{"csv"}};

// Leaves the mode at its default, in which a wrong piece is reported through the error text
// instead of being dropped.
CommandLine parse(std::vector<const char*> args) {
    return parseCommandLine(args, kSpecs);
}

TEST(CommandLine, ReadsOptionsTheirValuesAndOperands) {
    struct Case {
        std::vector<const char*> args;
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<std::string> operands;
        std::string error;
    };
    // A value may be the next word or follow an equals sign: "--printer=" counts as given with an
    // empty value, while a bare "--printer" at the end is an error. After "--" even "--csv" is an
    // operand. "-h" is stored under the long name "help", which is why "-h --help" counts as the
    // same option twice.
    for (const Case& c : {
             Case{{}, {}, {}, ""},
             Case{{"--printer", "desk", "7", "seed=1"}, {{"printer", "desk"}}, {"7", "seed=1"}, ""},
             Case{{"--print-file=out.prn", "--csv"},
                  {{"print-file", "out.prn"}, {"csv", ""}},
                  {},
                  ""},
             Case{{"1", "--csv", "mean=-2"}, {{"csv", ""}}, {"1", "mean=-2"}, ""},
             Case{{"--", "--csv", "-"}, {}, {"--csv", "-"}, ""},
             Case{{"--printer="}, {{"printer", ""}}, {}, ""},
             Case{{"--colour"}, {}, {}, "unknown option '--colour'"},
             Case{{"-h", "--csv"}, {{"help", ""}, {"csv", ""}}, {}, ""},
             Case{{"-c"}, {}, {}, "unknown option '-c'"},
             Case{{"-hh"}, {}, {}, "unknown option '-hh'"},
             Case{{"-h", "--help"}, {}, {}, "option '--help' given twice"},
             Case{{"--printer"}, {}, {}, "option '--printer' needs a value"},
             Case{{"--csv=yes"}, {}, {}, "option '--csv' takes no value"},
             Case{{"--csv", "--csv"}, {{"csv", ""}}, {}, "option '--csv' given twice"},
         }) {
        const CommandLine line = parse(c.args);
        // The expected error labels a failure because the first case has no args[0] to show.
        EXPECT_EQ(line.error, c.error) << c.error;
        // Options and operands are compared for good lines only; what a wrong line leaves in them
        // is not pinned down here.
        if (c.error.empty()) {
            EXPECT_EQ(line.options, c.options);
            EXPECT_EQ(line.operands, c.operands);
        }
    }
}

TEST(CommandLine, IgnoredWrongPiecesLeaveTheRestAsIfTheyWereNotThere) {
    struct Case {
        std::vector<const char*> args;
        std::vector<std::pair<std::string, std::string>> options;
        std::vector<std::string> operands;
    };
    // An unknown option is dropped without taking the next word, so "extra" after "-x" remains an
    // operand. Of two values for --printer the first stays: "a", then "=b" is ignored.
    for (const Case& c : {
             Case{{"--bogus", "--csv", "-x", "extra"}, {{"csv", ""}}, {"extra"}},
             Case{{"--csv=yes", "--version"}, {{"version", ""}}, {}},
             Case{{"--printer", "a", "--printer=b"}, {{"printer", "a"}}, {}},
             Case{{"--help", "--print-file"}, {{"help", ""}}, {}},
         }) {
        const CommandLine line = parseCommandLine(c.args, kSpecs, WrongArguments::Ignored);
        EXPECT_EQ(line.error, "") << c.args[0];
        EXPECT_EQ(line.options, c.options) << c.args[0];
        EXPECT_EQ(line.operands, c.operands) << c.args[0];
    }
}

TEST(CommandLine, PrinterRequestIsEmptyUnlessGiven) {
    const PrinterRequest none = printerRequest(parse({}));
    EXPECT_EQ(none.printer, "");
    EXPECT_EQ(none.printFile, "");
    const PrinterRequest both = printerRequest(parse({"--printer", "desk", "--print-file", "p"}));
    EXPECT_EQ(both.printer, "desk");
    EXPECT_EQ(both.printFile, "p");
}

// Status 0 goes with text on standard output, 2 with the error and the usage on standard error,
// and nullopt with no text at all. In "--bad --help" the error wins, and the help is not printed
// on standard output.
TEST(CommandLine, HelpAndVersionGoToStandardOutputAWrongLineToStandardError) {
    const ProgramUsage usage{"prog", "Usage: prog [--csv]\n"};
    struct Case {
        std::vector<const char*> args;
        std::optional<int> status;
        std::string out;
        std::string err;
    };
    for (const Case& c : {
             Case{{"--help"}, 0, "Usage: prog [--csv]\n", ""},
             Case{{"-h"}, 0, "Usage: prog [--csv]\n", ""},
             Case{{"--csv", "--help"}, 0, "Usage: prog [--csv]\n", ""},
             Case{{"--version"}, 0, "prog " + std::string(suiteVersion()) + "\n", ""},
             Case{
                 {"--bad", "--help"}, 2, "", "prog: unknown option '--bad'\nUsage: prog [--csv]\n"},
             Case{{"--csv"}, std::nullopt, "", ""},
         }) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(answerCommonOptions(parse(c.args), usage, out, err), c.status) << c.args[0];
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
    // The expected version line is built from the same function, so an empty version would pass
    // the case above unnoticed.
    EXPECT_FALSE(suiteVersion().empty());
}

TEST(CommandLine, PrinterOptionsAreRefusedWithAModeThatWritesToStandardOutput) {
    constexpr OptionSpec kRun{"run"};
    const OptionSpec specs[] = {kRun, kPrinterOption, kPrintFileOption};
    const ProgramUsage usage{"prog", "Usage: prog\n"};
    // Starts with a space because the option's name is put in front of it. With both printer
    // options given, a single message names --printer.
    const std::string tail =
        " does not go with --run, which writes to standard output\nUsage: prog\n";
    const struct {
        std::vector<const char*> args;
        std::optional<int> status;
        std::string err;
    } cases[] = {
        {{"--run"}, std::nullopt, ""},
        {{"--run", "--print-file", "x.prn"}, 2, "prog: --print-file" + tail},
        {{"--run", "--printer", "lab"}, 2, "prog: --printer" + tail},
        {{"--printer=lab", "--run", "--print-file=x"}, 2, "prog: --printer" + tail},
    };
    for (const auto& c : cases) {
        std::ostringstream err;
        EXPECT_EQ(refusePrinterOptions(parseCommandLine(c.args, specs), "run", usage, err),
                  c.status)
            << c.args.back();
        EXPECT_EQ(err.str(), c.err);
    }
}

// A stream whose device fails the way a full disk does.
class FullDevice : public std::streambuf {
  protected:
    // The buffer has no put area, so the first character already lands here. Returning eof marks
    // the stream as failed, and errno carries the reason.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

TEST(CommandLine, AFailedWriteToTheOutputIsNamed) {
    const ProgramUsage usage{"prog", "Usage: prog\n"};
    std::ostringstream good;
    std::ostringstream err;
    // The same error stream serves both halves, so it must still be empty after the good one for
    // the exact comparison at the end to hold.
    good << "all of it";
    EXPECT_EQ(finishOutput(good, usage, err), 0);
    EXPECT_EQ(err.str(), "");

    FullDevice device;
    std::ostream full(&device);
    full << "lost";
    EXPECT_EQ(finishOutput(full, usage, err), 1);
    EXPECT_EQ(err.str(),
              "prog: cannot write the output: " + std::string(std::strerror(ENOSPC)) + "\n");
}

}  // namespace
}  // namespace platform

// The report from the command line: the answers' checks with their messages and exit codes, the
// same rows and printer bytes as the REPORT WINDOW, and every reachable answer set.
#include "mirlant/report_command.hpp"

#include <gtest/gtest.h>

#include <sstream>

#include "consult/tests/report_building.hpp"
#include "mirlant/report_window.hpp"
#include "scenario/scenario.hpp"
#include "support/files.hpp"
#include "support/scratch_dir.hpp"
#include "tests/support/answer_sets.hpp"

namespace mirlant {
namespace {

using namespace screen;

// One fixed time for both the command and the window: the end banner of a print carries date and
// time, so the two byte streams can be equal only if both read the same clock.
const platform::FixedDateTime kClock{{1991, 3, 5, 13, 7, 0}};
const std::filesystem::path kShippedText = std::filesystem::path(MIRLANT_DATA_DIR) / "mirlant.txt";

// Turns choices back into the command line's form, the inverse of checkAnswers. The order is that
// of the boxes, except that the last three numbers all belong to box 7, so nine numbers cover
// seven boxes. A case count of 100 with 1 variable and 2 sub-samples ends the list with "100,1,2".
std::string answerList(const consult::ConsultationChoices& c) {
    std::string list;
    for (const int answer :
         {c.samplingType, c.independence, c.analyticalFocus, c.complexity, c.dependentLevel,
          c.independentLevel, c.caseCount, c.variableCount, c.subSampleCount}) {
        list += (list.empty() ? "" : ",") + std::to_string(answer);
    }
    return list;
}

// Standard output and standard error are kept apart so that a test can require a refused run to
// leave standard output empty.
struct Outcome {
    int status = 0;
    std::string out;
    std::string err;
};

// The shipped text is copied into a scratch folder, where its index is written.
struct ReportCommandTest : ::testing::Test {
    // Must stay declared before textFile, whose initializer calls dir.path(): members are
    // initialized in the order of their declaration.
    support::ScratchDir dir{"report-command"};
    std::filesystem::path textFile = dir.path() / "mirlant.txt";

    // The test framework builds a new fixture for each test, so a test may delete or overwrite its
    // copy without touching the shipped text or another test.
    ReportCommandTest() { std::filesystem::copy_file(kShippedText, textFile); }

    // With print false the command writes the report's rows as plain lines; with print true it
    // writes the bytes a printer would get. Runs within one test share the folder, and so the
    // index left there by an earlier run.
    Outcome run(const std::string& answers, bool print = false) const {
        std::ostringstream out;
        std::ostringstream err;
        const int status = runReportCommand({answers, print, textFile, kClock},
                                            {"mirlant", "Usage: x\n"}, out, err);
        return {status, out.str(), err.str()};
    }
};

// Ends each row with a line feed, the last one too, as the command does on standard output.
std::string joined(const consult::ReportText& text) {
    std::string all;
    for (const std::string& row : text.rows()) all += row + '\n';
    return all;
}

TEST_F(ReportCommandTest, WrongAnswersNameTheirBoxWithTheMessageLineText) {
    // An empty err stands for the malformed message followed by the usage text, which the first
    // six cases share.
    struct Case {
        const char* answers;
        int status;
        const char* err;
    };
    const std::string usage = "\nUsage: x\n";
    const std::string malformed = "mirlant: ANSWERS must be nine whole numbers separated by commas";
    for (const Case& c : {
             // The malformed cases are a number too few, a number too many, a letter, an exponent,
             // an empty field and an empty list. The later cases have nine whole numbers and fail
             // on a box's range or on a contradiction between boxes.
             Case{"1,1,3,2,4,1,100,1", 2, ""},
             Case{"1,1,3,2,4,1,100,1,2,3", 2, ""},
             Case{"1,1,3,2,4,1,100,1,x", 2, ""},
             Case{"1,1,3,2,4,1,1e2,1,2", 2, ""},
             Case{"1,1,3,2,4,1,,1,2", 2, ""},
             Case{"", 2, ""},
             Case{"4,1,3,2,4,1,100,1,2", 2, "mirlant: box 1: Field value is too large or small\n"},
             Case{"0,1,3,2,4,1,100,1,2", 2, "mirlant: box 1: Field value is too large or small\n"},
             Case{"1,1,3,2,4,1,10000,1,2", 2,
                  "mirlant: box 7: Field value is too large or small\n"},
             Case{"1,1,3,2,4,1,2,1,2", 2, "mirlant: box 7: Field value is too large or small\n"},
             Case{"1,1,3,2,4,1,100,1,-2", 2, "mirlant: box 7: Field value is too large or small\n"},
             Case{"1,3,3,2,4,1,100,1,2", 2,
                  "mirlant: box 3: Last Entry contradicts Box 2. Edit Last Entry or [ESC] back "
                  "& edit Box 2\n"},
             // Box 3 fails its check before box 5 is out of range: the boxes go in order.
             Case{"1,3,3,2,9,1,100,1,2", 2,
                  "mirlant: box 3: Last Entry contradicts Box 2. Edit Last Entry or [ESC] back "
                  "& edit Box 2\n"},
             Case{"1,1,3,2,4,1,100,1,0", 2,
                  "mirlant: box 7: Last Entry contradicts Box 6. Edit Last Entry or [ESC] back "
                  "& edit Box 6\n"},
             Case{"1,1,3,2,4,1,100,2,1", 2,
                  "mirlant: box 7: TOO MANY Comparison/Independent Vars.: Edit BOX 7 or [ESC] "
                  "back & edit Box 4\n"},
             Case{"1,1,3,3,4,1,100,2,3", 2,
                  "mirlant: box 7: Last 2 Entries Contradict: Too Few Sub-Samples/Categories.  "
                  "Edit Box 7.\n"},
         }) {
        const Outcome outcome = run(c.answers);
        EXPECT_EQ(outcome.status, c.status) << c.answers;
        EXPECT_EQ(outcome.out, "") << c.answers;
        // Tests the first character of err to choose the expected text. The usage text follows
        // only a malformed list; a wrong value gets its box's message alone.
        EXPECT_EQ(outcome.err, *c.err ? std::string(c.err) : malformed + usage) << c.answers;
    }
}

TEST_F(ReportCommandTest, AMissingTextGivesTheErrorWindowsMessageAndStatusOne) {
    std::filesystem::remove(textFile);
    const Outcome outcome = run("1,1,3,2,4,1,100,1,2");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    EXPECT_EQ(outcome.err,
              "mirlant: CAN'T PROCESS RECOMMENDATIONS!  CAN'T FIND/READ 'MIRLANT.TXT' FILE\n"
              "Read Installation Instructions: All MIRLANT files must be in same directory.\n");
}

TEST_F(ReportCommandTest, AnIndexThatCannotBeCreatedIsNamed) {
    // A folder that already has the index's name keeps a file from being created there, whatever
    // rights the user running the test has.
    std::filesystem::create_directory(dir.path() / "mirlant.inx");
    const Outcome outcome = run("1,1,3,2,4,1,100,1,2");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, "");
    // Only the first line is compared.
    EXPECT_EQ(outcome.err.substr(0, outcome.err.find('\n')),
              "mirlant: CAN'T PROCESS RECOMMENDATIONS!  CAN'T CREATE 'MIRLANT.INX' FILE");
}

// A report that lacks a section its rules name is still written, with a row naming each missing
// section, but it is not a success.
TEST_F(ReportCommandTest, MissingSectionsAreNamedAndTheStatusIsOne) {
    std::string tooBig = "*DISCLAIM,A\n";
    for (int i = 0; i < 601; ++i) tooBig += "line\n";
    // The third case replaces one section of this text: everything before *DISCLAIM, then the
    // oversized section, then the rest from the next asterisk. The search for that asterisk starts
    // one character on, or it would find the one in *DISCLAIM itself.
    const std::string shipped = support::readFile(kShippedText);
    const struct {
        const char* name;
        std::string text;
        std::string missing;  // the keywords standard error names
    } cases[] = {
        {"Empty", "", " *DISCLAIM *RAND *WHAT_DES *D-COMP1-INT *S-2SAMPLE-INT"},
        {"NoSections", "a line of text\nanother\n",
         " *DISCLAIM *RAND *WHAT_DES *D-COMP1-INT *S-2SAMPLE-INT"},
        {"SectionTooBigForTheStore",
         shipped.substr(0, shipped.find("*DISCLAIM")) + tooBig +
             shipped.substr(shipped.find('*', shipped.find("*DISCLAIM") + 1)),
         " *DISCLAIM"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::writeFile(textFile, c.text);
        // The index of the previous case describes another text, so it goes before each run. In
        // the first case there is none, and remove then just returns false.
        std::filesystem::remove(dir.path() / "mirlant.inx");
        const Outcome outcome = run("1,1,3,2,4,1,100,1,2");
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.err,
                  "mirlant: " + textFile.string() + " lacks the sections" + c.missing + "\n");
        // *DISCLAIM is missing in all three cases, so one check shows that the report still
        // reached standard output with its row for the gap.
        EXPECT_NE(outcome.out.find("  *** MISSING FROM MIRLANT.TXT: *DISCLAIM\n"),
                  std::string::npos);
    }
}

// A printer that keeps every byte it is sent.
struct KeptPrinter : platform::PrinterPort {
    std::string bytes;
    // Ready at every check, so F10 prints at once and no key is spent on the off-line message.
    std::uint8_t status() override { return platform::kPrinterReady; }
    bool write(std::string_view text) override {
        // Pieces are run together: the comparison is of the whole stream, not of how it was cut
        // into writes.
        bytes += text;
        return true;
    }
};

// The REPORT WINDOW's road on the in-memory terminal: header, the summary a session copies in,
// the recommendations, then F10 and ESC. Its rows and the printer's bytes.
std::pair<std::string, std::string> shownAndPrinted(const consult::ConsultationChoices& choices,
                                                    const std::filesystem::path& textFile) {
    scenario::Scenario s;
    KeptPrinter printer;
    ConsultantContext context{s.screen, printer, kClock, {consult::kHelpFile, textFile}};
    std::unique_ptr<ReportWindow> report = openReportWindow(s.screen, context.scrollKeys);
    // Comes before assembleReport because the summary stands above the recommendations, and the
    // command's rows must match in that order.
    consult::appendSummaryBlock(report->text, choices);
    // F10 prints, ENTER answers the message shown after the print, and ESC closes the window so
    // that assembleReport returns.
    s.backend.pushKeys({kF10, kEnter, kEsc});
    s.run([&](Screen&) {
        assembleReport(*report, choices, context);
        return 0;
    });
    // The report's text outlives its closed window, so the rows are read from it here.
    return {joined(report->text), printer.bytes};
}

TEST_F(ReportCommandTest, RowsAndPrintedBytesAreThoseOfTheReportWindow) {
    for (const char* answers : {"1,1,3,2,4,1,100,1,2", "3,3,1,1,6,4,3,1,0", "2,1,3,3,4,5,501,3,6",
                                "1,1,4,3,1,6,9999,20,99"}) {
        const CheckedAnswers checked = checkAnswers(answers);
        // Stops the test on a bad list, since the choices handed to the window would then mean
        // nothing.
        ASSERT_TRUE(checked.wellFormed && checked.problem.empty()) << answers << checked.problem;
        const auto [shown, printed] = shownAndPrinted(checked.choices, textFile);
        const Outcome rows = run(answers);
        EXPECT_EQ(rows.status, 0) << answers;
        EXPECT_EQ(rows.out, shown) << answers;
        // Blank runs become tabs only in the printed bytes; the plain rows keep their blanks.
        EXPECT_EQ(rows.out.find('\t'), std::string::npos) << answers;
        const Outcome bytes = run(answers, true);
        EXPECT_EQ(bytes.status, 0) << answers;
        EXPECT_EQ(bytes.out, printed) << answers;
        EXPECT_NE(bytes.out.find("03/05/91"), std::string::npos) << answers;
    }
}

TEST_F(ReportCommandTest, EveryReachableAnswerSetGivesTheReportASessionAssembles) {
    // Loaded once and used for the expected report of every answer set, while the command reads
    // the text file itself on each run.
    consult::SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    ASSERT_TRUE(consult::loadRecommendationText(store, textFile));
    const std::vector<consult::ConsultationChoices> all = support::validChoiceCombinations();
    // Without this an empty list would let the loop pass with nothing checked.
    ASSERT_FALSE(all.empty());
    for (const consult::ConsultationChoices& choices : all) {
        const std::string answers = answerList(choices);
        const CheckedAnswers checked = checkAnswers(answers);
        // Assertions rather than expectations, so that the first bad answer set ends the test
        // instead of each one adding its own failures.
        ASSERT_EQ(checked.problem, "") << answers;
        // Checks the round trip from choices to text and back, so that the report compared below
        // is for the same choices.
        ASSERT_EQ(checked.choices, choices) << answers;
        const Outcome outcome = run(answers);
        ASSERT_EQ(outcome.status, 0) << answers << outcome.err;
        ASSERT_EQ(outcome.out, joined(consult::tests::buildReport(choices, store))) << answers;
    }
}

}  // namespace
}  // namespace mirlant

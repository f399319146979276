// The tutorial's texts, kept together so that they read as one script.
#include "tutorial_text.hpp"

#include <algorithm>

namespace ornex {
namespace {

// Holds the words of the tutorial as compile-time tables and hands them out through a few
// functions at the end. Each step's lines name the box, the line, the column and the text; a table
// indexed by step number joins them, and stepText() gives showText() the lines to write. The nine
// summary lines serve twice, by themselves and inside the report, so both show the same answers.
// Static assertions check widths, line counts and some matching rules, so an edit that breaks one
// of these stops the build. The texts also describe keys, sounds and windows that the driver in
// tutorial.cpp produces, so the two must be changed together.
constexpr InfoBox U = InfoBox::Upper;
constexpr InfoBox L = InfoBox::Lower;
// A marker rather than a real column: showText() replaces it with kCentre, and infoLinesFit()
// counts it as column 0.
constexpr int C = kCentred;

// This step writes to both boxes, so introduction() opens both before it. In the second-last line
// each hex escape takes in as many hex digits as follow it; the backslashes and the closing
// bracket end them here, but a letter from A to F or a digit put straight after one would become
// part of it.
constexpr InfoLine kStep1[] = {
    {U, 1, C, "***** WELCOME TO MIRLANT's TUTORIAL *****"},
    {U, 2, C, "This tutorial shows you the main features of MIRLANT in short steps."},
    {U, 3, C, "Each step pops up a box like this one with a few lines to read."},
    {U, 4, C, "When you have read a box, press ENTER to go on to the next step."},
    {L, 1, C, "On your keyboard the ENTER key may be marked [RETURN] or [\x11\xC4\xD9]."},
    {L, 2, C, "Whenever you are asked to press ENTER, that is the key to press."},
};

constexpr InfoLine kStep2[] = {
    {U, 0, C, "This tutorial teaches you how to run MIRLANT; it does not teach statistics."},
    {U, 1, C, "While you work with MIRLANT, its HELP SYSTEM gives brief definitions"},
    {U, 2, C, "of the statistical terms it uses."},
    {U, 3, C, "These definitions refresh your memory: they assume that you have had"},
    {U, 4, C, "some training in statistics."},
    {U, 5, C, "Press [ENTER] now to proceed."},
};

constexpr InfoLine kStep3[] = {
    {L, 1, C, "The whole tutorial takes about 10 to 15 minutes."},
    {L, 2, C, "To stop before the end, press Q (or q) whenever a step waits for you."},
    {L, 3, C, kStandardPrompt},
};

// The driver writes the blinking demonstration message just before this step, which is what the
// fourth line points to. That message takes the place of the usual prompt, so the prompt stands in
// the box instead.
constexpr InfoLine kStep4[] = {
    {U, 0, C, "The bottom line of the screen is the MESSAGE LINE."},
    {U, 1, C, "MIRLANT writes its instructions and reminders of the keys to press there,"},
    {U, 2, C, "and its warnings and error messages."},
    {U, 3, C, "A message that needs your attention may blink, as this one does now."},
    {U, 5, C, kStandardPrompt},
};

constexpr InfoLine kStep5[] = {
    {L, 1, C, "This tutorial uses the MESSAGE LINE just as MIRLANT does."},
    {L, 3, C, "WATCH THE MESSAGE LINE FOR OPERATING INSTRUCTIONS."},
};

// introduction() calls menuDemo() before it returns, ahead of this step, so the text can speak of
// the MENU as already on the screen.
constexpr InfoLine kStep6[] = {
    {U, 0, C, "In the middle of the screen is MIRLANT's MENU. Let us explore it."},
    {U, 2, C, "You will not select anything from this MENU in the tutorial."},
    {U, 3, C, "Instead, the next steps show you how the MENU is used"},
    {U, 4, C, "and what each of its four items does."},
};

constexpr InfoLine kStep7[] = {
    {U, 1, 3, "In MIRLANT the MESSAGE LINE reminds you that there are two ways"},
    {U, 2, 3, "to select an item from the MENU:"},
    {U, 3, 8, "1. Type the number in front of the item; or"},
    {U, 4, 8, "2. Highlight the item with the \x18 and \x19 keys, then press ENTER."},
};

constexpr InfoLine kStep8[] = {
    {U, 0, 1, "Here is what the four MENU items do:"},
    {U, 1, 3, "RUN MIRLANT starts a Consulting Session about your own study."},
    {U, 2, 3, "QUIT MIRLANT ends the program and takes you back to DOS."},
    {U, 3, 3, "Tutorial starts this tutorial."},
    {U, 4, 3, "Sound On/Off controls MIRLANT's sounds."},
    {U, 5, C, "The next two INFO BOXES tell you about the sounds."},
};

// The last line relies on menuTour(), which plays the TRILL after the wait of step 9 and before
// step 10 is shown.
constexpr InfoLine kStep9[] = {
    {U, 0, 2, "MIRLANT plays a short rising TRILL to acknowledge your commands and to"},
    {U, 1, 2, "tell you that it is waiting for your input."},
    {U, 2, 2, "If the TRILL disturbs you, select 'SOUND ON/OFF' from the MENU: a small"},
    {U, 3, 2, "box lets you silence it, or turn it back on."},
    {U, 5, C, "You will hear the TRILL as you go on to the next step."},
};

// The invitation to try a wrong key works because stepWait() accepts just ENTER, Q and q and
// refuses other keys. If that list changes, this text has to change too. The box is 7 rows high
// for steps 10 and 11, so their last usable line is 4.
constexpr InfoLine kStep10[] = {
    {U, 0, C, "A low ERROR BEEP warns you of a mistake. It cannot be switched off."},
    {U, 1, C, "In this tutorial every key that the MESSAGE LINE does not name"},
    {U, 2, C, "gives the ERROR BEEP."},
    {U, 3, C, "Try it now: press any key other than ENTER or Q."},
    {U, 4, C, "Then press ENTER to go on."},
};

// Shown by helpStep() and not by step(): the wait here takes F1, Q or q, and ENTER is refused, so
// the text must ask for F1.
constexpr InfoLine kStep11[] = {
    {U, 0, C, "Next comes MIRLANT's HELP SYSTEM."},
    {U, 1, C, "In the MENU and in every CHOICE BOX, press F1 for help. It appears"},
    {U, 2, C, "in a HELP WINDOW just above the MESSAGE LINE."},
    {U, 4, C, "Press F1 now, and read about the HELP SYSTEM in the HELP WINDOW itself."},
};

constexpr InfoLine kStep12[] = {
    {U, 0, C, "When you select RUN MIRLANT, the MENU vanishes and a series of"},
    {U, 1, C, "7 CHOICE BOXES appears, one after the other."},
    {U, 2, C, "Each CHOICE BOX asks about one aspect of your data or research design"},
    {U, 3, C, "and offers the possible answers in multiple-choice form."},
    {U, 4, 3, "The first CHOICE BOX appears at the upper left of the screen; the others"},
    {U, 5, 3, "spread downward and to the right over it, like a deck of cards."},
};

// The order of the keys matters: sampleSession() first waits for '1' (or a click on that option),
// and only then runs the step wait that takes ENTER. Until the '1' arrives, even Q is refused.
constexpr InfoLine kStep13[] = {
    {L, 0, C, "The first CHOICE BOX asks which of 3 types of sampling your study used."},
    {L, 1, C, "You answer by typing the number of an option and pressing ENTER."},
    {L, 2, C, "Don't worry about the statistical terms here: this is only practice"},
    {L, 3, C, "in making a selection."},
    {L, 4, C, "Pick the 'Random Sampling' option now: type '1', then press ENTER."},
};

constexpr InfoLine kStep14[] = {
    {L, 1, C, "That is all there is to making a selection."},
    {L, 2, C, "If you type a number that is not one of the options, MIRLANT gives"},
    {L, 3, C, "the ERROR BEEP and an error message on the MESSAGE LINE."},
};

constexpr InfoLine kStep15[] = {
    {L, 0, C, "In MIRLANT each answer brings up the next CHOICE BOX."},
    {L, 1, C, "Here the tutorial does not ask you the questions. Instead it simulates"},
    {L, 2, C, "a Consulting Session for a sample problem:"},
    {L, 3, C, "you will see all 7 CHOICE BOXES, one after the other,"},
    {L, 4, C, "with the answers already filled in."},
};

// Six lines need the 8-row shape that the lower box gets just before this step. The figures in
// this story, 100 graduates and 2 sub-samples, come back in kSummaryLines and must agree with
// them.
constexpr InfoLine kStep16[] = {
    {L, 0, C, "THE SAMPLE PROBLEM: a random sample of 100 recent graduates of a"},
    {L, 1, C, "management training program. Do the men among them earn different"},
    {L, 2, C, "salaries from the women?"},
    {L, 3, C, "The study compares the mean salaries of the 2 sub-samples with a t-test."},
    {L, 4, C, "Watch the CHOICE BOXES to see how MIRLANT arrives"},
    {L, 5, C, "at its recommendations for this study."},
};

constexpr InfoLine kStep17[] = {
    {L, 0, C, "CHOICE BOX 2: 'Independent Sub-Samples' is the answer, because each"},
    {L, 1, C, "graduate is in one group only, and no salary is paired with another."},
};

constexpr InfoLine kStep18[] = {
    {L, 0, C, "CHOICE BOX 3: 'Describe Differences' is the answer, because the study"},
    {L, 1, C, "asks how the salaries of the two sub-samples differ."},
};

constexpr InfoLine kStep19[] = {
    {L, 0, C, "CHOICE BOX 4: '2 Variables' is the answer: salary is the dependent"},
    {L, 1, C, "variable, and sex is the independent (comparison) variable."},
};

constexpr InfoLine kStep20[] = {
    {L, 0, C, "If a choice contradicts an answer in an earlier CHOICE BOX, MIRLANT"},
    {L, 1, C, "beeps and shows an error message that names the boxes in conflict."},
    {L, 2, C, "You can press ESC to go back to any earlier CHOICE BOX"},
    {L, 3, C, "and change your answer there."},
};

// The lower box is closed after this step, and steps 22 to 24 show choice boxes 5 to 7 without any
// text.
constexpr InfoLine kStep21[] = {
    {L, 0, C, "The remaining CHOICE BOXES are shown without comment:"},
    {L, 1, C, "read each one, then press ENTER."},
    {L, 2, C, "The INFO BOXES come back with the SUMMARY BOX,"},
    {L, 3, C, "3 steps from now."},
};

constexpr InfoLine kStep27[] = {
    {U, 0, 2, "You now know how to run a Consulting Session with MIRLANT. A few tips:"},
    {U, 1, C, "Watch the MESSAGE LINE: it always tells you which keys you can use."},
    {U, 2, C, "Press F1 whenever you are unsure of a term or a choice."},
    {U, 3, C, "Before you work on a real study, try a few simple simulations"},
    {U, 4, C, "of your own to get to know the CHOICE BOXES."},
    {U, 5, C, "Read the help for every CHOICE BOX at least once."},
};

// The driver waits for any key after this text, not for ENTER alone, as the second line promises.
// That wait has no quit box, because the tutorial ends either way.
constexpr InfoLine kStep28[] = {
    {U, 0, C, "CONGRATULATIONS -- YOU HAVE COMPLETED THE TUTORIAL."},
    {U, 1, C, "YOU'LL EXIT ON YOUR NEXT KEY PRESS. "},
    {U, 2, C, "If you started the tutorial from MIRLANT's MENU, you go back to that MENU"},
    {U, 3, C, "and can start a Consulting Session right away."},
    {U, 4, C, "If you started it from DOS, you go back to the DOS command line."},
};

// Entry 0 is an empty filler so that step n stands at index n. Entries 22 to 26 are empty as well:
// for 22 to 24 showText() gets an empty span and writes nothing, while the summary and report
// demonstrations run without calling it. Removing a filler would shift the later steps, so that
// step 27 would no longer find kStep27.
constexpr std::array<std::span<const InfoLine>, kStepCount + 1> kSteps{{
    {},      kStep1,  kStep2,  kStep3,  kStep4,  kStep5,  kStep6,  kStep7,  kStep8,  kStep9,
    kStep10, kStep11, kStep12, kStep13, kStep14, kStep15, kStep16, kStep17, kStep18, kStep19,
    kStep20, kStep21, {},      {},      {},      {},      {},      kStep27, kStep28,
}};

// These answers repeat what the steps have told the user: random sampling in step 13, the sample
// of 100 in step 16, and the choices explained in steps 17 to 19. Change them together.
// reportText() puts a blank in front of each line, so none is stored here.
constexpr std::string_view kSummaryLines[] = {
    "1. Sampling Type ------- Random Sampling from a Population",
    "2. Independent Groups? - Yes, Indep. Sub-Samples",
    "3. Analytical Focus ---- Compare Sub-Samples",
    "4. Complexity ---------- Bivariate Analysis (2 Variables)",
    "5. Dependent Var(s) ---- Interval Measurement",
    "6. Independent Var(s) -- Nominal Measurement",
    "7. N of Cases ---------- 100",
    "8. N of 'Compare' Vars.- 1",
    "9. N of Sub-Samples ---- 2",
};

constexpr std::string_view kSummaryNote[] = {
    "After the last CHOICE BOX, MIRLANT sums up your choices like this.",
    "Review them: ENTER accepts them all, ESC takes you back to the",
    "CHOICE BOXES, where you can change any answer.",
};

// The first line speaks of 25 lines, which runs to the last line of words; the empty line and the
// row of stars after it bring the table to the 27 that the assertion below demands. Adding or
// removing a line means changing both numbers.
constexpr std::string_view kHelpText[] = {
    "    [This message has 25 lines: scroll down to read all of it.]",
    " The HELP WINDOW is only 4 lines high, so a long help message has to be",
    " scrolled to be read in full.",
    " Alt-F1 (hold down the Alt key and press F1) zooms the HELP WINDOW to the",
    " size of the full screen; Alt-F1 again brings it back to 4 lines. This works",
    " at any time while a HELP WINDOW is shown: try it now!",
    "",
    " MIRLANT's help is context-sensitive: what F1 shows depends on where you are",
    " when you press it.",
    " In the MENU, F1 explains the item that is highlighted.",
    " In a Consulting Session, F1 explains the CHOICE BOX you are working in:",
    " its question, its options and the terms they use.",
    " ",
    " Pressing F1 again while a HELP WINDOW is shown gives general help on",
    " using the MENU and the CHOICE BOXES.",
    " This general help is not available in the tutorial.",
    "",
    " The help explains statistical terms only briefly. Its definitions are meant",
    " to refresh your memory, and they assume that you know the fundamentals of",
    " statistics.",
    " If a term is new to you, look it up in a statistics textbook before you",
    " rely on a recommendation that uses it.",
    "",
    " The HELP SYSTEM is not available anywhere else in this tutorial: once you",
    " have left this window, F1 gives the ERROR BEEP.",
    "",
    " **************************************************************************",
};

// The report demonstration: its head, then (lines 5 to 13) the SUMMARY BOX's nine lines, each
// with one blank in front, then the rest.
constexpr std::string_view kReportHead[] = {
    " **************************************************************************** ",
    "                      MIRLANT RESULTS & RECOMMENDATIONS",
    " **************************************************************************** ",
    " SUMMARY OF YOUR CHOICES:",
    "--------------------------------------------------------------------",
};

// Opens with the same dashed rule that ends kReportHead, so the two rules frame the nine summary
// lines. With 5 head lines and 9 summary lines before it, this table starts at index 14 of the
// finished report.
constexpr std::string_view kReportTail[] = {
    "--------------------------------------------------------------------",
    "",
    " This is the REPORT WINDOW. At the end of a Consulting Session MIRLANT shows",
    " its recommendations here. The report usually fills more than one screen:",
    " scroll through it with the keys named on the MESSAGE LINE, which also names",
    " two further keys:",
    "",
    "         a) [ESC] takes the REPORT WINDOW down and returns you to the MENU,",
    "            where you can start another Consulting Session or choose any",
    "            other item.",
    "",
    "         b) [F10] prints a copy of the report on your printer, the summary",
    "            of your choices included.",
    "            Every press of F10 prints another copy, so press it once for",
    "            each copy you want.",
    "            Printing is turned off in this tutorial: here F10 only gives",
    "            the ERROR BEEP.",
    "",
    " The summary of your choices always heads the report. Below it comes a",
    " disclaimer: do not rely on MIRLANT's recommendations alone, but use them as",
    " guides to further study of the statistics they name, or to consultation",
    " with a statistician.",
    " Then follows the main body of the report, in 3 parts:",
    "",
    " GENERAL RECOMMENDATIONS:",
    " This part tells you whether inferential statistics (confidence intervals",
    " and significance tests) are legitimate for the type of sampling you chose",
    " in CHOICE BOX 1, and comments on the descriptive statistics that you",
    " should report for your study.",
    "",
    " RECOMMENDED DESCRIPTIVE STATISTICS:",
    " This part lists the descriptive statistics that are likely to be",
    " appropriate for your data.",
    " For the sample problem of this tutorial it would recommend comparing the",
    " two sub-samples by their mean salaries and the difference between them,",
    " with the standard deviation of each sub-sample (and medians if skewed).",
    "",
    " RECOMMENDED INFERENTIAL STATISTICS:",
    " When inferential statistics are legitimate (random sampling or random",
    " assignment in CHOICE BOX 1), MIRLANT recommends the tests and confidence",
    " intervals that suit your data, with their assumptions and limitations.",
    " For the sample problem it names a t-test for 2 independent samples with",
    " its 4 main assumptions (interval measurement, independent cases, roughly",
    " normal populations and, unless Welch's t-test is used, equal variances),",
    " then the difference in mean salaries with its confidence interval.",
    "",
    " **************************************************************************",
};

// Two columns fewer than the 80-column rectangles of the INFO BOXES. The help and report texts are
// held to the same limit.
constexpr int kInfoWidth = 78;
constexpr int kSummaryWidth = 68;

// Counts bytes, which equals columns as long as each character is a single byte; the texts
// therefore use one-byte escapes for special characters. An empty line fits any width.
constexpr bool fits(std::span<const std::string_view> lines, int width) {
    return std::all_of(lines.begin(), lines.end(),
                       [width](std::string_view s) { return static_cast<int>(s.size()) <= width; });
}

// Checks where each line ends, not just its length. The line in step 12 about the first CHOICE BOX
// has 72 characters and starts in column 3, so it ends at 75 and fits in 78.
constexpr bool infoLinesFit() {
    for (const auto& step : kSteps) {
        for (const InfoLine& l : step) {
            // The marker for centring must not enter the sum, as its value is no position; a
            // centred line needs only its own length to fit.
            if ((l.col == kCentred ? 0 : l.col) + static_cast<int>(l.text.size()) > kInfoWidth) {
                return false;
            }
        }
    }
    return true;
}

// Every non-empty help line starts with a blank, the first with four.
constexpr bool helpLinesIndented() {
    for (std::string_view s : kHelpText) {
        // The test for an empty line comes first because front() on an empty string_view is
        // undefined.
        if (!s.empty() && s.front() != ' ') return false;
    }
    return kHelpText[0].starts_with("    ");
}

static_assert(infoLinesFit());
static_assert(std::size(kHelpText) == 27 && fits(kHelpText, kInfoWidth) && helpLinesIndented());
// The three parts make 5 + 9 + 47 = 61 lines, the length of what reportText() returns. A line
// added to any part fails here until the total is changed as well.
static_assert(std::size(kReportHead) + std::size(kSummaryLines) + std::size(kReportTail) == 61);
static_assert(fits(kReportHead, kInfoWidth) && fits(kReportTail, kInfoWidth));
static_assert(std::size(kReportTail[std::size(kReportTail) - 1]) == 75);
// The starred rules fill the full width of 78, leading and trailing blank included, and the one
// above the heading must equal the one below it.
static_assert(kReportHead[0].size() == 78 && kReportHead[2] == kReportHead[0]);
// Keeps the dashed rules above and below the summary identical, although they are stored in two
// separate tables.
static_assert(kReportHead[4].size() == 68 && kReportTail[0] == kReportHead[4]);
static_assert(std::size(kSummaryLines) == 9 && std::size(kSummaryNote) == 3);
static_assert(fits(kSummaryNote, kSummaryWidth));

}  // namespace

// The returned span points into tables that live as long as the program, so a caller may keep it.
// A step without text and a number out of range look the same to the caller: both give an empty
// span, and a loop over it does nothing.
std::span<const InfoLine> stepText(int step) {
    // Rejecting numbers below 1 before the cast matters: a negative int would turn into a huge
    // index.
    if (step < 1 || step > kStepCount) return {};
    return kSteps[static_cast<std::size_t>(step)];
}

std::span<const std::string_view> summaryLines() {
    return kSummaryLines;
}

std::span<const std::string_view> summaryNote() {
    return kSummaryNote;
}

// Gives the caller its own copies, which it may change without touching the table. The braces
// select the constructor that takes two iterators, since a pointer to string_view cannot become a
// string; that constructor then builds one string from each line.
std::vector<std::string> helpText() {
    return {std::begin(kHelpText), std::end(kHelpText)};
}

// Joins head, summary and tail in that order into a new vector owned by the caller. Taking the
// middle from kSummaryLines keeps the report in step with summaryLines() when an answer is edited.
std::vector<std::string> reportText() {
    std::vector<std::string> text(std::begin(kReportHead), std::end(kReportHead));
    // emplace_back() returns the string it has just added, so the line is appended behind the
    // blank in place: the first one becomes " 1. Sampling Type" and so on, lined up with the
    // report's indented text.
    for (std::string_view line : kSummaryLines) text.emplace_back(" ").append(line);
    text.insert(text.end(), std::begin(kReportTail), std::end(kReportTail));
    return text;
}

}  // namespace ornex

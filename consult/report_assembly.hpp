// Building a report from the choices and the recommendation text: header, summary, disclaimer,
// sampling advice and the sections of one rule family.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "consultation_choices.hpp"
#include "report_text.hpp"
#include "section_store.hpp"

namespace consult {

enum class SectionKind { Descriptive, Inferential };

struct SectionRef {
    SectionKind kind;
    std::string_view keyword;
    bool operator==(const SectionRef&) const = default;
};
using SectionList = std::vector<SectionRef>;

inline constexpr std::string_view kRecommendationFile = "mirlant.txt";
inline constexpr int kRecommendationCapacity = 600;
inline constexpr int kRecommendationWidth = 80;

inline constexpr std::string_view kInferentialHeading =
    "  II. RECOMMENDED INFERENTIAL STATISTICS:\n  ";

// The MESSAGE LINE text while the report is shown (0x18 and 0x19 are the arrows).
inline constexpr std::string_view kReportScrollHint =
    "    Scroll with \x18,\x19,PgUp,PgDn,Home. Press [F10] to Print, [ESC] to exit.";

// The row a report has in place of a section that the text did not give.
inline constexpr std::string_view kMissingSectionRow = "  *** MISSING FROM MIRLANT.TXT: ";
// The MESSAGE LINE text over a report that lacks sections.
inline constexpr std::string_view kMissingSectionsHint =
    "RECOMMENDATIONS MISSING FROM 'MIRLANT.TXT'! [F10] to Print, [ESC] to exit.";

struct ReportAssembly {
    const ConsultationChoices& choices;
    SectionStore& store;
    ReportText& text;
    bool inferentialHeadingShown = false;
    // The keywords whose sections could not be selected, in report order.
    std::vector<std::string> missing = {};
};

// What appending the recommendations from the file came to: the load's result and, after a
// load, the keywords the report lacks.
struct RecommendationOutcome {
    StoreResult load;
    std::vector<std::string> missing;
};

// The three header rows a new report starts with.
void appendReportHeader(ReportText& text);

// The 12 summary rows and one empty row.
void appendSummaryBlock(ReportText& text, const ConsultationChoices& choices);

// Appends the rows of a section and one empty row. Inferential sections are dropped whole for
// non-random sampling; the first one that is appended brings heading II. A section the store
// cannot give (missing, too big, unreadable) leaves a row that names it and is noted as missing.
void appendSection(ReportAssembly& report, SectionKind kind, std::string_view keyword);

// The sections of the one rule family the choices call for.
SectionList recommendedSections(const ConsultationChoices& choices);

// Everything after the summary: disclaimer, sampling advice, heading I and the rule family's
// sections, read from the loaded store.
void appendRecommendations(ReportAssembly& report);

// Loads the recommendation text (through its index) into a store of its own and appends the
// recommendations from it. When the text cannot be loaded nothing is appended.
RecommendationOutcome appendRecommendationsFromFile(ReportText& text,
                                                    const ConsultationChoices& choices,
                                                    const std::filesystem::path& textFile);

}  // namespace consult

// The order of a report's parts and the rule that keeps inferential sections out of
// non-random-sampling reports.
#include "report_assembly.hpp"

#include <string>

#include "choice_catalogue.hpp"
#include "recommendation_rules.hpp"
#include "summary_block.hpp"

namespace consult {

// Builds the report by appending rows to one ReportText: header, summary and recommendations each
// have their own function. appendRecommendationsFromFile loads the section store and bundles it
// with the choices and text in a ReportAssembly. appendRecommendations then writes the fixed
// sections and those chosen by recommendedSections, passing each keyword through appendSection.
// The assembly carries the state shared between those calls: whether the inferential heading is
// out and which keywords were not found.
void appendReportHeader(ReportText& text) {
    const std::string stars = ' ' + std::string(76, '*') + ' ';
    text.append(stars);
    text.append("                      MIRLANT RESULTS & RECOMMENDATIONS");
    text.append(stars);
}

void appendSummaryBlock(ReportText& text, const ConsultationChoices& choices) {
    for (const std::string& row : summaryBlock(choices)) text.append(row);
    text.append("\n");
}

void appendSection(ReportAssembly& report, SectionKind kind, std::string_view keyword) {
    if (kind == SectionKind::Inferential) {
        // Leaving before the lookup means a suppressed section neither prints the heading nor
        // counts as missing.
        if (report.choices.samplingType == SamplingType::kNonRandom) return;
        // Written on first need, so a report without inferential sections has no such heading.
        if (!report.inferentialHeadingShown) {
            report.text.append(kInferentialHeading);
            report.inferentialHeadingShown = true;
        }
    }
    // An absent keyword is recorded and shown in the report instead of ending it.
    if (!selectSection(report.store, keyword)) {
        report.missing.emplace_back(keyword);
        report.text.append(std::string(kMissingSectionRow) + std::string(keyword));
    }
    for (int i = 0; i < sectionRowCount(report.store); ++i) {
        report.text.append(sectionRow(report.store, i));
    }
    report.text.append("\n");
}

SectionList recommendedSections(const ConsultationChoices& choices) {
    SectionList sections;
    switch (choices.analyticalFocus) {
        case AnalyticalFocus::kOneVariable:
            addUnivariateRecommendations(choices, sections);
            break;
        case AnalyticalFocus::kAssociation:
            if (choices.complexity == Complexity::kBivariate) {
                addBivariateRecommendations(choices, sections);
            } else {
                addMultivariateRecommendations(choices, sections);
            }
            break;
        // Every focus other than one variable or association is treated as a comparison.
        default:
            addComparisonRecommendations(choices, sections);
            break;
    }
    return sections;
}

void appendRecommendations(ReportAssembly& report) {
    // The fixed sections are passed as Descriptive, which keeps them in non-random reports and
    // ahead of the inferential heading.
    appendSection(report, SectionKind::Descriptive, "*DISCLAIM");
    report.text.append("  RECOMMENDATIONS:\n  ");
    switch (report.choices.samplingType) {
        case SamplingType::kRandomSampling:
        case SamplingType::kRandomAssignment:
            appendSection(report, SectionKind::Descriptive, "*RAND");
            break;
        case SamplingType::kNonRandom:
            appendSection(report, SectionKind::Descriptive, "*NONRAND");
            break;
        default:
            break;
    }
    // This range test depends on the order of the SamplingType values: one added between the two
    // ends would get *WHAT_DES without a sampling section before it.
    if (report.choices.samplingType >= SamplingType::kRandomSampling &&
        report.choices.samplingType <= SamplingType::kNonRandom) {
        appendSection(report, SectionKind::Descriptive, "*WHAT_DES");
    }
    report.text.append("  I. RECOMMENDED DESCRIPTIVE STATISTICS:\n  ");
    for (const SectionRef& section : recommendedSections(report.choices)) {
        appendSection(report, section.kind, section.keyword);
    }
}

RecommendationOutcome appendRecommendationsFromFile(ReportText& text,
                                                    const ConsultationChoices& choices,
                                                    const std::filesystem::path& textFile) {
    SectionStore store(kRecommendationCapacity, kRecommendationWidth);
    // Loading comes before any append, so a failed load returns its error with the text unchanged.
    if (const StoreResult loaded = loadRecommendationText(store, textFile); !loaded) {
        return {loaded, {}};
    }
    ReportAssembly assembly{choices, store, text};
    appendRecommendations(assembly);
    // Missing keywords do not make the outcome a load error; they are handed back beside a default
    // StoreResult.
    return {{}, std::move(assembly.missing)};
}

}  // namespace consult

// Sections for describing one variable and the association between two.
#include <array>

#include "choice_catalogue.hpp"
#include "recommendation_rules.hpp"

namespace consult {
namespace {

// Cells of the bivariate table: the descriptive section named after the pair, then one or two
// inferential sections. An empty keyword marks an unused slot.
struct BivariateCell {
    std::string_view descriptive;
    // Always two slots, so a cell that names one keyword leaves the second as an empty view, which
    // the reader of the table must skip.
    std::array<std::string_view, 2> inferential;
};

// Rows: dependent level nominal to dichotomous; columns: independent level nominal to interval.
constexpr std::size_t kBivariateRows = DependentLevel::kDichotomous;
// The last level doubles as the number of columns, which is right only while the levels count up
// from 1 without gaps. The same holds for the rows.
constexpr std::size_t kBivariateColumns = IndependentLevel::kInterval;
// A row or cell left out here would still compile and give empty keywords, so a new level needs
// its full row or column written in level order.
constexpr std::array<std::array<BivariateCell, kBivariateColumns>, kBivariateRows> kBivariate{{
    {{{"*D-BIVAR-NOM/NOM", {"*CHI-PHI"}},
      {"*D-BIVAR-NOM/RANK", {"*CHI-PHI"}},
      {"*D-BIVAR-NOM/PART", {"*CHI-PHI"}},
      {"*D-BIVAR-NOM/INT", {"*CHI-PHI", "*TTEST-BIV-R"}}}},
    {{{"*D-BIVAR-RANK/NOM", {"*CHI-PHI"}},
      {"*D-BIVAR-RANK/RANK", {"*TTEST-RHO", "*ZTEST-TAU"}},
      {"*D-BIVAR-RANK/PART", {"*ZTEST-TAU"}},
      {"*D-BIVAR-RANK/INT", {"*TTEST-RHO", "*ZTEST-TAU"}}}},
    {{{"*D-BIVAR-PART/NOM", {"*CHI-PHI"}},
      {"*D-BIVAR-PART/RANK", {"*ZTEST-TAU"}},
      {"*D-BIVAR-PART/PART", {"*ZTEST-TAU"}},
      {"*D-BIVAR-PART/INT", {"*ZTEST-TAU"}}}},
    {{{"*D-BIVAR-INT/NOM", {"*FTEST-ETA"}},
      {"*D-BIVAR-INT/RANK", {"*TTEST-RHO", "*ZTEST-TAU"}},
      {"*D-BIVAR-INT/PART", {"*ZTEST-TAU", "*FTEST-ETA"}},
      {"*D-BIVAR-INT/INT", {"*TTEST-BIV-R"}}}},
    {{{"*D-BIVAR-DICH/NOM", {"*CHI-PHI"}},
      {"*D-BIVAR-DICH/RANK", {"*ZTEST-TAU", "*CHI-PHI"}},
      {"*D-BIVAR-DICH/PART", {"*ZTEST-TAU", "*CHI-PHI"}},
      {"*D-BIVAR-DICH/INT", {"*TTEST-BIV-R", "*CHI-PHI"}}}},
}};

}  // namespace

// Only the independent level is looked at for a single variable, and a level outside the four
// cases adds nothing.
void addUnivariateRecommendations(const ConsultationChoices& choices, SectionList& sections) {
    switch (choices.independentLevel) {
        case IndependentLevel::kNominal:
            sections.push_back({kD, "*D-UNI-NOM"});
            // A small nominal sample gets an extra note between the descriptive and the
            // inferential section: 99 cases add it, 100 do not.
            if (choices.caseCount < 100) sections.push_back({kD, "*D-NOM-SMALL"});
            sections.push_back({kI, "*S-UNI-NOM"});
            break;
        case IndependentLevel::kRanked:
            sections.insert(sections.end(), {{kD, "*D-UNI-RANK"}, {kI, "*S-UNI-RANK"}});
            break;
        case IndependentLevel::kOrderedCategories:
            sections.insert(sections.end(), {{kD, "*D-UNI-PART"}, {kI, "*S-UNI-PART"}});
            break;
        case IndependentLevel::kInterval:
            sections.insert(sections.end(), {{kD, "*D-UNI-INT"}, {kI, "*S-UNI-INT"}});
            break;
        default:
            break;
    }
}

void addBivariateRecommendations(const ConsultationChoices& choices, SectionList& sections) {
    const int dependent = choices.dependentLevel;
    const int independent = choices.independentLevel;
    // This must come before the lookup, because a level below nominal would turn into a huge index
    // once cast to an unsigned type.
    if (dependent < DependentLevel::kNominal || dependent > DependentLevel::kDichotomous ||
        independent < IndependentLevel::kNominal || independent > IndependentLevel::kInterval) {
        return;
    }
    // Interval by nominal, for example, is row 3, column 0: *D-BIVAR-INT/NOM, followed by
    // *FTEST-ETA alone.
    const BivariateCell& cell =
        kBivariate[static_cast<std::size_t>(dependent - DependentLevel::kNominal)]
                  [static_cast<std::size_t>(independent - IndependentLevel::kNominal)];
    sections.push_back({kD, cell.descriptive});
    for (std::string_view keyword : cell.inferential) {
        if (!keyword.empty()) sections.push_back({kI, keyword});
    }
}

}  // namespace consult

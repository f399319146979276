// Sections for describing one variable and the association between two.
#include <array>

#include "recommendation_rules.hpp"

namespace consult {
namespace {

// Cells of the bivariate table: the descriptive section named after the pair, then one or two
// inferential sections. An empty keyword marks an unused slot.
struct BivariateCell {
    std::string_view descriptive;
    std::array<std::string_view, 2> inferential;
};

// Rows: dependent level 1 to 5; columns: independent level 1 to 4.
constexpr std::array<std::array<BivariateCell, 4>, 5> kBivariate{{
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

void addUnivariateRecommendations(const ConsultationChoices& choices, SectionList& sections) {
    switch (choices.independentLevel) {
        case 1:
            sections.push_back({kD, "*D-UNI-NOM"});
            if (choices.caseCount < 100) sections.push_back({kD, "*D-NOM-SMALL"});
            sections.push_back({kI, "*S-UNI-NOM"});
            break;
        case 2:
            sections.insert(sections.end(), {{kD, "*D-UNI-RANK"}, {kI, "*S-UNI-RANK"}});
            break;
        case 3:
            sections.insert(sections.end(), {{kD, "*D-UNI-PART"}, {kI, "*S-UNI-PART"}});
            break;
        case 4:
            sections.insert(sections.end(), {{kD, "*D-UNI-INT"}, {kI, "*S-UNI-INT"}});
            break;
        default:
            break;
    }
}

void addBivariateRecommendations(const ConsultationChoices& choices, SectionList& sections) {
    const int dependent = choices.dependentLevel;
    const int independent = choices.independentLevel;
    if (dependent < 1 || dependent > 5 || independent < 1 || independent > 4) return;
    const BivariateCell& cell = kBivariate[static_cast<std::size_t>(dependent - 1)]
                                          [static_cast<std::size_t>(independent - 1)];
    sections.push_back({kD, cell.descriptive});
    for (std::string_view keyword : cell.inferential) {
        if (!keyword.empty()) sections.push_back({kI, keyword});
    }
}

}  // namespace consult

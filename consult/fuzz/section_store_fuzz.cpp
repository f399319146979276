// Fuzzes loading a text file with its index file, and as the help file, and selecting sections:
// the store must survive any bytes in either file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "consult/help_text.hpp"
#include "consult/index_file.hpp"
#include "consult/line_reader.hpp"
#include "consult/section_store.hpp"
#include "tests/support/files.hpp"
#include "tests/support/scratch_dir.hpp"

namespace {

namespace fs = std::filesystem;
using support::writeFile;

// A directory of this process's own, removed again when the fuzzer exits.
const fs::path& scratchDir() {
    static const support::ScratchDir dir("consult-fuzz");
    return dir.path();
}

// Ends the index's rows (up to its first Ctrl-Z) with the check line of a sound index of the
// text, so that the fuzzer also reaches the loads that trust what the rows say.
std::string sealed(std::string_view index, const fs::path& indexPath, std::uintmax_t textSize) {
    const std::string rows(index.substr(0, index.find(static_cast<char>(consult::kCtrlZ))));
    writeFile(indexPath, rows);
    std::FILE* file = std::fopen(indexPath.c_str(), "rb");
    if (file == nullptr) return rows;
    consult::LineReader reader(file, 80 + consult::kIndexExtraWidth);
    std::size_t count = 0;
    for (std::string line; reader.next(line);) ++count;
    std::fclose(file);
    return rows + consult::indexCheckLine(rows, textSize, count);
}

// Selects every keyword of the store twice over, in both orders, and reads every row.
void exercise(consult::SectionStore& store) {
    std::vector<std::string> keywords{"*", "", "*MISSING"};
    for (const consult::StoreRow& row : store.rows()) {
        if (row.kind != consult::RowKind::Text)
            keywords.emplace_back(consult::rowKeyword(row.text));
    }
    std::size_t total = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < keywords.size(); ++i) {
            const std::string& keyword = keywords[pass == 0 ? i : keywords.size() - 1 - i];
            consult::selectSection(store, keyword);
            for (int r = -1; r <= consult::sectionRowCount(store); ++r) {
                total += consult::sectionRow(store, r).size();
            }
        }
    }
    if (total == SIZE_MAX) __builtin_trap();  // keeps the reads from being optimised away
}

}  // namespace

// The first byte splits the rest into the text file and the index file, picks the capacity
// (its low six bits) and, with its bit 6, gives the index a check line that fits the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = bytes.size() * data[0] / 255;
    const fs::path text = scratchDir() / "fuzz.txt";
    const fs::path index = scratchDir() / "fuzz.inx";
    writeFile(text, bytes.substr(0, split));
    writeFile(index, (data[0] & 0x40) != 0 ? sealed(bytes.substr(split), index, split)
                                           : std::string(bytes.substr(split)));
    // The index is trusted only when it is not older than the text.
    fs::last_write_time(index, fs::last_write_time(text));

    const int capacity = 4 + data[0] % 64;
    consult::SectionStore store(capacity, 80);
    consult::loadRecommendationText(store, text);
    exercise(store);
    // A second load reads the index the first one may have written.
    consult::loadRecommendationText(store, text);
    exercise(store);

    consult::SectionStore help(capacity, 512);
    consult::loadSectionText(help, index);
    exercise(help);

    // The text read as the help file, into a store of the help text's own size.
    consult::SectionStore helpText(consult::kHelpCapacity, consult::kHelpWidth);
    consult::loadSectionText(helpText, text);
    exercise(helpText);
    return 0;
}

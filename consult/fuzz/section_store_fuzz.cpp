// Fuzzes loading a text file with its index file, and as the help file, and selecting sections:
// the store must survive any bytes in either file, and a text must give the same sections read
// in full, through the index that read wrote, and without any index.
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
#include "consult/text_file.hpp"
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

// A mismatch is a finding: the fuzzer stops and keeps the input.
void require(bool holds) {
    if (!holds) __builtin_trap();
}

// The rows of the current section.
std::vector<std::string> section(const consult::SectionStore& store) {
    std::vector<std::string> rows;
    for (int r = 0; r < consult::sectionRowCount(store); ++r) {
        rows.emplace_back(consult::sectionRow(store, r));
    }
    return rows;
}

// The keywords of a store's keyword rows.
std::vector<std::string> keywordsOf(const consult::SectionStore& store) {
    std::vector<std::string> keywords;
    for (const consult::StoreRow& row : store.rows()) {
        if (row.kind != consult::RowKind::Text)
            keywords.emplace_back(consult::rowKeyword(row.text));
    }
    return keywords;
}

// Every keyword gives the same outcome and the same section in both stores.
void requireSameSections(const std::vector<std::string>& keywords, consult::SectionStore& a,
                         consult::SectionStore& b) {
    for (const std::string& keyword : keywords) {
        require(consult::selectSection(a, keyword) == consult::selectSection(b, keyword));
        require(section(a) == section(b));
    }
}

// The text read in full (which writes its index), read again through that index, and read as a
// text without an index: the same rows of the same kinds, and the same sections. The store
// without an index keeps a keyword line whole, so it is compared only where a keyword has no
// second "*".
void roundTrip(std::string_view bytes, int capacity) {
    const fs::path text = scratchDir() / "round-trip.txt";
    const fs::path index = scratchDir() / "round-trip.inx";
    fs::remove(index);
    writeFile(text, bytes);
    consult::SectionStore full(capacity, 80);
    const consult::StoreResult loaded = consult::loadRecommendationText(full, text);
    consult::SectionStore indexed(capacity, 80);
    if (!loaded) {
        require(!fs::exists(index));
        require(consult::loadRecommendationText(indexed, text) == loaded);
        return;
    }
    require(static_cast<bool>(consult::loadRecommendationText(indexed, text)));
    require(indexed.rows().size() == full.rows().size());
    for (std::size_t i = 0; i < full.rows().size(); ++i) {
        const consult::StoreRow& a = full.rows()[i];
        const consult::StoreRow& b = indexed.rows()[i];
        require(a.text == b.text && a.kind == b.kind && a.offset == b.offset &&
                a.lineCount == b.lineCount);
    }
    requireSameSections(keywordsOf(full), full, indexed);

    consult::SectionStore plain(capacity, 80);
    if (!consult::loadSectionText(plain, text)) return;
    for (const consult::StoreRow& row : plain.rows()) {
        if (row.kind != consult::RowKind::Text && row.text.find('*', 1) != std::string::npos) {
            return;
        }
    }
    requireSameSections(keywordsOf(plain), plain, full);
}

// Ends the index's rows (up to its first Ctrl-Z) with the check line of a sound index of the
// text, so that the fuzzer also reaches the loads that trust what the rows say.
std::string sealed(std::string_view index, const fs::path& indexPath,
                   const consult::TextCheck& text) {
    const std::string rows(index.substr(0, index.find(static_cast<char>(consult::kCtrlZ))));
    writeFile(indexPath, rows);
    std::FILE* file = std::fopen(indexPath.c_str(), "rb");
    if (file == nullptr) return rows;
    consult::LineReader reader(file, 80 + consult::kIndexExtraWidth);
    std::size_t count = 0;
    for (std::string line; reader.next(line);) ++count;
    std::fclose(file);
    return rows + consult::indexCheckLine(rows, text, count);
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
            static_cast<void>(consult::selectSection(store, keyword));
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
    const std::string_view textBytes = bytes.substr(0, split);
    writeFile(index, (data[0] & 0x40) != 0
                         ? sealed(bytes.substr(split), index, consult::textCheckOf(textBytes))
                         : std::string(bytes.substr(split)));
    // The index is trusted only when it is not older than the text.
    fs::last_write_time(index, fs::last_write_time(text));

    const int capacity = 4 + data[0] % 64;
    // Failed loads leave an empty store, which is exercised all the same.
    consult::SectionStore store(capacity, 80);
    static_cast<void>(consult::loadRecommendationText(store, text));
    exercise(store);
    // A second load reads the index the first one may have written.
    static_cast<void>(consult::loadRecommendationText(store, text));
    exercise(store);

    consult::SectionStore help(capacity, 512);
    static_cast<void>(consult::loadSectionText(help, index));
    exercise(help);

    // The text read as the help file, into a store of the help text's own size.
    consult::SectionStore helpText(consult::kHelpCapacity, consult::kHelpWidth);
    static_cast<void>(consult::loadSectionText(helpText, text));
    exercise(helpText);

    roundTrip(textBytes, capacity);
    return 0;
}

// Fuzzes loading a text file with its index file and selecting sections: the store must survive
// any bytes in either file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "consult/section_store.hpp"

namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A directory of this process's own, removed again when the fuzzer exits.
struct ScratchDir {
    fs::path path = fs::temp_directory_path() / ("consult-fuzz-" + std::to_string(getpid()));
    ScratchDir() { fs::create_directories(path); }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& scratchDir() {
    static const ScratchDir dir;
    return dir.path;
}

// Selects every keyword of the store twice over, in both orders, and reads every row.
void exercise(consult::SectionStore& store) {
    std::vector<std::string> keywords{"*", "", "*MISSING"};
    for (const consult::StoreRow& row : store.rows()) {
        if (row.kind != consult::RowKind::kText)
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

// The first byte splits the rest into the text file and the index file and picks the capacity.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = bytes.size() * data[0] / 255;
    const fs::path text = scratchDir() / "fuzz.txt";
    const fs::path index = scratchDir() / "fuzz.inx";
    writeFile(text, bytes.substr(0, split));
    writeFile(index, bytes.substr(split));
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
    return 0;
}

// Writes the index of the recommendation text beside it when the site is built: the consulting
// engine's own load, which indexes a text it has read in full, so the site ships the index that
// the consultant would otherwise write at its first report.
#include <cstdio>
#include <filesystem>

#include "consult/report_assembly.hpp"
#include "consult/section_store.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: write_index TEXT\n", stderr);
        return 2;
    }
    consult::SectionStore store(consult::kRecommendationCapacity, consult::kRecommendationWidth);
    const std::filesystem::path text = argv[1];
    const std::filesystem::path index = consult::indexPathFor(text);
    const consult::StoreResult loaded = consult::loadRecommendationText(store, text);
    if (!loaded || !std::filesystem::exists(index)) {
        std::fprintf(stderr, "write_index: %s could not be indexed (error %d)\n", argv[1],
                     static_cast<int>(loaded.error));
        return 1;
    }
    // Written as a file of the site, readable by the web server whatever mode Node gave it.
    namespace fs = std::filesystem;
    fs::permissions(index, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                               fs::perms::others_read);
    return 0;
}

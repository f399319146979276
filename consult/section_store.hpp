// A text file of keyword sections held as rows of fixed capacity and width, with one current
// section. Used for the recommendation text (with its index file) and for the help text.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace consult {

enum class StoreError : int {
    None = 0,
    NoMemory = 1,     // not enough memory for a row or buffer
    CannotOpen = 2,   // the text file, or the index file for writing, cannot be opened
    SectionRead = 3,  // seek or read of an on-demand section failed
    IndexWrite = 4,   // a write to the index file failed
    CannotClose = 5,  // a file cannot be closed
    Full = 9,         // more rows than the store's capacity
    NotFound = 10,    // keyword not in the store, or it names a skipped section
};

// The file an error concerns: the text itself, or the index written beside it.
enum class StoreFile { Text, Index };

// What a load or a selection came to. It converts to true on success; on failure it says why and,
// for a file that cannot be opened or written, which one.
struct [[nodiscard]] StoreResult {
    StoreError error = StoreError::None;
    StoreFile file = StoreFile::Text;

    explicit operator bool() const { return error == StoreError::None; }
    bool operator==(const StoreResult&) const = default;
};

enum class RowKind {
    Text,
    Resident,  // keyword line of a section held in memory
    OnDemand,  // keyword line ending in ",A": body read from the file when selected
    Skipped,   // keyword line ending in ",M": body never loaded
};

// What ties an index to its text: the text's size and a hash of all its bytes, so that any change
// of content, whatever its date, makes the index stale.
struct TextCheck {
    std::uintmax_t size = 0;
    std::uint64_t hash = 0;
};

struct StoreRow {
    std::string text;
    RowKind kind = RowKind::Text;
    // On-demand and skipped sections: where the body starts in the text file and how many lines
    // it has.
    std::uint32_t offset = 0;
    int lineCount = 0;
    bool bodyInMemory = false;
};

class SectionStore {
  public:
    SectionStore(int capacity, int width) : capacity_(capacity), width_(width) {}
    ~SectionStore();
    SectionStore(const SectionStore&) = delete;
    SectionStore& operator=(const SectionStore&) = delete;

    int capacity() const { return capacity_; }
    int width() const { return width_; }
    const std::vector<StoreRow>& rows() const { return rows_; }
    // Keyword of the current section; empty when none is current.
    std::string_view currentKeyword() const { return currentKeyword_; }
    // The greatest length among the current section's rows.
    int sectionMaxLength() const { return currentMaxLength_; }

  private:
    friend StoreResult loadRecommendationText(SectionStore&, const std::filesystem::path&);
    friend StoreResult loadSectionText(SectionStore&, const std::filesystem::path&);
    friend StoreResult selectSection(SectionStore&, std::string_view);
    friend int sectionRowCount(const SectionStore&);
    friend std::string_view sectionRow(const SectionStore&, int);
    friend void freeStore(SectionStore&);

    StoreResult load(const std::filesystem::path& path, bool withIndex);
    // Reads the whole text. The keyword rows of an indexed text end at a second "*", as they
    // do when read from the index; writeIndex writes that index anew.
    StoreResult loadText(bool indexed, bool writeIndex, const std::filesystem::path& indexPath,
                         const TextCheck& check);
    StoreResult finishLoad(bool keepFileOpen);
    StoreResult fail(StoreError error, StoreFile file = StoreFile::Text);
    void clearRows();
    void setCurrent(std::string_view keyword, int first, int count);
    void releaseOnDemandBody();

    int capacity_;
    int width_;
    std::vector<StoreRow> rows_;
    std::FILE* file_ = nullptr;
    bool hasCurrent_ = false;
    std::string currentKeyword_;
    int currentFirst_ = 0;
    int currentCount_ = 0;
    int currentMaxLength_ = 0;
    int onDemandInMemory_ = -1;  // keyword row whose on-demand body is in the rows, or -1
};

// Loads the recommendation text file through its index file (the path with its extension
// replaced by ".inx"): the index is read when it exists, is not older than the text and proves
// to be the complete index of this text; otherwise the text is read in full and the index
// written anew, unless this user cannot create files in the text's folder. Only a regular file
// is read: a pipe, a device or a directory cannot be opened. Empties the store first; on failure
// the store stays empty.
StoreResult loadRecommendationText(SectionStore& store, const std::filesystem::path& path);

// The index file of a recommendation text: its path with the extension replaced by ".inx".
std::filesystem::path indexPathFor(const std::filesystem::path& text);

// Loads a section text file without any index (the help text).
StoreResult loadSectionText(SectionStore& store, const std::filesystem::path& path);

// Makes the keyword's section current. On failure the current section is empty and the rows are
// as they were before the call.
StoreResult selectSection(SectionStore& store, std::string_view keyword);

// Body rows of the current section; all rows after a load, before any section is selected.
int sectionRowCount(const SectionStore& store);
// Body row i of the current section; empty for a row that does not exist. The view is valid
// until the next selection or load.
std::string_view sectionRow(const SectionStore& store, int i);

// Releases every row and closes the text file.
void freeStore(SectionStore& store);

// On-demand and skipped sections keep their bodies in the text file.
inline bool hasBody(RowKind kind) {
    return kind == RowKind::OnDemand || kind == RowKind::Skipped;
}
// The kind of a keyword line, from its last two characters.
RowKind keywordKind(std::string_view line);
// The keyword of a keyword row: its text without a final comma and letter.
std::string_view rowKeyword(std::string_view text);

}  // namespace consult

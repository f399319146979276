// Loading a section text file (directly or through its index) and selecting its sections.
#include "section_store.hpp"

#include <unistd.h>

#include <algorithm>
#include <optional>
#include <system_error>

#include "index_file.hpp"
#include "line_reader.hpp"
#include "text_file.hpp"

namespace consult {
namespace {

// Turns a text file into rows and hands out one section at a time. A line that starts with "*"
// opens a section, and the lines up to the next such line are its body. Bodies of on-demand
// sections stay in the file, which is kept open, and only their offsets and line counts are
// stored. Selecting a section brings in at most one such body and marks the range that the row
// getters read. A failed load empties the store, while a failed selection keeps its rows.
bool isKeywordLine(std::string_view line) {
    return !line.empty() && line.front() == '*';
}

// An index is read only when it is a regular file at least as new as its text; an older one
// would give old text or point on-demand sections at stale offsets.
bool indexIsCurrent(const std::filesystem::path& text, const std::filesystem::path& index) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(index, ec)) return false;
    const auto textTime = std::filesystem::last_write_time(text, ec);
    if (ec) return false;
    const auto indexTime = std::filesystem::last_write_time(index, ec);
    // Equal times count as current; the size and hash of the text are still checked when the index
    // is read.
    return !ec && indexTime >= textTime;
}

// An index is written only where this user may create files: an installed text in a read-only
// folder is read in full every time instead.
bool canWriteBeside(const std::filesystem::path& index) {
    // A bare file name has an empty parent path, which means the working directory.
    const std::filesystem::path folder = index.parent_path();
    return ::access(folder.empty() ? "." : folder.c_str(), W_OK) == 0;
}

}  // namespace

// The last letter counts only after a comma: "*T1,A" is on demand, "*T1,M" is skipped, while
// "*T1", "*T1,B" and "*T1,a" are resident.
RowKind keywordKind(std::string_view line) {
    if (line.size() < 2 || line[line.size() - 2] != ',') return RowKind::Resident;
    if (line.back() == 'A') return RowKind::OnDemand;
    if (line.back() == 'M') return RowKind::Skipped;
    return RowKind::Resident;
}

// The leading "*" stays part of the keyword, so "*T1,A" is found as "*T1". A comma and one
// character are dropped whatever that character is.
std::string_view rowKeyword(std::string_view text) {
    if (text.size() >= 2 && text[text.size() - 2] == ',') text.remove_suffix(2);
    return text;
}

SectionStore::~SectionStore() {
    freeStore(*this);
}

StoreResult SectionStore::fail(StoreError error, StoreFile file) {
    clearRows();
    return {error, file};
}

void SectionStore::clearRows() {
    rows_.clear();
    rows_.shrink_to_fit();
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    onDemandInMemory_ = -1;
    hasCurrent_ = false;
    currentKeyword_.clear();
    currentFirst_ = currentCount_ = currentMaxLength_ = 0;
}

std::filesystem::path indexPathFor(const std::filesystem::path& text) {
    std::filesystem::path index = text;
    index.replace_extension(".inx");
    return index;
}

StoreResult SectionStore::load(const std::filesystem::path& path, bool withIndex) {
    clearRows();
    file_ = openRegularFile(path);
    if (file_ == nullptr) return fail(StoreError::CannotOpen);
    // Without an index no second file is touched, and keyword lines are not cut at a second "*".
    if (!withIndex) return loadText(false, false, {}, {});

    const std::filesystem::path indexPath = indexPathFor(path);
    const bool current = indexIsCurrent(path, indexPath);
    const bool writeIndex = canWriteBeside(indexPath);
    // The text's size and hash are read only where an index is checked against them or written
    // with them.
    TextCheck check;
    if ((current || writeIndex) && !checkText(file_, check)) return fail(StoreError::CannotOpen);
    if (current) {
        switch (readIndexFile(indexPath, capacity_, width_, check, rows_)) {
            case IndexRead::Sound:
                // The text was not scanned for bodies on this path, so the file stays open in any
                // case.
                return finishLoad(true);
            case IndexRead::CannotClose:
                return fail(StoreError::CannotClose, StoreFile::Index);
            case IndexRead::Stale:
                // Read the text instead, which also replaces the index.
                rows_.clear();
                break;
        }
    }
    return loadText(true, writeIndex, indexPath, check);
}

StoreResult SectionStore::loadText(bool indexed, bool writeIndex,
                                   const std::filesystem::path& indexPath, const TextCheck& check) {
    const auto capacity = static_cast<std::size_t>(capacity_);
    LineReader reader(file_, width_);
    std::string line;
    std::optional<std::size_t> open;  // keyword row of the on-demand or skipped section being read
    bool anyBody = false;
    while (reader.next(line)) {
        if (!isKeywordLine(line)) {
            if (open) {
                // Never stored, so never counted against the capacity.
                ++rows_[*open].lineCount;
                continue;
            }
            // Keyword rows count as well: with a capacity of 600, the 601st row to be stored fails
            // the whole load.
            if (rows_.size() >= capacity) return fail(StoreError::Full);
            rows_.push_back({line});
            continue;
        }
        if (rows_.size() >= capacity) return fail(StoreError::Full);
        StoreRow& row = rows_.emplace_back(StoreRow{line, keywordKind(line)});
        open.reset();
        if (hasBody(row.kind)) {
            // The reader has just passed the keyword line, so this is where a later selection
            // starts reading the body.
            row.offset = reader.position();
            // Kept as an index because rows_ may move its elements as it grows.
            open = rows_.size() - 1;
            anyBody = true;
        }
    }
    // The loop ends in the same way at the end of the file and on a read error; only this tells
    // them apart.
    if (reader.failed()) return fail(StoreError::CannotOpen);

    if (writeIndex) {
        // Must come before the keywords are cut below. A failed write fails the load, although the
        // rows are complete.
        if (const StoreError error = writeIndexFile(indexPath, rows_, check);
            error != StoreError::None) {
            return fail(error, StoreFile::Index);
        }
    }
    if (indexed) {
        // The index keeps a keyword line whole; in the store a keyword ends at a second "*".
        for (StoreRow& row : rows_) {
            if (row.kind == RowKind::Text) continue;
            // The search skips the leading "*", so "*ABC* note" becomes "*ABC".
            if (const auto second = row.text.find('*', 1); second != std::string::npos) {
                row.text.resize(second);
            }
        }
    }
    return finishLoad(anyBody);
}

StoreResult SectionStore::finishLoad(bool keepFileOpen) {
    if (!keepFileOpen) {
        const int closed = std::fclose(file_);
        // Cleared before fail() can run, which would otherwise close the file a second time.
        file_ = nullptr;
        if (closed != 0) return fail(StoreError::CannotClose);
    }
    // After a load all rows form the current range. The flag is then taken back, or selecting an
    // empty keyword would pass as already done.
    setCurrent({}, 0, static_cast<int>(rows_.size()));
    hasCurrent_ = false;
    return {};
}

void SectionStore::setCurrent(std::string_view keyword, int first, int count) {
    hasCurrent_ = true;
    currentKeyword_ = keyword;
    currentFirst_ = first;
    currentCount_ = count;
    currentMaxLength_ = 0;
    for (int i = first; i < first + count; ++i) {
        currentMaxLength_ = std::max(
            currentMaxLength_, static_cast<int>(rows_[static_cast<std::size_t>(i)].text.size()));
    }
}

// With the keyword in row 10 and 3 body lines, rows 11 to 13 go and every later row moves up by 3.
// Callers must correct their own indexes before the call, while onDemandInMemory_ still tells
// where the body is.
void SectionStore::releaseOnDemandBody() {
    if (onDemandInMemory_ < 0) return;
    StoreRow& row = rows_[static_cast<std::size_t>(onDemandInMemory_)];
    const auto first = rows_.begin() + onDemandInMemory_ + 1;
    rows_.erase(first, first + row.lineCount);
    row.bodyInMemory = false;
    onDemandInMemory_ = -1;
}

StoreResult loadRecommendationText(SectionStore& store, const std::filesystem::path& path) {
    return store.load(path, true);
}

StoreResult loadSectionText(SectionStore& store, const std::filesystem::path& path) {
    return store.load(path, false);
}

StoreResult selectSection(SectionStore& store, std::string_view keyword) {
    if (store.hasCurrent_ && store.currentKeyword_ == keyword) return {};

    // Nothing changes until the section is known to be available; a failure leaves the rows as
    // they were and the current section empty, so a missing section contributes no rows.
    const auto failSelection = [&store](StoreError error) {
        // setCurrent raises the flag, so it is lowered again here and a repeated request searches
        // anew.
        store.setCurrent({}, 0, 0);
        store.hasCurrent_ = false;
        return StoreResult{error};
    };
    auto& rows = store.rows_;
    const auto match = std::find_if(rows.begin(), rows.end(), [keyword](const StoreRow& row) {
        // The first keyword row that matches wins if a keyword occurs twice; body rows are not
        // considered.
        return row.kind != RowKind::Text && rowKeyword(row.text) == keyword;
    });
    if (match == rows.end() || match->kind == RowKind::Skipped) {
        return failSelection(StoreError::NotFound);
    }
    int index = static_cast<int>(match - rows.begin());

    if (match->kind == RowKind::OnDemand && !match->bodyInMemory) {
        // The body to be released counts as gone already: 590 rows, less 20 released, plus 30 new
        // ones just fit a capacity of 600.
        int rowsAfterRelease = static_cast<int>(rows.size());
        if (store.onDemandInMemory_ >= 0) {
            rowsAfterRelease -= rows[static_cast<std::size_t>(store.onDemandInMemory_)].lineCount;
        }
        if (rowsAfterRelease + match->lineCount > store.capacity_) {
            return failSelection(StoreError::Full);
        }
        // Read into a vector of its own first, so a read error halfway leaves the rows and the
        // body in memory untouched.
        std::vector<StoreRow> body;
        if (store.file_ == nullptr ||
            std::fseek(store.file_, static_cast<long>(match->offset), SEEK_SET) != 0) {
            return failSelection(StoreError::SectionRead);
        }
        LineReader reader(store.file_, store.width_, match->offset);
        std::string line;
        for (int i = 0; i < match->lineCount; ++i) {
            if (!reader.next(line)) return failSelection(StoreError::SectionRead);
            body.push_back({line});
        }
        // If the body in memory belongs to row 10 and has 3 lines, a match in row 20 will be in
        // row 17 once it is released.
        if (store.onDemandInMemory_ >= 0 && store.onDemandInMemory_ < index) {
            index -= rows[static_cast<std::size_t>(store.onDemandInMemory_)].lineCount;
        }
        store.releaseOnDemandBody();
        const auto at = rows.begin() + index;
        // Set before the insertion, which may invalidate the iterator; the iterator itself is
        // taken only after the release for the same reason.
        at->bodyInMemory = true;
        rows.insert(at + 1, std::make_move_iterator(body.begin()),
                    std::make_move_iterator(body.end()));
        store.onDemandInMemory_ = index;
    } else if (store.onDemandInMemory_ != index) {
        // A resident section was chosen, so the on-demand body is dropped, with the same shift of
        // the index. An on-demand section whose body is already in memory needs neither branch.
        if (store.onDemandInMemory_ >= 0 && store.onDemandInMemory_ < index) {
            index -= rows[static_cast<std::size_t>(store.onDemandInMemory_)].lineCount;
        }
        store.releaseOnDemandBody();
    }

    // The body runs to the next keyword row or the end: a keyword in row 17 with the next in row
    // 21 gives rows 18 to 20, a count of 3. A section without body rows is selected with a count
    // of 0.
    int end = index + 1;
    while (end < static_cast<int>(rows.size()) &&
           rows[static_cast<std::size_t>(end)].kind == RowKind::Text) {
        ++end;
    }
    store.setCurrent(keyword, index + 1, end - index - 1);
    return {};
}

int sectionRowCount(const SectionStore& store) {
    return store.currentCount_;
}

// The view points into the store, so copy the text before another selection, load or free, which
// can move or remove the rows. An index out of range gives an empty view, just as an empty row
// does.
std::string_view sectionRow(const SectionStore& store, int i) {
    if (i < 0 || i >= store.currentCount_) return {};
    return store.rows_[static_cast<std::size_t>(store.currentFirst_ + i)].text;
}

// May be called repeatedly, and the destructor calls it too; afterwards the row count is 0 and the
// store can be loaded again.
void freeStore(SectionStore& store) {
    store.clearRows();
}

}  // namespace consult

// The texts of a failed load of the recommendation text.
#include "load_failure_text.hpp"

namespace consult {

LoadFailureText loadFailureText(const StoreResult& result) {
    switch (result.error) {
        case StoreError::NoMemory:
        case StoreError::Full:
            return {"NOT ENOUGH MEMORY TO PROCESS REPORT!", {}};
        case StoreError::CannotOpen:
            // The index is named where it is the file that cannot be made, so that the user
            // looks at the right one (a directory or an unwritable file in its place).
            return {result.file == StoreFile::Index
                        ? "CAN'T PROCESS RECOMMENDATIONS!  CAN'T CREATE 'MIRLANT.INX' FILE"
                        : "CAN'T PROCESS RECOMMENDATIONS!  CAN'T FIND/READ 'MIRLANT.TXT' FILE",
                    "Read Installation Instructions: All MIRLANT files must be in same directory."};
        default:
            return {};
    }
}

}  // namespace consult

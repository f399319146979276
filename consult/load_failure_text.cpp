// The texts of a failed load of the recommendation text.
#include "load_failure_text.hpp"

namespace consult {

LoadFailureText loadFailureText(StoreError error) {
    switch (error) {
        case StoreError::NoMemory:
        case StoreError::Full:
            return {"NOT ENOUGH MEMORY TO PROCESS REPORT!", {}};
        case StoreError::CannotOpen:
            return {"CAN'T PROCESS RECOMMENDATIONS!  CAN'T FIND/READ 'MIRLANT.TXT' FILE",
                    "Read Installation Instructions: All MIRLANT files must be in same directory."};
        default:
            return {};
    }
}

}  // namespace consult

// What the user is told when the recommendation text cannot be loaded, by the store's error.
#pragma once

#include <string_view>

#include "section_store.hpp"

namespace consult {

struct LoadFailureText {
    std::string_view what;    // empty for an error without a text of its own
    std::string_view advice;  // empty when there is nothing to advise
};

LoadFailureText loadFailureText(const StoreResult& result);

}  // namespace consult

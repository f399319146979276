// Messages on vanto's two-row MESSAGE LINE.
#include "session.hpp"

namespace vanto {

void showMessagePair(Session& session, std::string_view first, std::string_view second) {
    session.messageLine.writeCentred(first);
    session.messageLine.writeCentredOnRow(1, second);
}

}  // namespace vanto

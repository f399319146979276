#include "session.hpp"

#include "screen/tone.hpp"

namespace vanto {

void errorBeep(Session& session) {
    screen::errorBeep(session.screen);
}

void showMessagePair(Session& session, std::string_view first, std::string_view second) {
    session.messageLine.writeCentred(first);
    session.messageLine.writeCentredOnRow(1, second);
}

}  // namespace vanto

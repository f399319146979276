// The consultant's shared pieces, made once per run.
#include "consultant_context.hpp"

#include "colours.hpp"

namespace mirlant {

ConsultantContext::ConsultantContext(screen::Screen& s, platform::PrinterPort& p,
                                     const platform::DateTimeSource& c, DataFiles f)
    : screen(s),
      messageLine(s),
      sounds(s),
      help(s, scrollKeys),
      printer(p),
      clock(c),
      files(std::move(f)) {
    messageLine.setColour(kMessageLineColour);
    messageLine.setRestOfRow(true);
}

}  // namespace mirlant

// The benchmarks' xterm: frames into bytes, nothing written anywhere.
#include "writer_backend.hpp"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

// After the project's headers: term.h brings curses.h, whose global "struct screen" would clash
// with the namespace screen, and it names every capability as a macro.
#define screen ncurses_screen
#include <term.h>  // setupterm
#undef screen
#undef bell  // Backend::bell

namespace mirlant::bench {

const screen::TerminalCaps& xtermCaps() {
    static const screen::TerminalCaps caps = [] {
        int status = 0;
        const int devNull = open("/dev/null", O_WRONLY);
        setupterm("xterm-256color", devNull, &status);
        close(devNull);
        if (status != 1) throw std::runtime_error("no terminfo entry for xterm-256color");
        screen::TerminalCaps loaded = screen::loadTerminalCaps();
        loaded.repeatsMultibyte = true;  // as on an xterm outside a multiplexer
        return loaded;
    }();
    return caps;
}

void WriterBackend::present(const screen::CellBuffer& cells, const screen::CursorState& cursor) {
    if (stopped_) return;
    bytes_.clear();
    writer_.update(bytes_, cells, cursor);
    total_ += bytes_.size();
    benchmark::DoNotOptimize(bytes_.data());
}

}  // namespace mirlant::bench

// A printer port that passes everything to another one, with the test stepping in between the
// program's steps as a user or an administrator would: after the first status check and after
// each write.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer_port.hpp"

namespace spooler {

class SteppedPort : public platform::PrinterPort {
  public:
    explicit SteppedPort(platform::PrinterPort& port) : port_(port) {}

    std::function<void()> afterFirstCheck;
    std::function<void(bool written)> afterWrite;
    std::vector<std::string> pieces;  // every write, in order, whether it went through or not

    std::uint8_t status() override {
        const std::uint8_t s = port_.status();
        if (checks_++ == 0 && afterFirstCheck) afterFirstCheck();
        return s;
    }
    bool write(std::string_view text) override {
        pieces.emplace_back(text);
        const bool written = port_.write(text);
        if (afterWrite) afterWrite(written);
        return written;
    }
    void beginJob(std::string_view title) override { port_.beginJob(title); }
    bool endJob() override { return port_.endJob(); }

  private:
    platform::PrinterPort& port_;
    int checks_ = 0;
};

}  // namespace spooler

// The seeded linear congruential source every run of vanto draws from.
#pragma once

#include <cstdint>

namespace vanto {

// The draws are 15-bit integers 0 .. 32767 taken from bits 16 to 30 of a 32-bit state.
class RandomSource {
  public:
    void seed(std::uint16_t s) { state_ = s; }
    int draw() {
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFFu);
    }

  private:
    std::uint32_t state_ = 1;
};

// A draw times the unit scale lies in 0.0 .. 1.0; the factor is multiplied, never divided by.
inline constexpr double kUnitScale = 1.0 / 32767.0;
// A draw times the hundred scale, truncated, lies in 0 .. 99: 32767 * kHundredScale < 100.
inline constexpr double kHundredScale = 0.00305185094;

}  // namespace vanto

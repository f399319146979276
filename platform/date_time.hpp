// The date and time of day, from the system or, in tests, from a fixed value.
#pragma once

#include <ctime>

namespace platform {

struct DateTime {
    int year = 0;    // four digits
    int month = 0;   // 1-12
    int day = 0;     // 1-31
    int hour = 0;    // 0-23
    int minute = 0;  // 0-59
    int second = 0;  // 0-59 (60 in a leap second)
    bool operator==(const DateTime&) const = default;
};

// The local date and time of a moment.
DateTime localDateTime(std::time_t moment);

// Where a program gets "now" from; tests hand in a FixedDateTime.
class DateTimeSource {
  public:
    virtual ~DateTimeSource() = default;
    virtual DateTime now() const = 0;
};

class SystemDateTime final : public DateTimeSource {
  public:
    DateTime now() const override;
};

class FixedDateTime final : public DateTimeSource {
  public:
    explicit FixedDateTime(const DateTime& value) : value_(value) {}
    DateTime now() const override { return value_; }

  private:
    DateTime value_;
};

}  // namespace platform

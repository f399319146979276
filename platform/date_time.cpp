// Local date and time from the C library.
#include "date_time.hpp"

namespace platform {

DateTime localDateTime(std::time_t moment) {
    std::tm parts{};
    localtime_r(&moment, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

DateTime SystemDateTime::now() const {
    return localDateTime(std::time(nullptr));
}

}  // namespace platform

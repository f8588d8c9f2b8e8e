// The one seam for wall-clock time, so that a test can let hours pass in an instant. Safe from any thread.
#pragma once

#include <ctime>
#include <optional>

namespace VQLib {

// Seconds since 1970.
std::time_t Now();
// Makes `Now` answer `time` until it is set again; nullopt returns to the system's clock.
void SetNow(std::optional<std::time_t> time);

std::tm LocalTime(std::time_t time);
// The local date as YYYYMMDD.
int LocalDate(std::time_t time);

}  // namespace VQLib

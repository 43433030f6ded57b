/*
 * Computes the clock seed out of line, which keeps the DateTime include out of the header.
 */
#include "core/util/ListExtensions.h"

#include "engine/time/DateTime.h"

namespace zorvik {

int ListExtensions::ClockSeed() { return engine::DateTime::Now().DayOfYear() + engine::DateTime::Now().Millisecond(); }

}  // namespace zorvik

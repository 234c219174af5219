/*
 * Supplies the current time through one shared pointer; nested overrides each restore the previous
 * one, so they must end in reverse order.
 */
#include "Clock.h"

namespace platform {

namespace {
const QDateTime* fixedClock = nullptr;
}

QDateTime Now() { return fixedClock ? *fixedClock : QDateTime::currentDateTime(); }

ClockOverride::ClockOverride(const QDateTime& fixed) : previous_(fixedClock), fixed_(fixed) { fixedClock = &fixed_; }

ClockOverride::~ClockOverride() { fixedClock = previous_; }

} // namespace platform

// The clock as the classic Date and Now read it: the system's date and time, unless a test has fixed them
// with a ClockOverride for as long as it lives.
#pragma once

#include <QDateTime>

namespace platform {

QDateTime Now();
inline QDate Today() { return Now().date(); }

class ClockOverride {
public:
    explicit ClockOverride(const QDateTime& fixed);
    ~ClockOverride();
    ClockOverride(const ClockOverride&) = delete;
    ClockOverride& operator=(const ClockOverride&) = delete;

private:
    const QDateTime* previous_;
    QDateTime fixed_;
};

} // namespace platform

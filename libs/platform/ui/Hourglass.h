// The mouse pointer while the program is busy: a guard shows its pointer (the hourglass unless told
// otherwise) for as long as it lives. Guards nest: the pointer shown is that of the newest guard still
// alive, and when the last one ends the normal pointer returns, also when guards end out of order
// (a guard held by a window that closes before an inner operation has finished).
//
//     platform::Hourglass busy;                      // the hourglass until the scope ends
//     platform::Hourglass normal(Qt::ArrowCursor);   // the normal pointer inside a busy stretch
#pragma once

#include <Qt>

#include <cstdint>

namespace platform {

class Hourglass {
public:
    explicit Hourglass(Qt::CursorShape shape = Qt::WaitCursor);
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    std::uint64_t id_;
};

} // namespace platform

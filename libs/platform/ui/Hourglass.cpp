/*
 * Keeps the pointer shapes of the live guards in one shared list, which a guard's constructor and
 * destructor edit and then apply to Qt's override cursor.
 */
#include "Hourglass.h"

#include <QCursor>
#include <QGuiApplication>

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The live guards, oldest first; the program holds at most one override of Qt's, showing the newest.
struct PointerStack {
    std::vector<std::pair<std::uint64_t, Qt::CursorShape>> guards;
    std::uint64_t nextId = 0;
    bool overridden = false;

    void apply()
    {
        if (guards.empty()) {
            if (overridden)
                QGuiApplication::restoreOverrideCursor();
            overridden = false;
        } else if (overridden) {
            // Changes the one override in place; a second setOverrideCursor would stack another,
            // and the single restore at the end would leave the first one showing.
            QGuiApplication::changeOverrideCursor(QCursor(guards.back().second));
        } else {
            QGuiApplication::setOverrideCursor(QCursor(guards.back().second));
            overridden = true;
        }
    }
};

PointerStack& pointerStack()
{
    static PointerStack stack;
    return stack;
}

} // namespace

Hourglass::Hourglass(Qt::CursorShape shape) : id_(++pointerStack().nextId)
{
    pointerStack().guards.emplace_back(id_, shape);
    pointerStack().apply();
}

Hourglass::~Hourglass()
{
    auto& guards = pointerStack().guards;
    // Found by id, since the guard that ends need not be the newest and two guards may show the
    // same shape.
    guards.erase(std::remove_if(guards.begin(), guards.end(), [this](const auto& g) { return g.first == id_; }),
                 guards.end());
    pointerStack().apply();
}

} // namespace platform

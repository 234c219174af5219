// Pressing a button by its access key, as the keyboard does. The key presses the button, which shows
// itself down for a moment and clicks when that ends; a fixed pause can end first on a loaded machine, so
// the wait is for the click itself: until no button of the window is still down.
#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace orvex::test {

inline void waitForAccessKeyClick(QWidget* window)
{
    const auto released = [window] {
        const auto buttons = window->findChildren<QAbstractButton*>();
        return std::none_of(buttons.begin(), buttons.end(), [](const QAbstractButton* b) { return b->isDown(); });
    };
    EXPECT_TRUE(QTest::qWaitFor(released, 5000)) << "a button pressed by its access key stayed down";
    QCoreApplication::processEvents();
}

// Alt and `key` on `window`, then the wait for the click it makes (none when the key only moves the focus).
inline void pressAccessKey(QWidget* window, Qt::Key key)
{
    QTest::keyClick(window, key, Qt::AltModifier);
    waitForAccessKeyClick(window);
}

} // namespace orvex::test

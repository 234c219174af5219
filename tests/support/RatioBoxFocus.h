// The two ratio boxes of a direct weighting page left by the keyboard, as a user leaves them: Tab from
// "From" to "To", Shift+Tab back. Leaving a box checks it; a refusal gives that box the focus back, which
// takes it from the box the focus went to. The pages' own tests run these cases on their boxes.
#pragma once

#include "HangGuard.h"

#include <platform/controls/TextBox.h>
#include <platform/core/Conversions.h>
#include <platform/testing/ScriptedUi.h>
#include <platform/ui/MsgBox.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace orvex::test {

// Which box is refused, and whether the other box was typed into (and accepted) first.
enum class RatioBoxCase { LowerRefused, UpperRefused, LowerAcceptedThenUpperRefused, UpperAcceptedThenLowerRefused };
inline constexpr RatioBoxCase AllRatioBoxCases[] = {RatioBoxCase::LowerRefused, RatioBoxCase::UpperRefused,
                                                    RatioBoxCase::LowerAcceptedThenUpperRefused,
                                                    RatioBoxCase::UpperAcceptedThenLowerRefused};

inline const char* nameOf(RatioBoxCase c)
{
    switch (c) {
    case RatioBoxCase::LowerRefused: return "From refused";
    case RatioBoxCase::UpperRefused: return "To refused";
    case RatioBoxCase::LowerAcceptedThenUpperRefused: return "From accepted, then To refused";
    case RatioBoxCase::UpperAcceptedThenLowerRefused: return "To accepted, then From refused";
    }
    return "";
}

// Types over a box's text and leaves it with Tab (Shift+Tab when `back`).
inline void typeAndLeave(platform::TextBox& box, const QString& text, bool back)
{
    box.selectAll();
    QTest::keyClicks(&box, text);
    QTest::keyClick(&box, Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
}

// Runs one case on a shown page whose boxes hold valid bounds; `ratioTextOK` is the page's flag. The
// refused box must end with the focus and its last accepted text, selected, after one beep and one
// message; the other box keeps its text.
inline void checkRefusalByFocus(platform::TextBox& lower, platform::TextBox& upper, platform::ScriptedUi& ui,
                                const std::int16_t& ratioTextOK, RatioBoxCase c)
{
    SCOPED_TRACE(nameOf(c));
    QApplication::setActiveWindow(lower.window());
    ASSERT_TRUE(QTest::qWaitForWindowActive(lower.window()));
    lower.setFocus();
    QTRY_VERIFY(lower.hasFocus());

    const bool lowerRefused = c == RatioBoxCase::LowerRefused || c == RatioBoxCase::UpperAcceptedThenLowerRefused;
    const HangGuard guard("leaving a refused ratio box");
    if (c == RatioBoxCase::LowerAcceptedThenUpperRefused) {
        typeAndLeave(lower, QString::number(platform::Val(lower.text()) / 2), false);
        ASSERT_EQ(ratioTextOK, 1);
        QTRY_VERIFY(upper.hasFocus());
    } else if (c == RatioBoxCase::UpperAcceptedThenLowerRefused) {
        upper.setFocus();
        QTRY_VERIFY(upper.hasFocus());
        typeAndLeave(upper, QString::number(platform::Val(upper.text()) + 1), true);
        ASSERT_EQ(ratioTextOK, 1);
        QTRY_VERIFY(lower.hasFocus());
    } else if (c == RatioBoxCase::UpperRefused) {
        upper.setFocus();
        QTRY_VERIFY(upper.hasFocus());
    }

    platform::TextBox& refused = lowerRefused ? lower : upper;
    platform::TextBox& other = lowerRefused ? upper : lower;
    const QString accepted = refused.text();
    const QString otherText = other.text();
    const std::size_t messagesBefore = ui.messages().size();
    const int beepsBefore = ui.beeps();
    // Above the upper bound, or below the lower one.
    const double wrong = lowerRefused ? platform::Val(upper.text()) + 1 : platform::Val(lower.text()) / 2;
    ui.answerMessage(platform::vbOK);
    typeAndLeave(refused, QString::number(wrong), !lowerRefused);

    ASSERT_EQ(ui.messages().size(), messagesBefore + 1) << "one message";
    EXPECT_TRUE(ui.messages().back().text.startsWith(QStringLiteral("The weight ratio you entered should be greater ")))
        << ui.messages().back().text.toStdString();
    EXPECT_EQ(ui.beeps(), beepsBefore + 1);
    EXPECT_EQ(ratioTextOK, 0);
    QTRY_VERIFY(refused.hasFocus());
    EXPECT_EQ(refused.text(), accepted) << "the last accepted text back";
    QTRY_COMPARE(refused.selectedText(), accepted);
    EXPECT_EQ(other.text(), otherText);
    QApplication::processEvents();
    EXPECT_EQ(ui.messages().size(), messagesBefore + 1) << "nothing more once the focus settled";
}

} // namespace orvex::test

// One decimal point per numeric box: a second point typed is taken back, wherever it was typed.
#include <widgets/CheckPeriod.h>

#include <platform/controls/TextBox.h>

#include <QTest>

#include <gtest/gtest.h>

TEST(CheckPeriod, TakesBackASecondPointJustTyped)
{
    struct Case {
        const char* before; // text with the caret at |
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"12.5|", ".", "12.5"},  // a second point at the end
        {"1|2.5", ".", "12.5"},  // a second point before the first
        {"12|", ".", "12."},     // the first point stays
        {"12.5|", "7", "12.57"}, // digits are untouched
    };
    for (const Case& c : cases) {
        platform::TextBox box;
        const QString before = QString::fromLatin1(c.before);
        const int caret = static_cast<int>(before.indexOf(QLatin1Char('|')));
        box.setText(QString(before).remove(QLatin1Char('|')));
        box.setSelStart(caret);
        QTest::keyClicks(&box, QString::fromLatin1(c.typed));
        common::CheckPeriod(box);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.after)) << c.before << " + " << c.typed;
    }
}

TEST(CheckPeriod, TwoPointsWithTheCaretAtTheStartStay)
{
    platform::TextBox box;
    box.setText(QStringLiteral("1.2.3"));
    box.setSelStart(0);
    common::CheckPeriod(box);
    EXPECT_EQ(box.text(), "1.2.3");
}

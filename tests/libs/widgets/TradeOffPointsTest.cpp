// What the trade-off pages share of their score boxes and points: the key filter, wired to a box as a
// page wires it and fed real key events, and the drag icons read from the program folder.
#include <widgets/ScoreBoxKeys.h>
#include <widgets/TradeOffPoints.h>

#include <platform/controls/ControlEvents.h>
#include <platform/controls/DragDrop.h>
#include <platform/controls/StaticControls.h>
#include <platform/controls/TextBox.h>

#include <QApplication>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FilteredBox {
    platform::TextBox box;
    int enters = 0;
    FilteredBox()
    {
        QObject::connect(&box.events(), &platform::ControlEvents::KeyDown, &box,
                         [](int& keyCode, int shift) { common::FilterScoreKeyDown(keyCode, shift); });
        QObject::connect(&box.events(), &platform::ControlEvents::KeyPress, &box, [this](int& keyAscii) {
            if (common::FilterScoreKeyPress(box, keyAscii)) {
                ++enters;
                keyAscii = 0;
            }
        });
    }
};

} // namespace

TEST(ScoreBoxKeys, OnlyDigitsAndOnePointArrive)
{
    struct Case {
        const char* start;
        const char* typed;
        const char* after;
    };
    const Case cases[] = {
        {"", "a5-6.x7.", "56.7."}, // letters and signs never arrive; the second point waits for a key
        {"", "4.3.3", "4.33"},    // ... and vanishes when the next printable key comes
        {"", "4.3.x", "4.3"},     // even a key that is swallowed itself
        {"", "1e5", "15"},        // no exponent
        {"", "-2", "2"},          // no sign, even where a range lies below 0
        {"", "12 ", "12"},
    };
    for (const Case& c : cases) {
        FilteredBox f;
        f.box.setText(QString::fromLatin1(c.start));
        QTest::keyClicks(&f.box, QString::fromLatin1(c.typed));
        EXPECT_EQ(f.box.text(), QString::fromLatin1(c.after)) << c.typed;
    }
}

TEST(ScoreBoxKeys, NothingIsPastedAndEnterGoesToThePage)
{
    QApplication::clipboard()->setText(QStringLiteral("60"));
    FilteredBox f;
    f.box.setText(QStringLiteral("5"));
    f.box.setSelStart(1);
    QTest::keyClick(&f.box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&f.box, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(f.box.text(), "5");
    QTest::keyClick(&f.box, Qt::Key_Backspace);
    EXPECT_EQ(f.box.text(), "") << "Backspace passes";
    EXPECT_EQ(f.enters, 0);
    QTest::keyClick(&f.box, Qt::Key_Return);
    EXPECT_EQ(f.enters, 1);

    int key = 22;
    EXPECT_FALSE(common::FilterScoreKeyPress(f.box, key));
    EXPECT_EQ(key, 0) << "Ctrl+V as its character";
}

TEST(DragIcons, ReadFromTheProgramFolderOrLeftAsTheyWere)
{
    QTemporaryDir dir;
    QPixmap a(32, 32);
    a.fill(Qt::darkRed);
    ASSERT_TRUE(a.save(dir.filePath(QStringLiteral("adrag.ico")), "ICO"));
    QPixmap b(16, 16);
    b.fill(Qt::darkBlue);
    ASSERT_TRUE(b.save(dir.filePath(QStringLiteral("bdrag.ico")), "ICO"));

    platform::ImageBox pointA;
    platform::ImageBox pointB;
    common::LoadDragIcon(pointA, dir.path(), common::TradeOffPoint::A);
    common::LoadDragIcon(pointB, dir.path(), common::TradeOffPoint::B);
    EXPECT_EQ(platform::dragIcon(pointA).size(), QSize(32, 32));
    EXPECT_EQ(platform::dragIcon(pointB).size(), QSize(16, 16));

    // A folder without the files keeps the icon each point had.
    common::LoadDragIcon(pointA, QStringLiteral("/nonexistent"), common::TradeOffPoint::A);
    EXPECT_EQ(platform::dragIcon(pointA).size(), QSize(32, 32));
    platform::ImageBox bare;
    common::LoadDragIcon(bare, QStringLiteral("/nonexistent"), common::TradeOffPoint::B);
    EXPECT_TRUE(platform::dragIcon(bare).isNull());
}

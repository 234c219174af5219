// The General page over two selected boxes, driven by typing and the Apply button.
#include <labelcontrol/Ovalis.h>
#include <labelcontrol/OvsGeneral.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using kontura::Ovalis;
using kontura::OvsGeneral;

// Runs the property page against live boxes: it shows the caption of the first selected box, holds
// typed text until Apply, then sets it on each selected box in order. Further tests check the
// page's layout in pixels and the deletion of a box that is still selected.
TEST(OvsGeneral, ShowsTheFirstCaptionAndAppliesTheEditToEveryBoxInSelectionOrder)
{
    Ovalis a;
    Ovalis b;
    a.setObjectName("first");
    b.setObjectName("second");
    a.setCaption("A1");
    b.setCaption("B7");
    QStringList notified;
    // Connected after the captions are set, so the list holds only what Apply causes.
    for (Ovalis* box : {&a, &b})
        QObject::connect(box, &Ovalis::PropertyChanged,
                         [&notified, box](const QString& name) { notified.append(box->objectName() + "." + name); });

    OvsGeneral page;
    page.setSelectedControls({&a, &b});
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto* text = page.findChild<QLineEdit*>("txtCaption");
    auto* apply = page.findChild<QPushButton*>("cmdApply");
    ASSERT_NE(text, nullptr);
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(page.windowTitle(), "General");
    EXPECT_EQ(text->text(), "A1");
    EXPECT_FALSE(apply->isEnabled());

    // Without the selection the typed text would not replace "A1".
    text->selectAll();
    QTest::keyClicks(text, "Cost");
    EXPECT_TRUE(apply->isEnabled());
    EXPECT_EQ(a.caption(), "A1"); // nothing is set before Apply

    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_EQ(a.caption(), "Cost");
    EXPECT_EQ(b.caption(), "Cost");
    EXPECT_EQ(notified, QStringList({"first.Caption", "second.Caption"}));
    // Once applied, the button is disabled again until the next edit.
    EXPECT_FALSE(apply->isEnabled());
}

TEST(OvsGeneral, LabelAndTextBoxStandAtTheirDesignedPlaces)
{
    OvsGeneral page;
    // (720, 240) 1215 x 315 and (660, 600) 2415 x 375 twips at 15 twips per pixel.
    EXPECT_EQ(page.findChild<QLabel*>("lblCaption")->geometry(), QRect(48, 16, 81, 21));
    EXPECT_EQ(page.findChild<QLabel*>("lblCaption")->text(), "Caption");
    EXPECT_EQ(page.findChild<QLineEdit*>("txtCaption")->geometry(), QRect(44, 40, 161, 25));
}

TEST(OvsGeneral, ABoxUnloadedWhileThePageIsOpenIsSkipped)
{
    Ovalis a;
    // Allocated on the heap so that it can be deleted while the page still has it selected.
    auto* b = new Ovalis;
    a.setCaption("A1");
    OvsGeneral page;
    page.setSelectedControls({&a, b});
    delete b;
    auto* text = page.findChild<QLineEdit*>("txtCaption");
    text->selectAll();
    QTest::keyClicks(text, "Time");
    // Called directly, so the page need not be shown; the deleted box must be passed over and the
    // remaining one still updated.
    page.ApplyChanges();
    EXPECT_EQ(a.caption(), "Time");
}

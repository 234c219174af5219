// Automatic drag mode: a press starts a drag instead of a click; the controls under the pointer get
// DragOver with enter, over and leave states, the release drops on the control under the pointer.
#include <platform/controls/Buttons.h>
#include <platform/controls/ControlArray.h>
#include <platform/controls/DragDrop.h>
#include <platform/forms/Form.h>
#include <platform/controls/StaticControls.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Drives real forms with simulated mouse events and checks what an automatic drag reports and
// which override cursor it shows. The first test collects the drag signals of the form, a control
// array and a label into one list of these records, so a single comparison covers order, receiver,
// state and position. The other two look only at the application's override cursor while the
// button is held. In each test the window must be exposed before the press, and the release must
// end the drag and remove the cursor.
struct Seen {
    std::string where;
    int state; // -1 for a drop
    double x, y;
    QWidget* source;
    // Doubles are compared exactly; this holds because the positions are whole pixels times 15
    // twips.
    bool operator==(const Seen&) const = default;
};

// GoogleTest calls this to print entries when the comparison fails; the source is left out of the
// text.
void PrintTo(const Seen& s, std::ostream* os) { *os << s.where << " state " << s.state << " at " << s.x << "," << s.y; }

} // namespace

TEST(DragDrop, EnterOverLeaveAndDropOnTheControlUnderThePointer)
{
    Form form;
    form.setClientSize(6000, 3000);
    auto* first = new CommandButton("A", &form);
    moveControl(*first, 150, 150, 1500, 450);
    ControlArray<CommandButton> buttons(first);
    CommandButton* second = buttons.load(1);
    // 3000 twips is 200 pixels, right of the first button's edge at 1650 and of the pointer's
    // path, which reaches 2250 on the form.
    setControlLeft(*second, 3000);
    second->show();
    auto* row = new Label("row", &form);
    moveControl(*row, 150, 1500, 4500, 600);
    setDragMode(*first, 1);
    EXPECT_EQ(dragMode(*first), 1);
    EXPECT_EQ(dragMode(*second), 0) << "drag mode is not copied by Load";

    std::vector<Seen> seen;
    auto record = [&](const char* where) {
        // The name is captured by value because the returned handler outlives the call that made
        // it; the list is shared by reference.
        return [&seen, where](QWidget* source, double x, double y, int state) { seen.push_back({where, state, x, y, source}); };
    };
    QObject::connect(&row->events(), &ControlEvents::DragOver, record("row"));
    QObject::connect(&form.events(), &ControlEvents::DragOver, record("form"));
    buttons.onEvent(&ControlEvents::DragOver, [&](int index, QWidget* source, double x, double y, int state) {
        seen.push_back({"button" + std::to_string(index), state, x, y, source});
    });
    QObject::connect(&row->events(), &ControlEvents::DragDrop,
                     [&](QWidget* source, double x, double y) { seen.push_back({"row", -1, x, y, source}); });
    QSignalSpy clicks(first, &CommandButton::Click);
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // Positions are sent to the dragged button, which holds the mouse; they are given in its pixels.
    const auto inFirst = [&](QWidget* w, int x, int y) { return first->mapFromGlobal(w->mapToGlobal(QPoint(x, y))); };
    QTest::mousePress(first, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(first, inFirst(first, 20, 10));
    // The button sits at pixel 10,10 of the form, so form pixel 150,60 is 140,50 in the button:
    // the leave reads 2100,750 and the form's enter 2250,900.
    QTest::mouseMove(first, inFirst(&form, 150, 60));   // the free surface
    // The row starts at form pixel 10,100, so this is form pixel 30,110: the form's leave reads
    // 450,1650 and the row's enter 300,150.
    QTest::mouseMove(first, inFirst(row, 20, 10));      // the row, 20 and 10 pixels in
    QTest::mouseRelease(first, Qt::LeftButton, {}, inFirst(row, 40, 12));

    // States are 0 for enter, 2 for over and 1 for leave. A crossing reports the leave before the
    // next enter, and the release adds a drop with no leave before it.
    const std::vector<Seen> expected = {
        {"button0", 0, 150, 150, first}, {"button0", 2, 300, 150, first},
        // Leaving is reported where the pointer now is, in the left control's twips.
        {"button0", 1, 2100, 750, first}, {"form", 0, 2250, 900, first},
        {"form", 1, 450, 1650, first}, {"row", 0, 300, 150, first},
        {"row", -1, 600, 180, first},
    };
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(clicks.count(), 0) << "a drag is not a click";
    EXPECT_EQ(first->property("Index").toInt(), 0);
    EXPECT_EQ(second->property("Index").toInt(), 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the drag pointer is gone";

    setDragMode(*first, 0);
    QTest::mouseClick(first, Qt::LeftButton);
    // The spy is never cleared, so 1 counts this click alone.
    EXPECT_EQ(clicks.count(), 1) << "manual mode clicks again";
}

TEST(DragDrop, ThePointerFollowsTheDraggedControlsMousePointer)
{
    Form form;
    form.setClientSize(3000, 3000);
    auto* button = new CommandButton("A", &form);
    moveControl(*button, 150, 150, 1500, 450);
    setDragMode(*button, 1);
    // The handler changes the pointer of the dragged button, not of the form: 0 on entering the
    // form, 12 on leaving it.
    QObject::connect(&form.events(), &ControlEvents::DragOver, [&](QWidget* source, double, double, int state) {
        if (state == 0)
            setMousePointer(*source, 0);
        else if (state == 1)
            setMousePointer(*source, 12);
    });
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mousePress(button, Qt::LeftButton, {}, QPoint(5, 5));
    // The button is 30 pixels high, so y 100 lies below it on the form, which gets the enter.
    QTest::mouseMove(button, QPoint(5, 100));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
    // Back over the button, so the form gets its leave and the handler sets 12.
    QTest::mouseMove(button, QPoint(6, 6));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(6, 6));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(DragDrop, TheDragIconIsThePointerWhileTheControlIsDragged)
{
    Form form;
    form.setClientSize(6000, 3000);
    auto* source = new CommandButton("A", &form);
    moveControl(*source, 150, 150, 1500, 450);
    setDragMode(*source, 1);
    QPixmap icon(32, 32);
    icon.fill(Qt::red);
    setDragIcon(*source, icon);
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mousePress(source, Qt::LeftButton, {}, QPoint(10, 10));
    // Still inside the button, which is 100 by 30 pixels: the icon shows even over the source
    // itself.
    QTest::mouseMove(source, QPoint(60, 20));
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->pixmap().size(), QSize(32, 32)) << "the icon is the pointer";
    // Cleared in the middle of the drag; the next check has no mouse move before it, so the cursor
    // must change at once.
    setDragIcon(*source, QPixmap());
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor) << "an empty icon gives the drag pointer back";
    setMousePointer(*source, 12);
    QTest::mouseMove(source, QPoint(70, 20));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor) << "a refusing place's pointer comes first";
    QTest::mouseRelease(source, Qt::LeftButton, {}, QPoint(70, 20));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(dragIcon(*source).isNull());
}

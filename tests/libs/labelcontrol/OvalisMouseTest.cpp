// The box's mouse, focus and tool-tip behaviour, driven through the window as a user would drive it.
#include <labelcontrol/Ovalis.h>

#include <platform/forms/Form.h>

#include <QApplication>
#include <QFocusEvent>

#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using kontura::Ovalis;

namespace {

// Drives a box on a shown host window with synthetic input and compares the signals it raises, in
// order, with literal sequences. The fixture connects the box's signals to lambdas that append to
// one shared vector, which is cleared once the focus rests in a neighbouring text box, so a first
// press on the box also records a focus gain. Positions go in as window pixels and come out as
// twips from the caption area's corner, at 15 twips a pixel. The tool-tip test sends its event
// straight to the caption widget, and the last test builds its own form and counts focus signals.
struct Raised {
    QString name;
    int button = 0;
    int shift = 0;
    float x = 0;
    float y = 0;
    friend bool operator==(const Raised&, const Raised&) = default;
    // GoogleTest picks this operator up when a comparison fails, so a mismatch prints as
    // MouseDown(1,0,150,75) instead of raw bytes.
    friend std::ostream& operator<<(std::ostream& os, const Raised& r)
    {
        return os << r.name.toStdString() << "(" << r.button << "," << r.shift << "," << r.x << "," << r.y << ")";
    }
};

class OvalisMouse : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 200);
        // The host owns both children through Qt's parent link, so the raw pointers need no
        // delete.
        other = new QLineEdit(&host);
        other->setGeometry(0, 150, 100, 25);
        box = new Ovalis(&host);
        // 1500, 750 twips = 100, 50 pixels; the caption area begins 2 pixels further in.
        box->moveTwips(1500, 750, 1455, 315);
        // Builds one slot per signal name. The name is kept as a pointer, which is fine for the
        // string literals passed here.
        const auto record = [this](const char* name) {
            return [this, name](qint16 b, qint16 s, float x, float y) { raised.push_back({name, b, s, x, y}); };
        };
        QObject::connect(box, &Ovalis::MouseDown, record("MouseDown"));
        QObject::connect(box, &Ovalis::MouseUp, record("MouseUp"));
        // The flag is read at each signal, not at connection time, so a test can switch move
        // recording on after SetUp has run.
        QObject::connect(box, &Ovalis::MouseMove, [this](qint16 b, qint16 s, float x, float y) {
            if (recordMoves)
                raised.push_back({"MouseMove", b, s, x, y});
        });
        QObject::connect(box, &Ovalis::Click, [this] { raised.push_back({"Click"}); });
        QObject::connect(box, &Ovalis::DblClick, [this] { raised.push_back({"DblClick"}); });
        QObject::connect(box, &Ovalis::GotFocus, [this] { raised.push_back({"GotFocus"}); });
        QObject::connect(box, &Ovalis::LostFocus, [this] { raised.push_back({"LostFocus"}); });
        host.show();
        host.activateWindow();
        // Focus events depend on an active window; a fatal failure here makes GoogleTest skip the
        // test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
        other->setFocus();
        // Drops whatever showing the window and moving the focus has raised, so each test starts
        // from an empty record.
        raised.clear();
    }

    // Null until the host has been shown. Events sent to the window rather than to the box go
    // through Qt's own hit testing and click-to-focus handling.
    QWindow* window() { return host.windowHandle(); }

    // Declared before the host: closing the host still reports the focus leaving the box.
    bool recordMoves = false;
    std::vector<Raised> raised;
    QWidget host;
    QLineEdit* other = nullptr;
    Ovalis* box = nullptr;
};

// The caption area's top-left corner in window pixels.
constexpr QPoint LabelCorner(102, 52);

} // namespace

TEST_F(OvalisMouse, LeftClickOnTheCaptionRaisesDownUpClickInTwipsRelativeToTheCaption)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, LabelCorner + QPoint(10, 5));
    // The focus moves before the press is delivered, hence GotFocus first. The offset (10, 5)
    // becomes 10 x 15 = 150 and 5 x 15 = 75 twips.
    const std::vector<Raised> expected = {
        {"GotFocus"}, {"MouseDown", 1, 0, 150, 75}, {"MouseUp", 1, 0, 150, 75}, {"Click"}};
    EXPECT_EQ(raised, expected);
}

TEST_F(OvalisMouse, ButtonsAndModifiersFollowTheClassicCodes)
{
    // Buttons read 1, 2 and 4 for left, right and middle. Shift adds 1, Control 2 and Alt 4, so
    // Shift with Control gives 3. Only the left button leads to a Click.
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        int code;
        int shift;
        bool click;
    } cases[] = {
        {Qt::RightButton, {}, 2, 0, false},
        {Qt::MiddleButton, {}, 4, 0, false},
        {Qt::LeftButton, Qt::ControlModifier, 1, 2, true},
        {Qt::LeftButton, Qt::ShiftModifier, 1, 1, true},
        {Qt::LeftButton, Qt::AltModifier, 1, 4, true},
        {Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, 1, 3, true},
    };
    for (const auto& c : cases) {
        raised.clear();
        QTest::mouseClick(window(), c.button, c.modifiers, LabelCorner + QPoint(0, 1));
        std::vector<Raised> expected = {{"MouseDown", c.code, c.shift, 0, 15}, {"MouseUp", c.code, c.shift, 0, 15}};
        if (c.click)
            expected.push_back({"Click"});
        // A press that moves the focus to the box adds a GotFocus, while later presses find it
        // already there. Removing the entry lets one expected list serve every row.
        raised.erase(std::remove(raised.begin(), raised.end(), Raised{"GotFocus"}), raised.end());
        EXPECT_EQ(raised, expected) << c.code << "/" << c.shift;
    }
}

TEST_F(OvalisMouse, PressOnTheFrameRaisesNothingButTakesTheFocus)
{
    // The frame ring: the border at pixel 0 and the fill at pixel 1 around the caption area.
    for (const QPoint& p : {QPoint(101, 60), QPoint(100, 50), QPoint(196, 70), QPoint(150, 51)}) {
        // Must come before the clear: from the second point on, taking the focus away raises
        // LostFocus, and without this step the next press would raise no GotFocus.
        other->setFocus();
        raised.clear();
        QTest::mouseClick(window(), Qt::LeftButton, {}, p);
        const std::vector<Raised> expected = {{"GotFocus"}};
        EXPECT_EQ(raised, expected) << p.x() << "," << p.y();
        EXPECT_TRUE(box->hasFocus());
    }
}

TEST_F(OvalisMouse, DoubleClickRaisesOneDownAndOneClick)
{
    QTest::mouseDClick(window(), Qt::LeftButton, {}, LabelCorner + QPoint(4, 4));
    // The second press arrives as DblClick instead of a MouseDown, and its release gives a MouseUp
    // without another Click.
    const std::vector<Raised> expected = {{"GotFocus"},          {"MouseDown", 1, 0, 60, 60}, {"MouseUp", 1, 0, 60, 60},
                                          {"Click"},             {"DblClick"},               {"MouseUp", 1, 0, 60, 60}};
    EXPECT_EQ(raised, expected);
}

TEST_F(OvalisMouse, MoveCarriesTheButtonsHeld)
{
    recordMoves = true;
    QTest::mouseMove(window(), LabelCorner + QPoint(20, 3));
    QTest::mousePress(window(), Qt::LeftButton, {}, LabelCorner + QPoint(20, 3));
    QTest::mouseMove(window(), LabelCorner + QPoint(30, 4));
    QTest::mouseRelease(window(), Qt::LeftButton, {}, LabelCorner + QPoint(30, 4));
    // The button code is 0 before the press and 1 while the left button is down. The release 10
    // pixels further right still counts as a Click.
    const std::vector<Raised> expected = {
        {"MouseMove", 0, 0, 300, 45}, {"GotFocus"},        {"MouseDown", 1, 0, 300, 45},
        {"MouseMove", 1, 0, 450, 60}, {"MouseUp", 1, 0, 450, 60}, {"Click"}};
    EXPECT_EQ(raised, expected);
}

TEST_F(OvalisMouse, HostIsToldWhenTheBoxLosesTheFocus)
{
    QTest::mouseClick(window(), Qt::LeftButton, {}, LabelCorner + QPoint(5, 5));
    QTest::mouseClick(window(), Qt::LeftButton, {}, QPoint(10, 160)); // the text box
    // Calling front() or back() on an empty vector is undefined, so this stops the test first.
    ASSERT_GE(raised.size(), 2u);
    EXPECT_EQ(raised.front().name, "GotFocus");
    EXPECT_EQ(raised.back().name, "LostFocus");
    EXPECT_TRUE(other->hasFocus());
}

TEST_F(OvalisMouse, ToolTipShowsOverTheCaptionArea)
{
    box->setProperty("ToolTipText", QString("Price per unit"));
    QWidget* label = box->findChild<QWidget*>("lblCaption");
    ASSERT_NE(label, nullptr);
    const QPoint local(10, 5);
    // Sent directly, the event needs no hover delay. It carries both the local point and its
    // screen position.
    QHelpEvent help(QEvent::ToolTip, local, label->mapToGlobal(local));
    QApplication::sendEvent(label, &help);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), "Price per unit");
    // The tip belongs to the whole application, so it is hidden before other tests run.
    QToolTip::hideText();
}

TEST(OvalisFocus, OnlyFocusMovesWithinTheFormRaiseGotAndLostFocus)
{
    platform::Form form;
    auto* first = new Ovalis(&form);
    auto* second = new Ovalis(&form);
    first->setGeometry(0, 0, 60, 30);
    second->setGeometry(0, 40, 60, 30);
    int got = 0, lost = 0;
    QObject::connect(first, &Ovalis::GotFocus, [&] { ++got; });
    QObject::connect(first, &Ovalis::LostFocus, [&] { ++lost; });
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    first->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(got, 1);
    // Its pop-up menu opens and closes: the box keeps its red frame, no event either way.
    QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason), in(QEvent::FocusIn, Qt::PopupFocusReason);
    // Only the handler sees these events; the application's focus widget stays the first box, so
    // the later move to the second one is a real focus loss.
    QApplication::sendEvent(first, &out);
    QApplication::sendEvent(first, &in);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(got, 1);
    second->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(lost, 1);
}

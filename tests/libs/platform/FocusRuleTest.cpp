// The classic focus rule: GotFocus and LostFocus only for the focus moving between controls of one form.
#include <platform/controls/ControlEvents.h>
#include <platform/controls/ControlProperties.h>
#include <platform/controls/Line.h>
#include <platform/controls/TextBox.h>
#include <platform/forms/Form.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct Counted {
    explicit Counted(QWidget* parent) : box(new TextBox(parent))
    {
        QObject::connect(&box->events(), &ControlEvents::GotFocus, [this] { ++got; });
        QObject::connect(&box->events(), &ControlEvents::LostFocus, [this] { ++lost; });
    }
    TextBox* box;
    int got = 0;
    int lost = 0;
};

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST(FocusRule, BetweenControlsOfOneFormBothEventsCome)
{
    Form form;
    auto* layout = new QVBoxLayout(&form);
    Counted a(&form), b(&form);
    layout->addWidget(a.box);
    layout->addWidget(b.box);
    activate(form);
    a.box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a.got, 1); // the first focus in the window
    b.box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a.lost, 1);
    EXPECT_EQ(b.got, 1);
}

TEST(FocusRule, APopupMenuAMessageBoxOrAnotherWindowRaiseNothingGoingOrComingBack)
{
    Form form;
    auto* layout = new QVBoxLayout(&form);
    Counted a(&form);
    layout->addWidget(a.box);
    activate(form);
    a.box->setFocus(Qt::TabFocusReason);
    a.got = 0;

    // A pop-up menu opens over the control and closes again.
    QMenu menu(&form);
    menu.addAction(QStringLiteral("Item"));
    menu.popup(form.mapToGlobal(QPoint(5, 5)));
    QApplication::processEvents();
    menu.close();
    QApplication::processEvents();
    EXPECT_EQ(a.lost, 0);
    EXPECT_EQ(a.got, 0);

    // Another window (a message box, another form, another program) takes the activation and gives it back.
    Form other;
    auto* otherLayout = new QVBoxLayout(&other);
    Counted c(&other);
    otherLayout->addWidget(c.box);
    activate(other);
    c.box->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(a.lost, 0);
    other.hide();
    activate(form);
    QApplication::processEvents();
    EXPECT_EQ(a.lost, 0);
    EXPECT_EQ(a.got, 0);

    // The same with the events as the window system sends them.
    QFocusEvent out(QEvent::FocusOut, Qt::ActiveWindowFocusReason), in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(a.box, &out);
    QApplication::sendEvent(a.box, &in);
    EXPECT_EQ(a.lost, 0);
    EXPECT_EQ(a.got, 0);
    // Between its own controls the form goes on as before.
    Counted b(&form);
    layout->addWidget(b.box);
    b.box->show();
    b.box->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(a.lost, 1);
    EXPECT_EQ(b.got, 1);
}

TEST(FocusRule, MovingIntoAnotherFormOfTheSameWindowRaisesNothing)
{
    // Two document windows in one main window.
    QWidget main;
    auto* layout = new QVBoxLayout(&main);
    Form* first = new Form(&main);
    Form* second = new Form(&main);
    for (Form* form : {first, second}) {
        form->setWindowFlags(Qt::Widget);
        layout->addWidget(form);
        new QVBoxLayout(form);
    }
    Counted a(first), x(second);
    first->layout()->addWidget(a.box);
    second->layout()->addWidget(x.box);
    activate(main);
    a.box->setFocus(Qt::TabFocusReason);
    x.box->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(a.lost, 0);
    a.box->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(x.lost, 0);
    EXPECT_EQ(a.got, 1); // its first focus only
}

TEST(FocusRule, AControlHiddenBehindAPanelBroughtToTheFrontGivesUpTheFocus)
{
    // Two panels stacked in one place, as the tabs of a tab strip show them; a line drawn over them hides
    // nothing.
    Form form;
    form.resize(300, 200);
    auto* front = new QWidget(&form);
    auto* back = new QWidget(&form);
    for (QWidget* panel : {front, back})
        panel->setGeometry(10, 10, 200, 100);
    Counted hidden(back), shown(front);
    hidden.box->setGeometry(5, 5, 100, 20);
    shown.box->setGeometry(5, 5, 100, 20);
    auto* line = new Line(&form);
    line->setGeometry(0, 0, 300, 200);
    activate(form);
    zOrder(*back, 0);
    hidden.box->setFocus(Qt::TabFocusReason);
    zOrder(*line, 0);
    EXPECT_TRUE(hidden.box->hasFocus()) << "a line is drawn under the controls";

    zOrder(*front, 0);
    EXPECT_TRUE(shown.box->hasFocus()) << "the panel in front takes the focus";
    QTest::keyClicks(QApplication::focusWidget(), "x");
    EXPECT_EQ(shown.box->text(), "x");
    EXPECT_EQ(hidden.box->text(), "");

    // Sending the front panel back hands the focus on again.
    zOrder(*front, 1);
    EXPECT_TRUE(hidden.box->hasFocus());
    shown.box->setEnabled(false);
    zOrder(*front, 0);
    EXPECT_FALSE(hidden.box->hasFocus()) << "nothing in front can take it: it is given up";
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}

} // namespace

// Form life cycle: nested modal shows, hide ending a modal show, unload deferred past the handler and past
// the form's own modal show, QueryUnload cancelling a close, twips geometry, Default and Cancel buttons.
#include <platform/controls/Buttons.h>
#include <platform/forms/Form.h>
#include <platform/controls/TextBox.h>

#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Each hook appends its event name to log, so a test can compare whole sequences. onQueryUnload
// copies cancelQuery into cancel, which lets a test change between two closes whether the form
// refuses.
class RecordingForm : public Form {
public:
    std::vector<std::string> log;
    bool cancelQuery = false;
    // Starts at a mode that no test here expects, so a matching check also proves that
    // onQueryUnload ran.
    UnloadMode lastMode = UnloadMode::FormOwner;

protected:
    void onLoad() override { log.push_back("Load"); }
    void onActivate() override { log.push_back("Activate"); }
    void onDeactivate() override { log.push_back("Deactivate"); }
    void onQueryUnload(bool& cancel, UnloadMode mode) override
    {
        log.push_back("QueryUnload");
        lastMode = mode;
        cancel = cancelQuery;
    }
    // The cancel argument is left untouched, so a refusal in these tests comes from onQueryUnload.
    void onUnload(bool&) override { log.push_back("Unload"); }
    void onResize() override { log.push_back("Resize"); }
    void onPaint() override { log.push_back("Paint"); }
};

// Objects given to deleteLater wait for an event loop to destroy them. The test body runs outside
// such a loop, so this delivers the pending deletions at once, for all receivers.
void flushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

} // namespace

TEST(FormModal, HideEndsTheModalShow)
{
    RecordingForm form;
    // showModal blocks until the form is hidden, so the checks are queued beforehand. The zero
    // timer fires once the modal loop runs, which puts the lambda inside the show.
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.isShownModally());
        EXPECT_EQ(form.windowModality(), Qt::ApplicationModal);
        // Without this the modal loop would go on and showModal would not return.
        form.hide();
    });
    form.showModal();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isShownModally());
    EXPECT_TRUE(form.isLoaded()) << "hiding does not unload";
    ASSERT_FALSE(form.log.empty());
    EXPECT_EQ(form.log.front(), "Load");
}

TEST(FormModal, AFormShownModallyAgainWhileItsEarlierShowWaits)
{
    RecordingForm form;
    std::vector<std::string> steps;
    QTimer::singleShot(0, &form, [&] {
        steps.push_back("outer shown");
        form.hide();
        // Queued before the nested showModal for the same reason as the outer timer: this code is
        // blocked until that show ends.
        QTimer::singleShot(0, &form, [&] {
            steps.push_back("inner shown");
            form.hide();
        });
        form.showModal(); // the earlier show is still on the stack below this handler
        steps.push_back("inner returned");
    });
    form.showModal();
    steps.push_back("outer returned");
    // The outer show lies deeper on the stack, so it can return only after this handler has,
    // although its own hide came first.
    const std::vector<std::string> expected = {"outer shown", "inner shown", "inner returned", "outer returned"};
    EXPECT_EQ(steps, expected);
    // Hiding leaves the form loaded, so the second show must not raise Load again.
    EXPECT_EQ(std::count(form.log.begin(), form.log.end(), "Load"), 1);
}

TEST(FormModal, TwoFormsNestTheirModalShows)
{
    RecordingForm first, second;
    std::vector<std::string> steps;
    QTimer::singleShot(0, &first, [&] {
        QTimer::singleShot(0, &second, [&] {
            // At this moment second's loop runs on top of first's. Ending first's show marks it as
            // finished, but control gets back there only when second.showModal has returned and
            // the handler has ended.
            first.hide(); // ends the outer show, but it returns only after the inner one
            steps.push_back("first hidden");
            second.hide();
        });
        second.showModal();
        steps.push_back("second returned");
    });
    first.showModal();
    steps.push_back("first returned");
    const std::vector<std::string> expected = {"first hidden", "second returned", "first returned"};
    EXPECT_EQ(steps, expected);
}

TEST(FormUnload, UnloadInsideAHandlerOfItsModalShowIsDeferred)
{
    // The form must live on the heap because unloading ends in a deferred delete. The QPointer
    // turns null at that moment, which makes the deletion visible to the test.
    auto* form = new RecordingForm;
    auto* ok = new CommandButton("OK", form);
    QPointer<RecordingForm> watch(form);
    QString captionAfterUnload;
    form->setCaption("Dialog");
    QObject::connect(ok, &CommandButton::Click, form, [&] {
        EXPECT_TRUE(form->unload());
        captionAfterUnload = form->caption(); // the handler may still use its form
    });
    // Setting the value to true raises Click, so the handler above runs inside the modal loop as
    // it would for a user's press.
    QTimer::singleShot(0, ok, [ok] { ok->setValue(true); });
    form->showModal();
    EXPECT_EQ(captionAfterUnload, "Dialog");
    ASSERT_TRUE(watch) << "still alive while the show that returned is on the stack";
    EXPECT_FALSE(watch->isVisible());
    EXPECT_FALSE(watch->isLoaded());
    // Earlier entries such as Activate or Paint depend on the window system, so just the last two
    // are compared. They show that the query comes before the unload and that nothing follows.
    const std::vector<std::string> tail(watch->log.end() - 2, watch->log.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"QueryUnload", "Unload"}));
    // A call to unload() reports FormCode, while close() reports FormControlMenu, as the next test
    // shows.
    EXPECT_EQ(watch->lastMode, UnloadMode::FormCode);
    flushDeferredDeletes();
    EXPECT_FALSE(watch);
}

TEST(FormUnload, QueryUnloadMayCancelTheCloseBox)
{
    auto* form = new RecordingForm;
    QPointer<RecordingForm> watch(form);
    QSignalSpy unloaded(form, &Form::Unloaded);
    form->showModeless();
    form->cancelQuery = true;
    EXPECT_FALSE(form->close());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->lastMode, UnloadMode::FormControlMenu);
    EXPECT_EQ(unloaded.count(), 0);
    // A refused query stops the sequence before the Unload event, and the Unloaded signal stays
    // silent too.
    EXPECT_EQ(std::count(form->log.begin(), form->log.end(), "Unload"), 0);

    form->cancelQuery = false;
    EXPECT_TRUE(form->close());
    // Unloaded is emitted during close, while the form object still exists; the deletion follows
    // with the flush.
    EXPECT_EQ(unloaded.count(), 1);
    flushDeferredDeletes();
    EXPECT_FALSE(watch);
}

TEST(FormGeometry, TwipsInTheApiPixelsAtTheWidget)
{
    RecordingForm form;
    form.setClientSize(4500, 3000);
    // The API counts 15 twips to a pixel: 4500 / 15 = 300 and 3000 / 15 = 200. The QWidget::
    // prefix is needed because Form's own width() answers in twips.
    EXPECT_EQ(form.QWidget::width(), 300);
    EXPECT_EQ(form.QWidget::height(), 200);
    EXPECT_DOUBLE_EQ(form.scaleWidth(), 4500);
    EXPECT_DOUBLE_EQ(form.scaleHeight(), 3000);
    form.moveForm(1500, 750);
    EXPECT_DOUBLE_EQ(form.left(), 1500);
    EXPECT_DOUBLE_EQ(form.top(), 750);
    form.setWidth(6000);
    EXPECT_DOUBLE_EQ(form.width(), 6000);

    form.show();
    form.center();
    const QRect area = form.screen()->availableGeometry();
    const QRect frame = form.frameGeometry();
    // QRect::center rounds to whole pixels, so the two centres may differ by one when one size is
    // odd and the other even.
    EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
}

TEST(FormKeys, EnterPressesTheDefaultButtonAndEscapeTheCancelButton)
{
    RecordingForm form;
    auto* box = new TextBox(&form);
    auto* ok = new CommandButton("OK", &form);
    auto* cancel = new CommandButton("Cancel", &form);
    ok->move(0, 40);
    cancel->move(0, 80);
    ok->setDefaultButton(true);
    cancel->setCancelButton(true);
    QSignalSpy okClicks(ok, &CommandButton::Click);
    QSignalSpy cancelClicks(cancel, &CommandButton::Click);
    form.showModeless();
    // With the focus in the text box, the keys can reach the buttons only through the form's
    // Default and Cancel handling.
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(okClicks.count(), 1);
    QTest::keyClick(box, Qt::Key_Escape);
    EXPECT_EQ(cancelClicks.count(), 1);
    cancel->setFocus();
    QTest::keyClick(cancel, Qt::Key_Return);
    EXPECT_EQ(cancelClicks.count(), 2) << "Enter on a focused command button presses that one";
    EXPECT_EQ(okClicks.count(), 1);
}

TEST(FormEvents, LoadOnceThenActivateAndDeactivateWithTheWindow)
{
    RecordingForm first, second;
    first.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    first.hide();
    first.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&first));
    second.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&second));
    std::vector<std::string> seen;
    // How often Resize and Paint arrive depends on the window system, so they are dropped. What
    // remains is Load and Activate from the first show, Deactivate from hide, Activate without a
    // second Load, and Deactivate when the second form takes over.
    std::copy_if(first.log.begin(), first.log.end(), std::back_inserter(seen),
                 [](const std::string& e) { return e != "Resize" && e != "Paint"; });
    const std::vector<std::string> expected = {"Load", "Activate", "Deactivate", "Activate", "Deactivate"};
    EXPECT_EQ(seen, expected);
}

TEST(FormEvents, ResizeFollowsTheSizeAndRefreshPaintsAtOnce)
{
    RecordingForm form;
    form.setClientSize(3000, 2000);
    EXPECT_TRUE(form.log.empty()) << "no events before Load";
    form.showModeless();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Drops what the first show logged, so that the next comparison sees the effect of the new
    // size alone.
    form.log.clear();
    form.setClientSize(4500, 2000);
    // The width grows from 200 to 300 pixels. Painting is left to the event loop, so no Paint may
    // appear yet.
    EXPECT_EQ(form.log, std::vector<std::string>{"Resize"});
    form.log.clear();
    form.refresh();
    EXPECT_EQ(form.log, std::vector<std::string>{"Paint"}) << "painted before refresh returns";
}

TEST(FormGeometry, WindowStateSetInLoadAppliesWhenShown)
{
    // This onLoad replaces the logging one. State 2 is maximised and 0 is normal.
    class Maximised : public RecordingForm {
    protected:
        void onLoad() override { setFormWindowState(2); }
    } form;
    EXPECT_FALSE(form.isVisible());
    form.showModeless();
    EXPECT_EQ(form.formWindowState(), 2);
    const QSize screen = form.screen()->availableGeometry().size();
    // The state reads 2 at once, but the window system changes the frame in its own time, so the
    // size is polled for up to 2000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.frameGeometry().size() == screen; }, 2000))
        << "the window system maximises it";
    form.setFormWindowState(0);
    EXPECT_EQ(form.formWindowState(), 0);
}

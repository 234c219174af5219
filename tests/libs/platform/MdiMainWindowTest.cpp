// The MDI main window: a document window's menu bar replaces the main one while it is active, the Window
// menu lists the documents, activation reaches the forms, tiling, and closing asks every document.
#include <platform/forms/Form.h>
#include <platform/forms/MdiMainWindow.h>
#include <platform/forms/Menus.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// A form with a File menu that owns Ctrl+S and a Window menu that receives the document list. The
// hooks log activation and keep the unload mode, and keepOpen makes the document refuse to close.
class Document : public Form {
public:
    explicit Document(const QString& caption) : menus(this)
    {
        setCaption(caption);
        menus.addMenu("mnuFile", "&File");
        menus.addItem("mnuFile", "mnuFSave", "&Save", QKeySequence("Ctrl+S"));
        menus.addMenu("mnuWindow", "&Window");
        menus.addItem("mnuWindow", "mnuWCascade", "&Cascade");
        menus.setWindowListMenu("mnuWindow");
    }
    Menus menus;
    std::vector<std::string> log;
    bool keepOpen = false;
    UnloadMode mode = UnloadMode::FormOwner;

    void onActivate() override { log.push_back("Activate"); }
    void onDeactivate() override { log.push_back("Deactivate"); }
    void onQueryUnload(bool& cancel, UnloadMode m) override
    {
        mode = m;
        cancel = keepOpen;
    }
};

// Gives each test a shown, active main window and two documents that are not yet added to it. The
// QPointers turn null when a document is unloaded and deleted during a test.
struct MdiFixture : ::testing::Test {
    MdiMainWindow main;
    QPointer<Document> a = new Document("Alpha.dec");
    QPointer<Document> b = new Document("Beta.dec");

    void SetUp() override
    {
        main.menus().addMenu("mnuFile", "&File");
        main.menus().addItem("mnuFile", "mnuFNew", "&New");
        main.resize(800, 600);
        main.show();
        // Shortcuts and Activate events need an active window, so a failed wait ends the test
        // here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    }
    void TearDown() override
    {
        // A test may never add a document, which then has no owner, so both are deleted here,
        // before main goes. Deleting an already null pointer does nothing.
        delete a.data();
        delete b.data();
    }
};

} // namespace

TEST_F(MdiFixture, ActiveDocumentsMenuBarReplacesTheMainOne)
{
    EXPECT_EQ(main.shownMenuBar(), main.menus().bar());
    main.addChild(a, &a->menus);
    main.addChild(b, &b->menus);
    // The document added last becomes the active one.
    EXPECT_EQ(main.activeChild(), b.data());
    EXPECT_EQ(main.shownMenuBar(), b->menus.bar());
    EXPECT_TRUE(b->menus.bar()->isVisible());

    QSignalSpy saveA(&a->menus, &Menus::Click);
    QSignalSpy saveB(&b->menus, &Menus::Click);
    // Both documents define Ctrl+S and the key goes to the main window, so the shown menu bar
    // decides whose action fires.
    QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveB.count(), 1);
    EXPECT_EQ(saveA.count(), 0) << "the hidden document's shortcut is not live";

    main.activateChild(a);
    EXPECT_EQ(main.shownMenuBar(), a->menus.bar());
    // Document a is activated when added, loses the activation when b is added, and gets it back
    // through activateChild.
    EXPECT_EQ(a->log, (std::vector<std::string>{"Activate", "Deactivate", "Activate"}));
    EXPECT_EQ(b->log, (std::vector<std::string>{"Activate", "Deactivate"}));

    ASSERT_TRUE(a->unload());
    ASSERT_TRUE(b->unload());
    // unload() leaves the deletion to the event loop; this carries it out so that the pointers and
    // the subwindow list can be checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(main.area()->subWindowList().isEmpty());
    EXPECT_EQ(main.shownMenuBar(), main.menus().bar()) << "the main menus come back";
}

TEST_F(MdiFixture, WindowMenuListsTheDocumentsAndActivatesTheChosenOne)
{
    main.addChild(a, &a->menus);
    main.addChild(b, &b->menus);
    QMenu* window = b->menus.windowListMenu();
    // The document list is filled when the menu is about to show, so the signal is raised by hand
    // here.
    emit window->aboutToShow();
    emit window->aboutToShow(); // filled afresh, not twice
    QStringList texts;
    for (QAction* action : window->actions())
        if (!action->isSeparator())
            texts << action->text();
    EXPECT_EQ(texts, (QStringList{"&Cascade", "&1 Alpha.dec", "&2 Beta.dec"}));
    EXPECT_TRUE(window->actions().last()->isChecked()) << "the active document is checked";
    // Index 2 counts the separator that the loop above skipped: Cascade, separator, Alpha.
    window->actions().at(2)->trigger();
    EXPECT_EQ(main.activeChild(), a.data());
}

TEST_F(MdiFixture, TileAndCascade)
{
    main.addChild(a);
    main.addChild(b);
    // The viewport is the workspace in which the subwindows are placed, so the expected rectangles
    // are measured in its coordinates.
    const QRect space = main.area()->viewport()->rect();
    main.arrange(MdiMainWindow::TileVertical);
    // Once added, a form sits inside a subwindow, so its frame is the parent widget; the form's
    // own geometry would leave out the title bar.
    const QRect ga = a->parentWidget()->geometry(), gb = b->parentWidget()->geometry();
    // The halves use integer division: in a workspace 801 pixels wide, the first window would be
    // 400 wide and the second would start at x = 400.
    EXPECT_EQ(ga, QRect(0, 0, space.width() / 2, space.height()));
    EXPECT_EQ(gb.left(), space.width() / 2);
    main.arrange(MdiMainWindow::TileHorizontal);
    EXPECT_EQ(a->parentWidget()->geometry(), QRect(0, 0, space.width(), space.height() / 2));
    EXPECT_EQ(b->parentWidget()->geometry().top(), space.height() / 2);
    main.arrange(MdiMainWindow::Cascade);
    EXPECT_NE(a->parentWidget()->pos(), b->parentWidget()->pos());
}

TEST_F(MdiFixture, CascadeStepsTheWindowsByATitleBarAndKeepsTheirSizes)
{
    main.addChild(a);
    main.addChild(b);
    QMdiSubWindow* back = qobject_cast<QMdiSubWindow*>(a->parentWidget());
    QMdiSubWindow* front = qobject_cast<QMdiSubWindow*>(b->parentWidget());
    ASSERT_TRUE(back && front);
    const QSize space = main.area()->viewport()->size();
    // Taken from the style that draws the frame, since the title bar height differs between
    // styles.
    const int step = front->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, front);
    back->resize(300, 200);
    // At x = step this width would run past the right edge, so the cascade has to cut it to
    // space.width() - step. The height of 180 is expected to stay.
    front->resize(space.width() + 50, 180); // wider than the workspace
    main.arrange(MdiMainWindow::Cascade);
    QApplication::processEvents();
    EXPECT_EQ(back->geometry(), QRect(0, 0, 300, 200));
    EXPECT_EQ(front->geometry(), QRect(step, step, space.width() - step, 180));
    // The last window in stacking order is the topmost one: cascading must keep the active
    // document in front.
    EXPECT_EQ(main.area()->subWindowList(QMdiArea::StackingOrder).last(), front);
    EXPECT_EQ(main.activeChild(), b.data());

    // A maximised window is put back to its own size first.
    front->resize(320, 240);
    // Maximised right after the resize, so 320 x 240 is the normal size that the cascade has to
    // bring back before it places the window.
    front->showMaximized();
    main.arrange(MdiMainWindow::Cascade);
    QApplication::processEvents();
    EXPECT_FALSE(front->isMaximized());
    EXPECT_EQ(front->geometry(), QRect(step, step, 320, 240));
    EXPECT_TRUE(a->isVisible() && b->isVisible());
}

TEST_F(MdiFixture, AChildOpenedMaximisedRestoresToThreeQuartersOfTheWorkspace)
{
    // The state is set while the form is still outside the workspace, so addChild has to carry it
    // over to the subwindow.
    a->setFormWindowState(2);
    main.addChild(a);
    QWidget* frame = a->parentWidget();
    ASSERT_TRUE(frame->isMaximized());
    const QSize space = main.area()->viewport()->size();
    frame->showNormal();
    // The document was never given a size, so the default applies: a workspace of 800 x 600 would
    // give 600 x 450.
    EXPECT_EQ(frame->size(), QSize(space.width() * 3 / 4, space.height() * 3 / 4));
}

TEST_F(MdiFixture, AChildWithItsOwnSizeOpenedMaximisedRestoresToThatSize)
{
    b->resize(300, 200);
    b->setFormWindowState(2);
    main.addChild(b);
    ASSERT_TRUE(b->parentWidget()->isMaximized());
    b->parentWidget()->showNormal();
    // The size kept is that of the document itself; its frame is larger by the title bar and
    // borders.
    EXPECT_EQ(b->size(), QSize(300, 200));
}

// Uses its own main window instead of the fixture, because main and documents must write to one
// shared log for their order to be compared.
TEST(MdiClosing, EveryDocumentIsAskedBeforeAnyUnloads)
{
    struct Main : MdiMainWindow {
        // Has to be set before the first show, since onLoad writes through it.
        std::vector<std::string>* log = nullptr;
        void onLoad() override { log->push_back("main Load"); }
        void onQueryUnload(bool&, UnloadMode) override { log->emplace_back("main QueryUnload"); }
        void onUnload(bool&) override { log->push_back("main Unload"); }
    };
    struct Doc : Document {
        using Document::Document;
        std::vector<std::string>* shared = nullptr;
        void onQueryUnload(bool& cancel, UnloadMode m) override
        {
            // The base call stores the mode and applies keepOpen; without it the document could
            // not refuse.
            Document::onQueryUnload(cancel, m);
            shared->push_back(caption().toStdString() + " QueryUnload");
        }
        void onUnload(bool&) override { shared->push_back(caption().toStdString() + " Unload"); }
    };
    std::vector<std::string> log;
    Main main;
    main.log = &log;
    QPointer<Doc> a = new Doc("a"), b = new Doc("b");
    a->shared = b->shared = &log;
    main.show();
    main.addChild(a);
    main.addChild(b);

    b->keepOpen = true;
    EXPECT_FALSE(main.close());
    // The mode tells a document that the main window is closing, as opposed to the document
    // itself.
    EXPECT_EQ(b->mode, UnloadMode::FormMdiForm);
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(a->isLoaded()) << "a document asked before the one that cancelled stays open";
    // The main window is asked first, then the documents in the order they were added. The refusal
    // by b ends the close before any Unload.
    EXPECT_EQ(log, (std::vector<std::string>{"main Load", "main QueryUnload", "a QueryUnload", "b QueryUnload"}));

    log.clear();
    b->keepOpen = false;
    EXPECT_TRUE(main.close());
    // Closing takes two passes: all the queries first, then the unloads, with the main window
    // last. If a were unloaded right after its own query, a refusal by b would come too late to
    // keep it.
    EXPECT_EQ(log, (std::vector<std::string>{"main QueryUnload", "a QueryUnload", "b QueryUnload", "a Unload",
                                             "b Unload", "main Unload"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
}

TEST_F(MdiFixture, ADialogOverTheMainWindowKeepsTheDocumentCurrent)
{
    // QMdiArea reports no active subwindow while another window has the activation, so
    // activeChild() and the menu bar must not simply follow it.
    main.addChild(a, &a->menus);
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(main.shownMenuBar(), a->menus.bar()) << "the document's menus stay while a dialog is up";
    EXPECT_EQ(main.activeChild(), a.data()) << "the current document, also while the dialog has the activation";
    dialog.hide();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    EXPECT_EQ(main.activeChild(), a.data());
    EXPECT_EQ(main.shownMenuBar(), a->menus.bar());
}

TEST_F(MdiFixture, DocumentGeometryIsInTheWorkspaceAndMaximisingFillsIt)
{
    main.addChild(a);
    // In twips relative to the workspace: 1500 / 15 = 100 pixels down, 6000 / 15 = 400 wide and
    // 3000 / 15 = 200 high, which gives the rectangle checked below.
    a->moveForm(0, 1500, 6000, 3000);
    EXPECT_DOUBLE_EQ(a->left(), 0);
    EXPECT_DOUBLE_EQ(a->top(), 1500);
    EXPECT_DOUBLE_EQ(a->width(), 6000);
    EXPECT_DOUBLE_EQ(a->height(), 3000);
    EXPECT_LT(a->scaleHeight(), 3000) << "the title bar is not client area";
    EXPECT_EQ(a->parentWidget()->geometry(), QRect(0, 100, 400, 200));

    a->setFormWindowState(2);
    EXPECT_EQ(a->formWindowState(), 2);
    EXPECT_EQ(a->parentWidget()->size(), main.area()->viewport()->size());
    a->setFormWindowState(0);
    EXPECT_EQ(a->formWindowState(), 0);
    EXPECT_EQ(a->parentWidget()->geometry(), QRect(0, 100, 400, 200)) << "normal again where it was";
}

TEST_F(MdiFixture, TheSubWindowsSystemMenuLeavesCtrlF4AndCtrlWToTheDocument)
{
    main.addChild(a, &a->menus);
    auto* sub = qobject_cast<QMdiSubWindow*>(a->parentWidget());
    ASSERT_NE(sub, nullptr);
    // Qt gives the Close entry of this menu the standard close shortcut. Left in place, it would
    // compete with a document menu that uses the same keys.
    for (QAction* action : sub->systemMenu()->actions())
        EXPECT_TRUE(action->shortcuts().isEmpty()) << action->text().toStdString();
}

TEST_F(MdiFixture, AWindowStateSetInLoadAppliesToTheSubWindow)
{
    struct Maximised : Document {
        Maximised() : Document("Gamma.dec") {}
        // Runs while addChild is still putting the form into its subwindow, so the state has to
        // reach a frame that is just being set up.
        void onLoad() override { setFormWindowState(2); }
    };
    QPointer<Maximised> c = new Maximised;
    main.addChild(c, &c->menus);
    EXPECT_EQ(c->formWindowState(), 2);
    EXPECT_TRUE(c->parentWidget()->isMaximized());
    // This document does not belong to the fixture, so TearDown would not delete it.
    delete c.data();
}


namespace {

// Counts the Show events a control inside a document window receives.
struct ShowCounter : QWidget {
    using QWidget::QWidget;
    // A count above one would mean that the control was shown, hidden and shown again while its
    // window opened.
    int shows = 0;
    void showEvent(QShowEvent* event) override
    {
        ++shows;
        QWidget::showEvent(event);
    }
};

} // namespace

// A document opened maximised beside an open one: its controls are shown once, the frame fills the
// workspace with the maximised system menu, restores beside the open window at the size the rules give,
// maximises again and cascades with the others.
TEST_F(MdiFixture, AChildOpenedMaximisedShowsItsControlsOnceAndRestoresBesideTheOpenOne)
{
    struct Case {
        const char* name;
        // An empty initialiser gives QSize's default, which is not valid; the isValid() checks
        // below tell the two cases apart by that.
        QSize ownSize; // not resized when empty
    };
    for (const Case& c : {Case{"no size of its own", {}}, Case{"its own size", {300, 200}}}) {
        SCOPED_TRACE(c.name);
        QPointer<Document> first = new Document("First.dec");
        main.addChild(first);
        // Gives the open window a known place in the top left corner, 200 pixels high, so that
        // "beside" can be tested later.
        first->moveForm(0, 0, 5000, 3000);
        QPointer<Document> doc = new Document("Maximised.dec");
        auto* control = new ShowCounter(doc);
        control->setGeometry(10, 10, 50, 20);
        if (c.ownSize.isValid())
            doc->resize(c.ownSize);
        doc->setFormWindowState(2);
        main.addChild(doc, &doc->menus);
        QApplication::processEvents();
        auto* frame = qobject_cast<QMdiSubWindow*>(doc->parentWidget());
        ASSERT_NE(frame, nullptr);
        // Counted after the events have been processed, so a late second show would be noticed
        // too.
        EXPECT_EQ(control->shows, 1);
        EXPECT_TRUE(control->isVisible());
        EXPECT_TRUE(frame->isMaximized());
        EXPECT_EQ(frame->size(), main.area()->viewport()->size());
        EXPECT_EQ(main.activeChild(), doc.data());
        const QList<QAction*> system = frame->systemMenu()->actions();
        // Guards the index 4 used below; a shorter menu would otherwise be read past its end.
        ASSERT_GE(system.size(), 5);
        EXPECT_TRUE(system[0]->isEnabled()) << "Restore";
        EXPECT_FALSE(system[4]->isEnabled()) << "Maximize";

        frame->showNormal();
        QApplication::processEvents();
        const QSize space = main.area()->viewport()->size();
        if (c.ownSize.isValid()) {
            EXPECT_EQ(doc->size(), c.ownSize);
        } else {
            // As the workspace sizes a new window to its contents: the controls with their margin around.
            const QRect controls = control->geometry();
            // right() is the last pixel inside, hence the + 1. The control at 10, 10 with 50 x 20
            // ends at 59 and 29, so the document measures 60 + 10 = 70 by 30 + 10 = 40.
            EXPECT_EQ(doc->size(),
                      QSize(controls.right() + 1 + controls.left(), controls.bottom() + 1 + controls.top()));
        }
        const QRect open = first->parentWidget()->geometry();
        EXPECT_FALSE(frame->geometry().intersects(open)) << "placed beside the open window";
        EXPECT_TRUE(system[4]->isEnabled());
        EXPECT_TRUE(control->isVisible());

        frame->showMaximized();
        EXPECT_EQ(frame->size(), space);
        frame->showNormal();
        main.arrange(MdiMainWindow::Cascade);
        EXPECT_NE(frame->pos(), first->parentWidget()->pos());
        EXPECT_TRUE(frame->isVisible());
        // Both documents go at the end of a round, so the second case starts without the windows
        // of the first.
        delete doc.data();
        delete first.data();
        QApplication::processEvents();
    }
}

// Every document window's frame asks the style for its title bar's buttons; they are made once and shared,
// and look as Fusion makes them.
TEST_F(MdiFixture, DocumentFramesShareTheirTitleBarButtonsAsFusionDrawsThem)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    // Icons from two style objects are different objects even when they look the same, so their
    // pixels are compared.
    const auto image = [](const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); };
    for (const QStyle::StandardPixmap button :
         {QStyle::SP_TitleBarMenuButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarMaxButton,
          QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarNormalButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        const QIcon icon = QApplication::style()->standardIcon(button);
        EXPECT_FALSE(icon.isNull());
        EXPECT_EQ(image(icon), image(fusion->standardIcon(button)));
    }

    main.addChild(a, &a->menus);
    main.addChild(b, &b->menus);
    const QList<QAction*> first = qobject_cast<QMdiSubWindow*>(a->parentWidget())->systemMenu()->actions();
    const QList<QAction*> second = qobject_cast<QMdiSubWindow*>(b->parentWidget())->systemMenu()->actions();
    ASSERT_EQ(first.size(), second.size());
    int withIcon = 0;
    for (qsizetype k = 0; k < first.size(); ++k) {
        // Equal cache keys mean that both frames hold the same icon, not just a similar one. Null
        // icons have equal keys as well, so withIcon makes sure that real icons were compared.
        EXPECT_EQ(first[k]->icon().cacheKey(), second[k]->icon().cacheKey()) << first[k]->text().toStdString();
        withIcon += first[k]->icon().isNull() ? 0 : 1;
    }
    EXPECT_GE(withIcon, 4) << "restore, minimise, maximise and close";
}

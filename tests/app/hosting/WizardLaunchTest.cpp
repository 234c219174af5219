// Launching the wizards through the windows' real controls, against fakes registered in process under the
// real class identifiers, and the handling of their events: what each launch hands over and in which
// order, what the handlers store in which document, stages, saves, status texts and the pointer.
#include <MainWindowHarness.h>

#include <fakes/FakeCurvanaDll.h>
#include <fakes/FakePrilvaneDll.h>
#include <fakes/FakeTlvWeights.h>

#include <state/DocumentState.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <hosting/WizardHost.h>
#include <shell/DocumentWindows.h>

#include <platform/controls/StatusBar.h>
#include <platform/controls/TabStrip.h>
#include <platform/ui/MsgBox.h>

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

using harness::MainWindowHarness;
using platform::Variant;
using platform::VariantArray;

namespace {

// Each element is the start value plus its own index, so neighbours differ: filled(0, 1, 0.25)
// holds 0.25 and 1.25. A check on element 1 therefore fails if the handler stored the wrong
// element or only the first.
VariantArray filled(int lower, int upper, double value)
{
    VariantArray a(lower, upper);
    for (int i = lower; i <= upper; ++i)
        a(i) = Variant(value + i);
    return a;
}

// One running application per test, with a call log that is handed to every fake. The log is
// shared so that a test can still read it after the wizard object is gone, down to the entry its
// destructor leaves.
struct Launch {
    MainWindowHarness app;
    std::shared_ptr<fakes::WizardLog> log = std::make_shared<fakes::WizardLog>();

    // Sending the DeferredDelete events runs the pending deletions at once, without waiting for an
    // event loop. The tests that end by expecting no override cursor depend on this clean start.
    Launch()
    {
        // The closed welcome window still holds its pointer until it is deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A document with the model and counts, at the stage.
    document::frmTemplate& document(int model, int alts, int atts, int stage)
    {
        // The counts go straight into the slot's records, so no dialog is needed to set up a
        // decision. The header is held by reference; a copy would leave the document unchanged.
        document::frmTemplate& window = app.newDocument();
        auto& h = state::docSlot(window.slot()).records.DecisionFileHeader;
        h.SelMCDAMethod = static_cast<common::Integer>(model);
        h.AltNum = static_cast<common::Integer>(alts);
        h.AttNum = static_cast<common::Integer>(atts);
        // Only the last attribute gets "1", the others get "0". Two attributes thus give one of
        // each kind, the DEA special case, while three give two benefit attributes and one cost
        // attribute.
        for (int j = 0; j < atts; ++j)
            state::docSlot(window.slot()).records.DocAttributes.AttProperty[static_cast<std::size_t>(j)] =
                j == atts - 1 ? QStringLiteral("1") : QStringLiteral("0");
        state::SetWorkflowStage(window, static_cast<std::int16_t>(stage));
        return window;
    }
    // Returns the live records, not a copy. Tests use it to prepare data before a launch and to
    // read what the handlers stored; a snapshot for comparison has to be copied into a value
    // explicitly.
    common::DecisionRecords& records(const document::frmTemplate& window)
    {
        return state::docSlot(window.slot()).records;
    }
    // The text is read from the main window's status bar even when the launch came from a document
    // window's menu.
    QString status() const { return app.main->sbStatusBar->panelText(1); }
    QString path(const document::frmTemplate& window) const { return state::DocumentPath(window.slot()); }
    // Builds the log entry expected first from the weight and willingness-to-pay wizards. It
    // contains the slot and the path, so a launch that passed another document's data would not
    // match.
    QString fileData(const document::frmTemplate& window) const
    {
        return QStringLiteral("GetCurFileData(%1, %2, %3)").arg(app.programFolder()).arg(window.slot()).arg(path(window));
    }
    // Saves are matched by the window's address, so those of another open document do not count.
    // Tests that create two documents rely on this to tell which one was written.
    int savesOf(const document::frmTemplate& window) const
    {
        return static_cast<int>(std::count_if(app.saves.calls.begin(), app.saves.calls.end(),
                                               [&](const auto& c) { return c.window == &window; }));
    }
    // Presses the real button widget, so the main window's own click handling runs. The launch
    // then works for the active document, which in these tests is the one created last.
    void clickToolbar(const QString& key)
    {
        QTest::mouseClick(app.main->tbValueFunctions->buttonWidget(key), Qt::LeftButton);
    }
};

} // namespace

// The fake raises its events from inside ShowCurvana, as a modal wizard would. The handlers
// therefore run while the launching call is still on the stack, and the object may be released
// only after that call has returned.
TEST(WizardLaunch, ValueFunctionsFromTheProcessMenuStoreTheResultsAndSave)
{
    Launch t;
    QStringList statusWhileShown;
    // The factory runs once for each object created, and the callback given to the fake runs while
    // the wizard is shown. That is the only moment at which the status text of the loading phase
    // can be recorded.
    platform::ScopedFactoryRegistration fake(CurvanaClassId, [&] {
        return std::make_shared<fakes::FakeCurvanaDll>(t.log, [&](fakes::FakeCurvanaDll& w) {
            statusWhileShown << t.status();
            // The bounds follow the document: two alternatives by three attributes for the values,
            // and three attributes by eleven sample points for the curves.
            VariantArray att(0, 1, 0, 2), sx(0, 2, 0, 10), sy(0, 2, 0, 10);
            // Row and column both show in the number: att(1, 2) is 10 * 1 + 2 = 12, the value
            // looked for in AttVData(1, 2) afterwards.
            for (int i = 0; i <= 1; ++i)
                for (int j = 0; j <= 2; ++j)
                    att(i, j) = Variant(10.0 * i + j);
            // A 16-bit integer is put at the last sample point, so the later comparison covers the
            // far corner of the array as well as the value.
            sx(2, 10) = Variant(std::int16_t{9});
            VariantArray three = filled(0, 2, 1.0);
            Variant techniques(filled(0, 2, 0.0));
            // The results and the unload are two separate events, in this order. The cancelled
            // case differs only in that the first one is never raised.
            w.events.raise([&](CurvanaDllEvents& s) {
                s.ExportResults(att, three, three, three, 100, techniques, three, sx, sy, three, three, three, three,
                                three);
            });
            w.events.raise([](CurvanaDllEvents& s) { s.UnloadCurvana(); });
        });
    });
    // Stage 40 is the lowest at which the launch goes ahead without first building the value
    // table.
    document::frmTemplate& window = t.document(common::ModelMAVT, 2, 3, 40);
    t.records(window).DocValueFunctions.SmpX(1, 4) = Variant(2.5f);
    window.menus.click(QStringLiteral("mnuPCreateAttFun"));

    const QString dir = t.app.programFolder();
    // The log fixes the order of the handover: both transfers come before the show. It also fixes
    // the lifetime, because the destructor entry follows "ShowCurvana returns" and not the unload
    // event.
    EXPECT_EQ(t.log->calls,
              (QStringList{"TransferData(" + dir + ", 0, 2, 3, AltPScore(0..1,0..2), AttVData(0..1,0..2), "
                                                    "AttName(0..2), AttProperty(0..2))",
                           "TransferVFunData(ScoreMaximum(0..2), 0, SmpX(0..2,0..10), SmpY(0..2,0..10))",
                           "ShowCurvana", "UnloadCurvana", "ShowCurvana returns", "~CurvanaDll"}));
    // The two texts belong to different moments: this one stood while the wizard was shown, the
    // next one is in place once the launch has returned.
    EXPECT_EQ(statusWhileShown, QStringList{" Loading Single-attribute value function wizard, please wait ..."});
    EXPECT_EQ(t.status(), "Attribute value function wizard is loading ...");
    const auto& r = t.records(window);
    EXPECT_DOUBLE_EQ(r.DocValues.AttVData(1, 2), 12.0);
    EXPECT_EQ(r.DocValueFunctions.MaxVal, 100);
    EXPECT_EQ(r.DocValueFunctions.SmpX(2, 10), Variant(std::int16_t{9}));
    // Accepting the results moves the document on from stage 40 to 50.
    EXPECT_EQ(r.DocStatus.WorkflowStage, 50);
    EXPECT_EQ(t.savesOf(window), 2); // before the launch and after the wizard
    // The host must drop its reference at the end, since a live one makes the next launch do
    // nothing. The second click below depends on it.
    EXPECT_FALSE(hosting::HostOf(window).mCurvana);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The item works again: a new object.
    window.menus.click(QStringLiteral("mnuPCreateAttFun"));
    EXPECT_EQ(t.log->created, 2);
}

// Cancelling is an unload with no export before it. The save before the launch and the one after
// the wizard both still happen, which gives the two saves counted at the end.
TEST(WizardLaunch, ValueFunctionsCancelledChangeNoRecordAndStillSave)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(CurvanaClassId, [&] {
        return std::make_shared<fakes::FakeCurvanaDll>(
            t.log, [](fakes::FakeCurvanaDll& w) { w.events.raise([](CurvanaDllEvents& s) { s.UnloadCurvana(); }); });
    });
    document::frmTemplate& window = t.document(common::ModelMAVT, 2, 2, 60);
    // This has to be a copy: bound as a reference, it would be compared with itself. The
    // comparison covers the whole record set, so the stage must stay at 60 too.
    const common::DecisionRecords before = t.records(window);
    t.clickToolbar(QStringLiteral("ValueFunctions"));
    EXPECT_EQ(t.log->created, 1);
    EXPECT_EQ(t.records(window), before);
    EXPECT_EQ(t.savesOf(window), 2);
}

// Below stage 40 the launch first has to build the value table. When that is refused, it ends
// before any wizard object is created, and the pointer must be back to normal.
TEST(WizardLaunch, ValueFunctionsBelowStageFortyEndWhenTheValueTableIsNotBuilt)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(CurvanaClassId,
                                             [&] { return std::make_shared<fakes::FakeCurvanaDll>(t.log); });
    document::frmTemplate& window = t.document(common::ModelMAVT, 2, 2, 30);
    // The decision table holds no scores: the value table refuses to be built.
    t.app.ui.answerMessage(platform::vbOK);
    window.menus.click(QStringLiteral("mnuPCreateAttFun"));
    // Stops the test here if there is no message, as the next line reads the first entry.
    ASSERT_EQ(t.app.ui.messages().size(), 1u);
    EXPECT_EQ(t.app.ui.messages()[0].text,
              "You have to enter all data into the decision table before building a value table!");
    EXPECT_EQ(t.log->created, 0);
    EXPECT_EQ(t.status(), " Initialize the single-attribute values.");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Nested launches: the document window's wizard calls back while shown, a repeated launch on the
// same host is ignored, and the toolbar click then creates a second object in the main window's
// host. The second object's callback repeats the check but clicks nothing.
TEST(WizardLaunch, ALiveReferenceMakesNoCallAndWindowsHoldTheirOwnObjects)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(CurvanaClassId, [&] {
        return std::make_shared<fakes::FakeCurvanaDll>(t.log, [&](fakes::FakeCurvanaDll&) {
            // While the document window's wizard runs, a second launch there makes no call, and the main
            // window's makes its own object.
            document::frmTemplate* window = document::ActiveDocumentWindow();
            // The log length is taken just before the repeated launch, so any call at all on the
            // live object would show as a difference.
            const int before = static_cast<int>(t.log->calls.size());
            hosting::HostOf(*window).RunCurvana();
            EXPECT_EQ(t.log->calls.size(), before);
            EXPECT_EQ(t.status(), "Attribute value function wizard is loading ...");
            // Only the first object's callback clicks the toolbar, so the nesting ends at two
            // objects, the number expected below.
            if (t.log->created == 1)
                t.clickToolbar(QStringLiteral("ValueFunctions"));
        });
    });
    document::frmTemplate& window = t.document(common::ModelMAVT, 2, 2, 40);
    window.menus.click(QStringLiteral("mnuPCreateAttFun"));
    EXPECT_EQ(t.log->created, 2);
}

// The show call of this wizard returns at once and its events arrive later, when another document
// may be active. The results must go to the document of the launch, so the handlers cannot rely on
// the active window.
TEST(WizardLaunch, WeightsOfAModelessWizardLandInTheDocumentItWasLaunchedFor)
{
    Launch t;
    // A weak pointer lets the test reach the wizard without keeping it alive. With a strong one
    // the destructor entry would not appear in the log when the host lets go.
    std::weak_ptr<fakes::FakeTlvMAVT> made;
    platform::ScopedFactoryRegistration fake(Tolvane_MAVTClassId, [&] {
        auto w = std::make_shared<fakes::FakeTlvMAVT>(t.log);
        made = w;
        return w;
    });
    document::frmTemplate& a = t.document(common::ModelMAVT, 2, 2, 50);
    a.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    EXPECT_EQ(t.log->calls, (QStringList{t.fileData(a), "ShowTolvane"}));
    EXPECT_EQ(t.status(), "Loading value judgment wizard, please wait ...");

    // The second document becomes the active one before any event is raised. Its records and saves
    // are noted so that a result stored in the wrong place is noticed.
    document::frmTemplate& b = t.document(common::ModelMAVT, 2, 2, 50);
    ASSERT_EQ(document::ActiveDocumentWindow(), &b);
    const common::DecisionRecords bBefore = t.records(b);
    const int bSaves = t.savesOf(b);
    auto wizard = made.lock();
    ASSERT_TRUE(wizard);
    VariantArray w = filled(0, 1, 0.25), wh = filled(0, 1, 0.5), wl = filled(0, 1, 0.0);
    wizard->events.raise([&](Tlv_MAVTEvents& s) { s.ExportDirectAW("MAVT_DIRECT", 1, w, wh, wl); });
    // The unload carries the slot of the launching document and a flag: true here, where the
    // weights are kept, and false in the cancelled case further down.
    wizard->events.raise([&](Tlv_MAVTEvents& s) { s.UnloadTolvane(static_cast<std::int16_t>(a.slot()), true); });
    // Gives up the test's own share of the object. From here on nothing in the test keeps it
    // alive, and the log must show its destructor.
    wizard.reset();

    EXPECT_EQ(t.records(b), bBefore);
    EXPECT_EQ(t.savesOf(b), bSaves);
    const auto& r = t.records(a);
    EXPECT_EQ(r.DocWeights.VJType, "MAVT_DIRECT");
    // Element 1 of filled(0, 1, 0.25) is 0.25 + 1 = 1.25.
    EXPECT_DOUBLE_EQ(r.DocWeights.Weights[1], 1.25);
    EXPECT_EQ(r.DocWeights.BRefAttID, Variant(std::int16_t{1}));
    EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
    // One save belongs to the launch and one to the accepted unload.
    EXPECT_EQ(t.savesOf(a), 2);
    EXPECT_EQ(t.status(), " Ready.");
    // The first two entries were checked right after the launch, so mid(2) leaves only what the
    // unload caused.
    EXPECT_EQ(t.log->calls.mid(2), (QStringList{"UnloadTolvane", "~Tlv_MAVT"}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Each host holds its own wizard for the same document. Closing the document has to end both,
// including the one in the main window, which itself stays open.
TEST(WizardLaunch, ClosingADocumentEndsTheWizardsLaunchedForItWithoutWriting)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(Tolvane_MAVTClassId,
                                             [&] { return std::make_shared<fakes::FakeTlvMAVT>(t.log); });
    document::frmTemplate& a = t.document(common::ModelMAVT, 2, 2, 50);
    a.menus.click(QStringLiteral("mnuPElicitAttWeights")); // the document window's own
    t.clickToolbar(QStringLiteral("ValueJudgments"));     // and the main window's, for the same document
    ASSERT_EQ(t.log->created, 2);
    // The document is marked unmodified before closing, as the test queues no answer to a message.
    state::docSlot(a.slot()).state.IsModified = false;
    shell::CloseActiveDocument();
    QApplication::processEvents();
    EXPECT_EQ(t.log->calls.count("UnloadTolvane"), 2);
    EXPECT_EQ(t.log->calls.count("~Tlv_MAVT"), 2);
    // Only the main window's host can be asked here, because the document window is closed. Its
    // reference has to be empty although the main window lives on.
    EXPECT_FALSE(hosting::HostOf(*t.app.main).mTolvaneMAVT);
}

// With one attribute of each kind there is nothing to weigh, so the launch shows a message, fills
// in fixed weights and creates no object. Both ways of launching are tried, then a document with
// three attributes shows that the wizard does open otherwise.
TEST(WizardLaunch, DeaWithOneBenefitAndOneCostAttributeNeedsNoWizard)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(Tlv_DEAClassId,
                                             [&] { return std::make_shared<fakes::FakeTlvDEA>(t.log); });
    document::frmTemplate& window = t.document(common::ModelDEA, 3, 2, 50);
    const int saves = t.savesOf(window);
    t.app.ui.answerMessage(platform::vbOK);
    // A known text is set first, so that its survival shows the launch wrote no status at all.
    state::SetStatusText(QStringLiteral(" Before."));
    window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    EXPECT_EQ(t.status(), " Before.");
    ASSERT_EQ(t.app.ui.messages().size(), 1u);
    EXPECT_EQ(t.app.ui.messages()[0].text,
              QStringLiteral("Since there are only one benefit-oriented attribute and one cost-oriented attribute, it "
                             "is not necessary to make weight elicitation for DEA!") +
                  QChar(13) +
                  "You may directly go to the next step to evaluate overall priorities of the alternatives.");
    EXPECT_EQ(t.app.ui.messages()[0].title, "Orvex");
    EXPECT_EQ(t.app.ui.messages()[0].icon, platform::vbInformation);
    EXPECT_EQ(t.app.ui.beeps(), 1);
    EXPECT_EQ(t.log->created, 0);
    // Attribute 1 is the cost attribute and becomes the cost reference with a weight of 1.
    // Attribute 0 is the benefit reference, checked in the toolbar half below.
    const auto& w = t.records(window).DocWeights;
    EXPECT_DOUBLE_EQ(w.WeightsH[1], 1);
    EXPECT_EQ(w.CRefAttID, Variant(std::int16_t{1}));
    EXPECT_EQ(w.VJType, "No approach used");
    // The fixed weights do not advance the document; it stays at stage 50.
    EXPECT_EQ(t.records(window).DocStatus.WorkflowStage, 50);
    EXPECT_EQ(t.savesOf(window), saves + 1); // only the menu's own save before the launch

    // The main window's toolbar applies the same rule, without a status text either.
    document::frmTemplate& viaToolbar = t.document(common::ModelDEA, 3, 2, 50);
    t.app.ui.answerMessage(platform::vbOK);
    state::SetStatusText(QStringLiteral(" Before."));
    t.clickToolbar(QStringLiteral("ValueJudgments"));
    // Messages and beeps add up over the whole test, so two means one for each launch.
    EXPECT_EQ(t.app.ui.messages().size(), 2u);
    EXPECT_EQ(t.app.ui.beeps(), 2);
    EXPECT_EQ(t.log->created, 0);
    EXPECT_EQ(t.records(viaToolbar).DocWeights.BRefAttID, Variant(std::int16_t{0}));
    EXPECT_DOUBLE_EQ(t.records(viaToolbar).DocWeights.WeightsL[0], 1);
    EXPECT_EQ(t.status(), " Before.");
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // Two benefit attributes and one cost attribute: the wizard opens, with the trade-off points.
    document::frmTemplate& three = t.document(common::ModelDEA, 3, 3, 50);
    three.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    // No object existed before this launch, so the log holds its calls alone and can be compared
    // as a whole.
    EXPECT_EQ(t.log->calls, (QStringList{t.fileData(three), "TranferABCoordinates(AX(0..2), AOrientation(0..2))",
                                         "ShowTolvane"}));
}

// Both launches are cancelled with a false flag at the unload. The main window's handler saves
// once more and the document window's does not, so the two are not interchangeable.
TEST(WizardLaunch, DeaWeightsCancelledSaveOnceMoreOnlyFromTheToolbar)
{
    Launch t;
    std::weak_ptr<fakes::FakeTlvDEA> made;
    platform::ScopedFactoryRegistration fake(Tlv_DEAClassId, [&] {
        auto w = std::make_shared<fakes::FakeTlvDEA>(t.log);
        made = w;
        return w;
    });
    document::frmTemplate& window = t.document(common::ModelDEA, 3, 3, 50);
    for (const bool toolbar : {true, false}) {
        if (toolbar)
            t.clickToolbar(QStringLiteral("ValueJudgments"));
        else
            window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
        // The count is taken after the launch, which leaves the save made before it out of the
        // difference.
        const int saves = t.savesOf(window);
        auto wizard = made.lock();
        ASSERT_TRUE(wizard);
        wizard->events.raise([&](Tlv_DEAEvents& s) { s.UnloadTolvane(static_cast<std::int16_t>(window.slot()), false); });
        // The test's share must go before the next round, where the factory points the weak
        // pointer at a new object.
        wizard.reset();
        EXPECT_EQ(t.savesOf(window) - saves, toolbar ? 1 : 0) << toolbar;
    }
    EXPECT_EQ(t.records(window).DocStatus.WorkflowStage, 50);
}

// The save comes before the wizard is created, so a failed one has to stop both ways of launching,
// with no object made and no wait pointer left behind.
TEST(WizardLaunch, WeightsDoNotStartAfterAFailedSave)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(Tolvane_MAVTClassId,
                                             [&] { return std::make_shared<fakes::FakeTlvMAVT>(t.log); });
    document::frmTemplate& window = t.document(common::ModelMAVT, 2, 2, 50);
    t.app.saves.succeed = false;
    window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
    t.clickToolbar(QStringLiteral("ValueJudgments"));
    EXPECT_EQ(t.log->created, 0);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// The document window's menu item and the main window's toolbar button launch the same wizard.
TEST(WizardLaunch, AhpWeightsHandOverTheHierarchyAndStoreEveryNode)
{
    for (const bool toolbar : {false, true}) {
        SCOPED_TRACE(toolbar ? "main toolbar" : "document menu");
        // Each round gets a new application and log, so the toolbar round cannot pass on what the
        // menu round stored.
        Launch t;
        std::weak_ptr<fakes::FakeTlvAHP> made;
        platform::ScopedFactoryRegistration fake(Tolvane_AHPClassId, [&] {
            auto w = std::make_shared<fakes::FakeTlvAHP>(t.log);
            made = w;
            return w;
        });
        document::frmTemplate& window = t.document(common::ModelAHP, 2, 2, 50);
        auto& r = t.records(window);
        // Three nodes mean three comparison transfers, for ids 1 to 3. Only node 1 has elements:
        // its CritNum of 2 gives Element(0..2,0..2), while a CritNum of 0 gives just (0..0,0..0).
        r.DocHierarchy.TotalCritNum = 3;
        r.DocHierarchy.CritTag[1] = QStringLiteral("101");
        r.DocPCData[1].CritNum = 2;
        // True is stored as -1 here; the log shows it as 1 for node 1 and as 0 for the other two.
        r.DocPCData[1].Created = -1;
        if (toolbar)
            t.clickToolbar(QStringLiteral("ValueJudgments"));
        else
            window.menus.click(QStringLiteral("mnuPElicitAttWeights"));
        EXPECT_EQ(t.log->calls, (QStringList{t.fileData(window), "TransferCritInfo(3, CritName(0..3), CritTag(1)=101)",
                                             "TranferPairCompData(1, 1, 2, 0, Element(0..2,0..2))",
                                             "TranferPairCompData(2, 0, 0, 0, Element(0..0,0..0))",
                                             "TranferPairCompData(3, 0, 0, 0, Element(0..0,0..0))", "ShowTolvane"}));

        auto wizard = made.lock();
        ASSERT_TRUE(wizard);
        // The weights are 0.5 and 1.5. In the matrix only the last corner is set, so a copy that
        // ends one row or column short is noticed.
        VariantArray w = filled(0, 1, 0.5), m(0, 2, 0, 2);
        m(2, 2) = Variant(3.0);
        wizard->events.raise([&](Tlv_AHPEvents& s) { s.ExportAttWeights("AHP_PAIRWISE_COMPARISONS", w, w, w); });
        // Every node gets the same matrix and the scale type as text. What is stored still
        // differs, since the elements kept depend on the node's own CritNum, while the "2" arrives
        // as the number 2 even for node 3.
        for (std::int16_t id = 1; id <= 3; ++id)
            wizard->events.raise([&](Tlv_AHPEvents& s) { s.ExportPairCompData(id, "2", m, m, m); });
        wizard->events.raise([&](Tlv_AHPEvents& s) { s.UnloadTolvane(static_cast<std::int16_t>(window.slot()), true); });
        wizard.reset();
        // The test has given up its share, so an expired pointer shows that the host let go during
        // the unload event.
        EXPECT_TRUE(made.expired()) << "released at its unload";
        EXPECT_EQ(r.DocWeights.VJType, "AHP_PAIRWISE_COMPARISONS");
        EXPECT_DOUBLE_EQ(r.DocWeights.WeightsH[1], 1.5);
        EXPECT_EQ(r.DocPCData[1].Element(2, 2), Variant(3.0));
        EXPECT_TRUE(r.DocPCData[2].Element(2, 2).isEmpty()); // its CritNum is 0
        EXPECT_EQ(r.DocPCData[3].SelScaleType, 2);
        EXPECT_EQ(r.DocStatus.WorkflowStage, 60);
        EXPECT_EQ(window.tsTablePanels->selectedItem(), 4);
    }
}

// The three models report through different export events but must fill the same result fields.
// Each case runs the whole way from the toolbar click to stage 70, and the DEA case adds its
// weight table and solver settings.
TEST(WizardLaunch, PrioritiesFromTheToolbarStoreResultsAndSettings)
{
    struct Case {
        int model;
        QString modelName;
    };
    for (const Case& c : std::vector<Case>{{common::ModelMAVT, "Multiple Attributes Additive Value Function"},
                                           {common::ModelAHP, "Original AHP Model"},
                                           {common::ModelDEA, "Value-focused DEA model - VRTS"}}) {
        Launch t;
        platform::ScopedFactoryRegistration fake(PrilvaneClassId, [&] {
            return std::make_shared<fakes::FakePrilvaneDll>(t.log, [&](fakes::FakePrilvaneDll& p) {
                // The values to look for later are w(1) = 0.1 + 1 = 1.1 and alt(2) = 0.5 + 2 =
                // 2.5. The DEA table has a row for each of the three alternatives and a column for
                // each of the two attributes.
                VariantArray w = filled(0, 1, 0.1), alt = filled(0, 2, 0.5), attW(0, 2, 0, 1);
                attW(2, 1) = Variant(0.75);
                p.events.raise([&](PrilvaneDllEvents& s) {
                    if (c.model == common::ModelMAVT)
                        s.ExportMAVTData(w, w, w, alt, alt);
                    else if (c.model == common::ModelAHP)
                        s.ExportAHPData(w, w, w, alt, alt);
                    else
                        s.ExportDEAData(1, w, w, w, alt, alt, attW);
                });
                if (c.model == common::ModelDEA)
                    p.events.raise([](PrilvaneDllEvents& s) { s.ExportSimploSettings(200, 1E-9); });
                p.events.raise([](PrilvaneDllEvents& s) { s.UnloadPrilvane(); });
            });
        });
        document::frmTemplate& window = t.document(c.model, 3, 2, 60);
        // The comparison data is prepared for all three models, so that its handover depends on
        // the model and not on whether the data is there.
        t.records(window).DocPCData[1].SelScaleType = 3;
        t.records(window).DocHierarchy.TotalCritNum = 1;
        t.clickToolbar(QStringLiteral("RankAlt"));
        const auto& r = t.records(window);
        EXPECT_EQ(r.DocResults.ResultModel, c.modelName);
        EXPECT_EQ(r.DocResults.AltPriorityVal[2], Variant(2.5));
        EXPECT_EQ(r.DocResults.FinalWeights[1], Variant(1.1));
        EXPECT_EQ(r.DocStatus.WorkflowStage, 70);
        EXPECT_EQ(t.status(), " Overall priorities have been done.");
        EXPECT_EQ(t.savesOf(window), 2);
        EXPECT_EQ(window.tsTablePanels->selectedItem(), 5);
        EXPECT_EQ(state::CurrentTableTab, 5) << "the selected tab shows its own panel";
        const QObjectList& stack = window.Container[4]->parentWidget()->children(); // back to front
        // Being last among these five siblings puts Container[4] in front. Checking the selected
        // tab alone would not show a panel still covered by another.
        for (int k = 0; k < 4; ++k)
            EXPECT_LT(stack.indexOf(window.Container[k]), stack.indexOf(window.Container[4])) << k;
        EXPECT_FALSE(hosting::HostOf(*t.app.main).mPrilvane);
        EXPECT_EQ(t.log->calls.last(), "~PrilvaneDll");
        // The AHP page gets the comparisons from the toolbar as well.
        EXPECT_EQ(t.log->calls.contains("TransferCritInfo(1, CritName(0..1))"), c.model == common::ModelAHP);
        if (c.model == common::ModelDEA) {
            EXPECT_EQ(r.DEAAttWeights.ubound(1), 2);
            EXPECT_EQ(r.DEAAttWeights(2, 1), Variant(0.75));
            EXPECT_EQ(r.DocStatus.SimplexSettings.IterationTimes, 200);
            EXPECT_DOUBLE_EQ(r.DocStatus.SimplexSettings.ZeroApproxVal, 1E-9);
            EXPECT_TRUE(state::docSlot(window.slot()).state.IsModified);
        }
    }
}

// A factory that returns nothing stands for a class that cannot be created. The user gets a
// message, the host keeps no reference and the pointer is restored, so the next click makes a
// fresh attempt.
TEST(WizardLaunch, AClassThatCannotBeCreatedIsReportedAndTriedAgain)
{
    Launch t;
    int attempts = 0;
    // The return type is spelled out because an empty brace list gives the compiler nothing to
    // deduce it from.
    platform::ScopedFactoryRegistration fake(clsWTPClassId, [&]() -> std::shared_ptr<platform::ComponentObject> {
        ++attempts;
        return {};
    });
    document::frmTemplate& window = t.document(common::ModelMAVT, 2, 2, 70);
    t.app.ui.answerMessage(platform::vbOK);
    window.menus.click(QStringLiteral("mnuAS_WTP"));
    EXPECT_EQ(t.app.ui.messages().size(), 1u);
    EXPECT_FALSE(hosting::HostOf(window).mPaywick);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    t.app.ui.answerMessage(platform::vbOK);
    window.menus.click(QStringLiteral("mnuAS_WTP"));
    // The factory was asked a second time, so the first failure was not remembered.
    EXPECT_EQ(attempts, 2);
}

// This wizard only reads the document: it gets the weight table, and its unload leads to no stored
// result, no new stage and no save.
TEST(WizardLaunch, WillingnessToPayForADeaDocumentGetsItsWeightsAndChangesNothing)
{
    Launch t;
    platform::ScopedFactoryRegistration fake(clsWTPClassId, [&] {
        return std::make_shared<fakes::FakeClsWTP>(
            t.log, [](fakes::FakeClsWTP& w) { w.events.raise([](clsWTPEvents& s) { s.UnloadPaywick(); }); });
    });
    document::frmTemplate& window = t.document(common::ModelDEA, 3, 2, 70);
    // Three alternatives by two attributes, the bounds that must appear in the TransferWeights
    // entry. The table is set before the snapshot, so it belongs to the expected state.
    t.records(window).DEAAttWeights = VariantArray(0, 2, 0, 1);
    const common::DecisionRecords before = t.records(window);
    const int saves = t.savesOf(window);
    window.menus.click(QStringLiteral("mnuAS_WTP"));
    EXPECT_EQ(t.log->calls, (QStringList{t.fileData(window), "TransferWeights(3, 2, AttW(0..2,0..1))", "ShowPaywick(2)",
                                         "UnloadPaywick", "ShowPaywick returns", "~clsWTP"}));
    EXPECT_EQ(t.records(window), before);
    // Unlike the other wizards, this one saves neither before the launch nor after it.
    EXPECT_EQ(t.savesOf(window), saves);
    EXPECT_EQ(t.status(), " Loading WTP Wizard, please wait ...");
}

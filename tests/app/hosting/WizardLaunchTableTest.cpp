// Every control that launches a wizard, for every kind of model: the Process and Analysis items of the
// document window (its menu bar shown in the main window) and the main window's toolbar buttons. Each
// case clicks the control once and checks what the wizard was asked in which order, the status text
// while its Show method runs and afterwards, the pointer, and the saves; then clicks it again while the
// first object is still held and checks that nothing is asked again (the document window's DEA
// priorities excepted, which read the file and show their page once more).
//
// The fakes raise no events, so every object stays held by its window after its Show call.
#include <MainWindowHarness.h>

#include <fakes/FakeCurvanaDll.h>
#include <fakes/FakePrilvaneDll.h>
#include <fakes/FakeSendoraDll.h>
#include <fakes/FakeSndDEA.h>
#include <fakes/FakeTlvWeights.h>

#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <document/AnalysisMenus.h>
#include <shell/DocumentWindows.h>

#include <platform/controls/StatusBar.h>
#include <platform/controls/Toolbar.h>

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using harness::MainWindowHarness;
using platform::Variant;
using platform::VariantArray;

namespace {

constexpr int Alts = 3;
constexpr int Atts = 3;
constexpr int Nodes = 4;

// Status texts as the user reads them.
const QString Before = QStringLiteral(" Before the click.");
const QString ValueFunctionsLoading = QStringLiteral(" Loading Single-attribute value function wizard, please wait ...");
const QString ValueFunctionsAfter = QStringLiteral("Attribute value function wizard is loading ...");
const QString Judgments = QStringLiteral("Loading value judgment wizard, please wait ...");
const QString Priorities = QStringLiteral(" Loading priority computation wizard, please wait ...");
const QString Wtp = QStringLiteral(" Loading WTP Wizard, please wait ...");
const QString Uncertainty = QStringLiteral("Loading uncertainty analysis wizard, please wait ...");
const QString Sensitivity = QStringLiteral("Loading sensitivity analysis wizard, please wait ...");

// Where the control is.
enum class Place { DocumentMenu, MainToolbar };
struct Control {
    Place place;
    QString name; // the menu item, or the toolbar button's key
    QString toolbar;
    bool savesFirst;
};

const Control ValueFunctionsItem{Place::DocumentMenu, "mnuPCreateAttFun", {}, true};
const Control WeightsItem{Place::DocumentMenu, "mnuPElicitAttWeights", {}, true};
const Control PrioritiesItem{Place::DocumentMenu, "mnuPEvaluateAltOverallP", {}, true};
const Control WtpItem{Place::DocumentMenu, "mnuAS_WTP", {}, false};
const Control UncertaintyItem{Place::DocumentMenu, "mnuAUA_MAVT_Proportion", {}, false};
const Control MavtSensitivityItem{Place::DocumentMenu, "mnuASA_MAVT_Proportion", {}, false};
const Control DeaBarsItem{Place::DocumentMenu, "mnuASA_DEA_Bars", {}, false};
const Control DeaConesItem{Place::DocumentMenu, "mnuASA_DEA_Cones", {}, false};
const Control DeaSlidersItem{Place::DocumentMenu, "mnuASA_DEA_Sliders", {}, false};
const Control ValueFunctionsButton{Place::MainToolbar, "ValueFunctions", "tbValueFunctions", true};
const Control ValueJudgmentsButton{Place::MainToolbar, "ValueJudgments", "tbValueFunctions", true};
const Control RankAltButton{Place::MainToolbar, "RankAlt", "tbValueFunctions", true};
const Control WeaButton{Place::MainToolbar, "WEA", "tbSensitivityAnalyses", true};
const Control SeaButton{Place::MainToolbar, "SEA", "tbSensitivityAnalyses", true};

// Call-log lines. "F" stands for GetCurFileData with the program folder, the slot and the file's path.
const QString F = QStringLiteral("F");

QStringList curvana(int model)
{
    return {QStringLiteral("TransferData(DIR, %1, 3, 3, AltPScore(0..2,0..2), AttVData(0..2,0..2), AttName(0..2), "
                           "AttProperty(0..2))")
                .arg(model),
            "TransferVFunData(ScoreMaximum(0..2), 100, SmpX(0..2,0..10), SmpY(0..2,0..10))", "ShowCurvana",
            "ShowCurvana returns"};
}

// The hierarchy as the AHP wizards get it: four nodes, node 1 compares three elements on scale 2.
QStringList tlvAhpHierarchy()
{
    return {"TransferCritInfo(4, CritName(0..4), CritTag(1)=101)", "TranferPairCompData(1, 1, 3, 2, Element(0..3,0..3))",
            "TranferPairCompData(2, 0, 0, 0, Element(0..0,0..0))", "TranferPairCompData(3, 0, 0, 0, Element(0..0,0..0))",
            "TranferPairCompData(4, 0, 0, 0, Element(0..0,0..0))"};
}
QStringList prilvaneHierarchy()
{
    return {"TransferCritInfo(4, CritName(0..4))", "TranferPairCompData(1, 3, Element(0..3,0..3))",
            "TranferPairCompData(2, 0, Element(0..0,0..0))", "TranferPairCompData(3, 0, Element(0..0,0..0))",
            "TranferPairCompData(4, 0, Element(0..0,0..0))"};
}
QStringList modal(const QString& show) { return {F, show, show.section('(', 0, 0) + " returns"}; }
QStringList prilvane() { return modal("ShowPrilvane"); }

// What the pointer and the status bar show when a Show method starts. A wizard that reads the decision
// file restores the normal pointer once it has read it, so its modal window is worked in with the
// normal pointer; only the modeless weights wizards appear while the launch still shows the hourglass.
QString at(const QString& status, bool busy) { return status + (busy ? " [busy]" : " [default]"); }

struct Case {
    Control control;
    int model;
    QStringList calls;       // the first click
    QStringList atShow;      // status and pointer as each Show call of the first click starts
    QString status;          // after the first click
    QStringList secondCalls; // the second click, the first object still held
    QStringList secondAtShow;
    QString secondStatus;
    // False where the document's model hides the menu item: nothing to click.
    bool offered = true;
};

std::vector<Case> cases()
{
    std::vector<Case> c;
    // The value-function wizard: whatever the model, the same hand-over; the pointer is back to normal
    // while the modal wizard runs.
    for (const Control& control : {ValueFunctionsItem, ValueFunctionsButton})
        for (int model : {0, 1, 5, 2})
            c.push_back({control, model, curvana(model), {at(ValueFunctionsLoading, false)}, ValueFunctionsAfter, {}, {},
                         ValueFunctionsAfter});

    // Weights from the main window: the status after the (modeless) first page; the AHP wizard gets the
    // hierarchy as from the document window; no trade-off points handed over.
    c.push_back({ValueJudgmentsButton, 0, {F, "ShowTolvane"}, {at(Before, true)}, Judgments, {}, {}, Judgments});
    c.push_back({ValueJudgmentsButton, 1, QStringList{F} + tlvAhpHierarchy() + QStringList{"ShowTolvane"},
                 {at(Before, true)}, Judgments, {}, {}, Judgments});
    c.push_back({ValueJudgmentsButton, 5, {F, "ShowTolvane"}, {at(Before, true)}, Judgments, {}, {}, Judgments});
    c.push_back({ValueJudgmentsButton, 2, {}, {}, Judgments, {}, {}, Judgments});
    // Weights from the document window: the status before the first page; other models show nothing.
    c.push_back({WeightsItem, 0, {F, "ShowTolvane"}, {at(Judgments, true)}, Judgments, {}, {}, Judgments});
    c.push_back({WeightsItem, 1, QStringList{F} + tlvAhpHierarchy() + QStringList{"ShowTolvane"},
                 {at(Judgments, true)}, Judgments, {}, {}, Judgments});
    c.push_back({WeightsItem, 5, {F, "TranferABCoordinates(AX(0..2), AOrientation(0..2))", "ShowTolvane"},
                 {at(Judgments, true)}, Judgments, {}, {}, Judgments});
    c.push_back({WeightsItem, 2, {}, {}, Before, {}, {}, Before});

    // Priorities from the main window: every model gets the wizard; the AHP page gets the comparisons so
    // that its results can be stored.
    for (int model : {0, 1, 5, 2}) {
        QStringList calls = prilvane();
        if (model == 1)
            calls = QStringList{F} + prilvaneHierarchy() + QStringList{"ShowPrilvane", "ShowPrilvane returns"};
        c.push_back({RankAltButton, model, calls, {at(Priorities, false)}, Priorities, {}, {}, Priorities});
    }
    // Priorities from the document window: a DEA document reads the file and shows the page again.
    c.push_back({PrioritiesItem, 0, prilvane(), {at(Priorities, false)}, Priorities, {}, {}, Priorities});
    c.push_back({PrioritiesItem, 1, QStringList{F} + prilvaneHierarchy() + QStringList{"ShowPrilvane", "ShowPrilvane returns"},
                 {at(Priorities, false)}, Priorities, {}, {}, Priorities});
    c.push_back({PrioritiesItem, 5, prilvane(), {at(Priorities, false)}, Priorities, prilvane(), {at(Priorities, false)},
                 Priorities});
    c.push_back({PrioritiesItem, 2, {}, {}, Priorities, {}, {}, Priorities});

    // Willingness to pay: the DEA weights and form 2 for a DEA document, form 1 for any other.
    for (int model : {0, 1, 2})
        c.push_back({WtpItem, model, modal("ShowPaywick(1)"), {at(Wtp, false)}, Wtp, {}, {}, Wtp});
    c.push_back({WtpItem, 5, {F, "TransferWeights(3, 3, AttW(0..2,0..3))", "ShowPaywick(2)", "ShowPaywick returns"},
                 {at(Wtp, false)}, Wtp, {}, {}, Wtp});

    // The analyses of the document window: no pointer change, the status after the modal form.
    for (int model : {0, 1})
        c.push_back({UncertaintyItem, model, modal("ShowSendora_MAVT(2)"), {at(Before, false)}, Uncertainty, {}, {},
                     Uncertainty});
    c.push_back({UncertaintyItem, 5, modal("ShowSendora_DEA(3)"), {at(Before, false)}, Uncertainty, {}, {}, Uncertainty});
    c.push_back({UncertaintyItem, 2, {}, {}, Uncertainty, {}, {}, Uncertainty});
    // The sensitivity items shown follow the model: the MAVT one for MAVT and AHP documents (and for a
    // document of another model, which keeps the items of the model it had), the DEA ones for DEA.
    for (int model : {0, 1, 5, 2}) {
        const bool dea = model == 5;
        c.push_back({MavtSensitivityItem, model, modal("ShowSendora_MAVT(1)"), {at(Before, false)}, Sensitivity, {},
                     {}, Sensitivity, !dea});
        c.push_back({DeaBarsItem, model, modal("ShowSendora_DEA(0)"), {at(Before, false)}, Sensitivity, {}, {},
                     Sensitivity, dea});
        c.push_back({DeaConesItem, model, modal("ShowSendora_DEA(1)"), {at(Before, false)}, Sensitivity, {}, {},
                     Sensitivity, dea});
        c.push_back({DeaSlidersItem, model, modal("ShowSendora_DEA(2)"), {at(Before, false)}, Sensitivity, {}, {},
                     Sensitivity, dea});
    }

    // The main window's analyses: MAVT and AHP documents the MAVT wizard, DEA documents the DEA wizard.
    for (int model : {0, 1}) {
        c.push_back({WeaButton, model, modal("ShowSendora_MAVT(1)"), {at(Before, false)}, Sensitivity, {}, {},
                     Sensitivity});
        c.push_back({SeaButton, model, modal("ShowSendora_MAVT(2)"), {at(Before, false)}, Uncertainty, {}, {},
                     Uncertainty});
    }
    c.push_back({WeaButton, 5, modal("ShowSendora_DEA(0)"), {at(Before, false)}, Sensitivity, {}, {}, Sensitivity});
    c.push_back({SeaButton, 5, modal("ShowSendora_DEA(3)"), {at(Before, false)}, Uncertainty, {}, {}, Uncertainty});
    c.push_back({WeaButton, 2, {}, {}, Sensitivity, {}, {}, Sensitivity});
    c.push_back({SeaButton, 2, {}, {}, Uncertainty, {}, {}, Uncertainty});
    return c;
}

// One program with a saved document of the model at stage 70 (every launch control enabled) and a fake
// for every wizard class.
class Program {
public:
    explicit Program(int model)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_ = &app.newDocument();
        state::DocSlot& slot = state::docSlot(window_->slot());
        auto& r = slot.records;
        r.DecisionFileHeader.SelMCDAMethod = static_cast<common::Integer>(model);
        r.DecisionFileHeader.AltNum = Alts;
        r.DecisionFileHeader.AttNum = Atts;
        for (int j = 0; j < Atts; ++j)
            r.DocAttributes.AttProperty[static_cast<std::size_t>(j)] = j == Atts - 1 ? "1" : "0";
        r.DocValueFunctions.MaxVal = 100;
        r.DocHierarchy.TotalCritNum = Nodes;
        r.DocHierarchy.CritTag[1] = QStringLiteral("101");
        r.DocPCData[1].Created = -1;
        r.DocPCData[1].CritNum = 3;
        r.DocPCData[1].SelScaleType = 2;
        r.DEAAttWeights = VariantArray(0, Alts - 1, 0, Atts);
        // Saved before: the path is the folder and the file's own name, not the upper-cased caption.
        slot.state.FileFolder = app.programFolder() + QStringLiteral("/My Decisions/");
        slot.state.FileName = QStringLiteral("Plant Site.orx");
        window_->setCaption(QStringLiteral("PLANT SITE.ORX"));
        state::SetWorkflowStage(*window_, 70);
        document::ShowSAMenus(*window_, window_->slot());

        log->probe = [this] {
            return at(app.main->sbStatusBar->panelText(1), QGuiApplication::overrideCursor() != nullptr);
        };
        fakes_.emplace_back(CurvanaClassId, [this] { return std::make_shared<fakes::FakeCurvanaDll>(log); });
        fakes_.emplace_back(Tolvane_MAVTClassId, [this] { return std::make_shared<fakes::FakeTlvMAVT>(log); });
        fakes_.emplace_back(Tlv_DEAClassId, [this] { return std::make_shared<fakes::FakeTlvDEA>(log); });
        fakes_.emplace_back(Tolvane_AHPClassId, [this] { return std::make_shared<fakes::FakeTlvAHP>(log); });
        fakes_.emplace_back(PrilvaneClassId, [this] { return std::make_shared<fakes::FakePrilvaneDll>(log); });
        fakes_.emplace_back(clsWTPClassId, [this] { return std::make_shared<fakes::FakeClsWTP>(log); });
        fakes_.emplace_back(SendoraDllClassId, [this] { return std::make_shared<fakes::FakeSendoraDll>(log); });
        fakes_.emplace_back(clsSnd_DEAClassId, [this] { return std::make_shared<fakes::FakeSndDEA>(log); });
    }

    // Clicks the control as the user does; false when it is not there to click.
    bool click(const Control& control)
    {
        state::SetStatusText(Before);
        if (control.place == Place::MainToolbar) {
            platform::Toolbar* bar = app.main->toolbar(control.toolbar);
            if (!bar || !bar->buttonEnabled(control.name))
                return false;
            QTest::mouseClick(bar->buttonWidget(control.name), Qt::LeftButton);
        } else {
            // The document window's menus are the ones the main window shows while it is active.
            // A hidden item is disabled as well.
            if (app.main->shownMenuBar() != window_->menus.bar() || !window_->menus.isEnabled(control.name))
                return false;
            window_->menus.click(control.name);
        }
        return true;
    }

    // The log with the file data written as "F", the program folder as "DIR".
    QStringList calls(qsizetype from = 0) const
    {
        const QString fileData = QStringLiteral("GetCurFileData(%1, %2, %3)")
                                     .arg(app.programFolder())
                                     .arg(window_->slot())
                                     .arg(app.programFolder() + QStringLiteral("/My Decisions/Plant Site.orx"));
        QStringList out;
        for (QString call : log->calls.mid(from))
            out << (call == fileData ? F : call.replace(app.programFolder(), QStringLiteral("DIR")));
        return out;
    }
    QString status() const { return app.main->sbStatusBar->panelText(1); }
    int saves() const { return static_cast<int>(app.saves.calls.size()); }
    const document::frmTemplate* window() const { return window_; }

    MainWindowHarness app;
    std::shared_ptr<fakes::WizardLog> log = std::make_shared<fakes::WizardLog>();

private:
    document::frmTemplate* window_ = nullptr;
    std::deque<platform::ScopedFactoryRegistration> fakes_;
};

QString describe(const Case& c) { return QStringLiteral("%1, model %2").arg(c.control.name).arg(c.model); }

} // namespace

TEST(WizardLaunchTable, EveryControlForEveryModelAsksItsWizardOnceInTheDesignedOrder)
{
    for (const Case& c : cases()) {
        SCOPED_TRACE(describe(c).toStdString());
        Program p(c.model);
        if (!c.offered) {
            EXPECT_FALSE(p.click(c.control));
            EXPECT_EQ(p.log->created, 0);
            continue;
        }
        ASSERT_TRUE(p.click(c.control));
        EXPECT_EQ(p.calls(), c.calls);
        EXPECT_EQ(p.log->atShow, c.atShow);
        EXPECT_EQ(p.status(), c.status);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(p.saves(), c.control.savesFirst ? 1 : 0);
        if (c.control.savesFirst && p.saves() == 1) {
            EXPECT_EQ(p.app.saves.calls[0].window, p.window()) << "the document saved is the one launched for";
        }
        EXPECT_EQ(p.log->created, c.calls.isEmpty() ? 0 : 1);

        const qsizetype before = p.log->calls.size();
        p.log->atShow.clear();
        ASSERT_TRUE(p.click(c.control));
        EXPECT_EQ(p.calls(before), c.secondCalls);
        EXPECT_EQ(p.log->atShow, c.secondAtShow);
        EXPECT_EQ(p.status(), c.secondStatus);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(p.saves(), c.control.savesFirst ? 2 : 0);
        EXPECT_EQ(p.log->created, c.calls.isEmpty() ? 0 : 1);
    }
}

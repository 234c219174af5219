/*
 * Starts the wizard components for a document and brings their results back into its records. A
 * launch creates the object, connects its event sink, remembers the window it serves, hands over
 * the data and shows the wizard. The wizard's events then pass through Sinks to the handlers,
 * which find the served window again, store the results, raise the workflow stage, redraw the
 * tables and save. A host keeps at most one object of each kind and gives it up when the wizard
 * unloads, its document closes or the host is destroyed. HostOf supplies the host that belongs to
 * a window.
 */
#include "WizardHost.h"

#include "WizardData.h"

#include <state/DocSlots.h>
#include <state/DocumentFiles.h>
#include <state/Program.h>
#include <state/StatusText.h>
#include <state/WorkflowStage.h>
#include <tables/TableServices.h>
#include <document/DocumentWindowList.h>
#include <document/frmTemplate.h>

#include <platform/components/Component.h>
#include <platform/ui/Hourglass.h>
#include <platform/ui/MsgBox.h>

#include <optional>

namespace hosting {

using document::frmTemplate;
using platform::Variant;
using platform::VariantArray;

namespace {

// Returns a reference into the window's document slot, so handlers that write through it change
// the document itself.
common::DecisionRecords& recordsOf(const frmTemplate& window) { return state::docSlot(window.slot()).records; }

std::int16_t stageOf(const frmTemplate& window) { return recordsOf(window).DocStatus.WorkflowStage; }

// Stages only rise here.
void raiseStage(frmTemplate& window, std::int16_t stage)
{
    // A document at stage 70 that gets new weights keeps 70; the call passes on only a stage
    // higher than the present one.
    if (stageOf(window) < stage)
        state::SetWorkflowStage(window, stage);
}

template <class Interface>
std::shared_ptr<Interface> create(const char* classId)
{
    // The result can be empty, which is why each launcher tests it before connecting a sink.
    return platform::CreateObject<Interface>(QString::fromLatin1(classId));
}

// What every wizard but the value-function wizard is handed first: the program folder, the slot and the
// path of the document's decision file.
struct FileData {
    Variant orvexDir;
    std::int16_t slot;
    QString path;
};
// Gathers the three values afresh at each launch, so the path is the document's present one, also
// after it was saved under another name.
FileData fileDataOf(const frmTemplate& window)
{
    const int slot = window.slot();
    return {Variant(state::OrvexDir), static_cast<std::int16_t>(slot), state::DocumentPath(slot)};
}

template <class Wizard>
void transferHierarchy(Wizard& wizard, const common::DecisionRecords& records)
{
    // The overall node list goes first, followed by one matrix call for each node from 1 on: three
    // nodes make one TransferCritInfo and three TranferPairCompData calls. The clamped
    // TotalCritNum also keeps the DocPCData index in range.
    CritInfoData info = BuildCritInfo(records);
    wizard.TransferCritInfo(info.TotalCritNum, info.CritName, info.CritProperty, info.CritDefinition, info.CritTag,
                            info.SubCritNum);
    for (int k = 1; k <= info.TotalCritNum; ++k) {
        PairCompData pc = BuildPairCompData(records.DocPCData[static_cast<std::size_t>(k)]);
        wizard.TranferPairCompData(static_cast<std::int16_t>(k), pc.Created, pc.CritNum, pc.SelScaleType, pc.Element,
                                   pc.ElementLow, pc.ElementHigh);
    }
}

} // namespace

// The event sinks, one per class, each passing its events to the host's handlers.
struct WizardHost::Sinks {
    struct Curvana final : CurvanaDllEvents {
        WizardHost& h;
        explicit Curvana(WizardHost& host) : h(host) {}
        void UnloadCurvana() override { h.mCurvana_UnloadCurvana(); }
        void UnloadCvnVFS() override { h.mCurvana_UnloadCvnVFS(); }
        void SendMasseges(const QString& Msg) override { h.mCurvana_SendMasseges(Msg); }
        void ExportResults(VariantArray& a, VariantArray& b, VariantArray& c, VariantArray& d, std::int16_t e,
                           Variant& f, VariantArray& g, VariantArray& x, VariantArray& y, VariantArray& pa,
                           VariantArray& pb, VariantArray& pc, VariantArray& pd, VariantArray& t) override
        {
            // The short names stand for the handler's parameters in the same order. Most are
            // VariantArray, so the compiler would not notice two of them being swapped; check both
            // signatures when changing either.
            h.mCurvana_ExportResults(a, b, c, d, e, f, g, x, y, pa, pb, pc, pd, t);
        }
    };
    struct Mavt final : Tlv_MAVTEvents {
        WizardHost& h;
        explicit Mavt(WizardHost& host) : h(host) {}
        void UnloadTolvane(std::int16_t f, bool done) override { h.mTolvaneMAVT_UnloadTolvane(f, done); }
        void ExportDirectAW(const QString& t, std::int16_t r, VariantArray& w, VariantArray& wh,
                            VariantArray& wl) override
        {
            h.mTolvaneMAVT_ExportDirectAW(t, r, w, wh, wl);
        }
        void ExportTradeOffsW(const QString& t, VariantArray& w, VariantArray& wh, VariantArray& wl) override
        {
            h.mTolvaneMAVT_ExportTradeOffsW(t, w, wh, wl);
        }
        void SendMasseges(const QString& Msg) override { h.mTolvaneMAVT_SendMasseges(Msg); }
    };
    struct Dea final : Tlv_DEAEvents {
        WizardHost& h;
        explicit Dea(WizardHost& host) : h(host) {}
        void ExportDirectBW(const QString& t, std::int16_t b, std::int16_t c, Variant& r, VariantArray& w,
                            VariantArray& wh, VariantArray& wl) override
        {
            h.mTolvaneDEA_ExportDirectBW(t, b, c, r, w, wh, wl);
        }
        void ExportTradeOffsBW(const QString& t, std::int16_t b, std::int16_t c, Variant& r, VariantArray& w,
                               VariantArray& wh, VariantArray& wl) override
        {
            h.mTolvaneDEA_ExportTradeOffsBW(t, b, c, r, w, wh, wl);
        }
        void ExportABScores(VariantArray& ax, VariantArray& ay, VariantArray& bx, VariantArray& by,
                            VariantArray& ao, VariantArray& alx, VariantArray& aly, VariantArray& aux,
                            VariantArray& auy) override
        {
            // The orientation sits fifth, between the B coordinates and the remaining four, as in
            // ABCoordData.
            h.mTolvaneDEA_ExportABScores(ax, ay, bx, by, ao, alx, aly, aux, auy);
        }
        void UnloadTolvane(std::int16_t f, bool done) override { h.mTolvaneDEA_UnloadTolvane(f, done); }
        void SendMasseges(const QString& Msg) override { h.mTolvaneDEA_SendMasseges(Msg); }
    };
    struct Ahp final : Tlv_AHPEvents {
        WizardHost& h;
        explicit Ahp(WizardHost& host) : h(host) {}
        void UnloadTolvane(std::int16_t f, bool done) override { h.mTolvaneAHP_UnloadTolvane(f, done); }
        void ExportAttWeights(const QString& t, VariantArray& w, VariantArray& wu, VariantArray& wl) override
        {
            h.mTolvaneAHP_ExportAttWeights(t, w, wu, wl);
        }
        void ExportPairCompData(std::int16_t id, const QString& s, VariantArray& e, VariantArray& el,
                                VariantArray& eh) override
        {
            h.mTolvaneAHP_ExportPairCompData(id, s, e, el, eh);
        }
        void SendMasseges(const QString& Msg) override { h.mTolvaneAHP_SendMasseges(Msg); }
    };
    struct Prilvane final : PrilvaneDllEvents {
        WizardHost& h;
        explicit Prilvane(WizardHost& host) : h(host) {}
        void UnloadPrilvane() override { h.mPrilvane_UnloadPrilvane(); }
        void SendMasseges(const QString& Msg) override { h.mPrilvane_SendMasseges(Msg); }
        void ExportMAVTData(VariantArray& a, VariantArray& b, VariantArray& c, VariantArray& d,
                            VariantArray& e) override
        {
            h.mPrilvane_ExportMAVTData(a, b, c, d, e);
        }
        // Unlike the other two result events, this one begins with the returns-to-scale number and
        // ends with the attribute weights of the DEA model.
        void ExportDEAData(std::int16_t r, VariantArray& a, VariantArray& b, VariantArray& c, VariantArray& d,
                           VariantArray& e, VariantArray& w) override
        {
            h.mPrilvane_ExportDEAData(r, a, b, c, d, e, w);
        }
        void ExportAHPData(VariantArray& a, VariantArray& b, VariantArray& c, VariantArray& d,
                           VariantArray& e) override
        {
            h.mPrilvane_ExportAHPData(a, b, c, d, e);
        }
        void ExportSimploSettings(std::int16_t i, double z) override { h.mPrilvane_ExportSimploSettings(i, z); }
    };
    struct SndDea final : clsSnd_DEAEvents {
        WizardHost& h;
        explicit SndDea(WizardHost& host) : h(host) {}
        void ExportData(VariantArray& a, VariantArray& b, VariantArray& c, VariantArray& d, VariantArray& e) override
        {
            h.mSendora_DEA_ExportData(a, b, c, d, e);
        }
        void UnloadSndDEA(std::int16_t f) override { h.mSendora_DEA_UnloadSndDEA(f); }
        void SendMasseges(const QString& Msg) override { h.mSendora_DEA_SendMasseges(Msg); }
    };
    struct SndMavt final : SendoraDllEvents {
        WizardHost& h;
        explicit SndMavt(WizardHost& host) : h(host) {}
        // This wizard asks the host to show its forms, so the event leads back into a call on the
        // same wizard.
        void ShowSendora(std::int16_t f) override { h.mSendora_MAVT_ShowSendora(f); }
        void UnloadSendora(std::int16_t f) override { h.mSendora_MAVT_UnloadSendora(f); }
        void SendMasseges(const QString& Msg) override { h.mSendora_MAVT_SendMasseges(Msg); }
        // Declared by the wizard, never raised.
        void ExportResults(VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&) override {}
    };
    struct Wtp final : clsWTPEvents {
        WizardHost& h;
        explicit Wtp(WizardHost& host) : h(host) {}
        void UnloadPaywick() override { h.mPaywick_UnloadPaywick(); }
        void SendMasseges(const QString& Msg) override { h.mPaywick_SendMasseges(Msg); }
    };

    // Each sink keeps only a reference to the host and calls nothing while being built, which
    // matters because the host's own constructor is still running at that point.
    explicit Sinks(WizardHost& h)
        : curvana(h), mavt(h), dea(h), ahp(h), prilvane(h), sndDea(h), sndMavt(h), wtp(h)
    {
    }
    Curvana curvana;
    Mavt mavt;
    Dea dea;
    Ahp ahp;
    Prilvane prilvane;
    SndDea sndDea;
    SndMavt sndMavt;
    Wtp wtp;
};

// The window becomes the QObject parent and so deletes the host with itself. ownWindow is null for
// the main window, whose host serves whichever document is active at launch.
WizardHost::WizardHost(QObject& window, frmTemplate* ownWindow)
    : QObject(&window), ownWindow_(ownWindow), sinks_(std::make_unique<Sinks>(*this))
{
    // HostOf finds the host by this name; with another name it would create a new host at each
    // call.
    setObjectName(QStringLiteral("wizardHost"));
    if (ownWindow_)
        connect(ownWindow_, &platform::Form::Unloaded, this, [this] { endWizardsFor(ownWindow_); });
}

WizardHost::~WizardHost()
{
    // Ends the wizards in the destructor's body, while sinks_ and the references still exist. An
    // unload that raises events can then still reach its sink.
    for (int which = 0; which < Count; ++which)
        endWizard(static_cast<Reference>(which));
}

frmTemplate* WizardHost::launchWindow() const
{
    // A document window's host always works for that window. The main window's host asks for the
    // active document and gets null when there is none, so each launcher checks.
    return ownWindow_ ? ownWindow_ : document::ActiveDocumentWindow();
}

void WizardHost::remember(Reference which, frmTemplate& window)
{
    // The handlers look the window up here rather than asking for the active one, because the user
    // may have turned to another document while the wizard was open.
    served_[which].window = &window;
    // Closing the document ends what the main window launched for it (the document window's own host
    // listens from its start).
    if (!ownWindow_) {
        // The window is kept as a plain QObject address for comparison only. By the time destroyed
        // is emitted its frmTemplate part is gone and must not be used.
        const auto end = [this, w = static_cast<const QObject*>(&window)] { endWizardsFor(w); };
        // Both signals are needed: Unloaded comes when the document closes, destroyed also covers
        // a window deleted without that.
        connect(&window, &platform::Form::Unloaded, this, end);
        connect(&window, &QObject::destroyed, this, end);
    }
}

frmTemplate* WizardHost::served(Reference which) const
{
    // The entry is held as a QObject; the cast is valid because remember puts a frmTemplate there.
    // Null means that nothing was launched or that the window is gone.
    return static_cast<frmTemplate*>(served_[which].window.data());
}

void WizardHost::endWizardsFor(const QObject* window)
{
    // Kinds that were never launched have no window either, so endWizard is also called for them
    // and has to cope with an empty reference.
    for (int which = 0; which < Count; ++which) {
        const auto ref = static_cast<Reference>(which);
        const QObject* servedWindow = served_[which].window.data();
        // A window being destroyed has already cleared the pointer: what it served has no window left.
        if (servedWindow == window || !servedWindow)
            endWizard(ref);
    }
}

void WizardHost::endWizard(Reference which)
{
    // Each case pairs the reference with the unload call of its own class. A new kind of wizard
    // needs a case here, or neither closing the document nor destroying the host would end it.
    switch (which) {
    case Curvana: release(which, mCurvana, [](auto& w) { w.UnloadCurvana(); }); break;
    case TolvaneMAVT: release(which, mTolvaneMAVT, [](auto& w) { w.UnloadTolvane(); }); break;
    case TolvaneDEA: release(which, mTolvaneDEA, [](auto& w) { w.UnloadTolvane(); }); break;
    case TolvaneAHP: release(which, mTolvaneAHP, [](auto& w) { w.UnloadTolvane(); }); break;
    case Prilvane: release(which, mPrilvane, [](auto& w) { w.UnloadPrilvane(); }); break;
    // The sensitivity wizards' unload methods take a form number: the reference alone ends them.
    case SendoraDEA: release(which, mSendora_DEA, [](auto&) {}); break;
    case SendoraMAVT: release(which, mSendora_MAVT, [](auto&) {}); break;
    case Paywick: release(which, mPaywick, [](auto& w) { w.UnloadPaywick(); }); break;
    case Count: break;
    }
}

// ---- Launchers -------------------------------------------------------------------------------------

void WizardHost::RunCurvana()
{
    // Guarded, because building the value table can involve the user and the window might be
    // closed before control returns; it is tested again afterwards.
    const QPointer<frmTemplate> window = launchWindow();
    if (!window)
        return;
    {
        // Optional so that the wait pointer can be taken away before the modal wizard opens, yet
        // still ends by itself on the early returns.
        std::optional<platform::Hourglass> busy(std::in_place);
        // Below stage 40 the single-attribute values don't exist yet, so they are built first. At
        // 40 or above the existing values are used as they are.
        if (stageOf(*window) < 40) {
            state::SetStatusText(QStringLiteral(" Initialize the single-attribute values."));
            tables::BuildValueTable(*window);
            // A refused build has told the user why; the wizard would work on values never computed.
            if (!window || stageOf(*window) < 40)
                return;
        }
        state::SetStatusText(QStringLiteral(" Loading Single-attribute value function wizard, please wait ..."));
        // While a wizard of this kind is alive no second one is made, and the call only updates
        // the status text.
        if (!mCurvana) {
            if (auto wizard = create<CurvanaDll>(CurvanaClassId)) {
                // The sink and the served window are set before any data is passed, so that an
                // event raised during the transfer or the modal show finds both.
                mCurvana.set(wizard, sinks_->curvana);
                remember(Curvana, *window);
                const common::DecisionRecords& records = recordsOf(*window);
                // Copies for the wizard to work on: its changes reach the records only through the
                // ExportResults event.
                CurvanaData d = BuildCurvanaData(records);
                const auto& h = records.DecisionFileHeader;
                wizard->TransferData(Variant(state::OrvexDir), h.SelMCDAMethod, h.AltNum, h.AttNum, d.AltPScore,
                                     d.AttVData, d.AttName, d.AttDefinition, d.AttProperty);
                wizard->TransferVFunData(d.ScoreMinimum, d.ScoreMiddle, d.ScoreMaximum,
                                         records.DocValueFunctions.MaxVal, d.VFTechniqueID, d.SmpSize, d.SmpX, d.SmpY,
                                         d.VFunParA, d.VFunParB, d.VFunParC, d.VFunParD, d.VFunType);
                busy.reset();
                // Held across the modal show: its unload handler empties mCurvana inside the call.
                const auto launch = mCurvana.get();
                launch->ShowCurvana();
            }
        }
    }
    state::SetStatusText(QStringLiteral("Attribute value function wizard is loading ..."));
}

void WizardHost::RunTolvane()
{
    frmTemplate* window = launchWindow();
    if (!window)
        return;
    platform::Hourglass busy;
    common::DecisionRecords& records = recordsOf(*window);
    // The method recorded in the document selects one of three weight wizards. Any other value
    // starts none.
    const auto model = records.DecisionFileHeader.SelMCDAMethod;
    const QString loading = QStringLiteral("Loading value judgment wizard, please wait ...");
    // With one benefit and one cost attribute there is nothing to weigh: the user is told, unit
    // weights are stored and no wizard is created.
    if (model == common::ModelDEA && HasSingleBenefitAndCost(records)) {
        platform::Beep();
        platform::MsgBox(QStringLiteral("Since there are only one benefit-oriented attribute and one cost-oriented "
                                        "attribute, it is not necessary to make weight elicitation for DEA!") +
                             QChar(13) +
                             QStringLiteral("You may directly go to the next step to evaluate overall priorities of "
                                            "the alternatives."),
                         platform::vbInformation, QStringLiteral("Orvex"));
        StoreSingleBenefitAndCostWeights(records);
        return;
    }
    // The document window shows its status before the modeless wizard appears, the main window after.
    if (!isMainWindowHost() && (model == common::ModelMAVT || model == common::ModelAHP || model == common::ModelDEA))
        state::SetStatusText(loading);
    if (model == common::ModelMAVT && !mTolvaneMAVT) {
        if (auto wizard = create<Tlv_MAVT>(Tolvane_MAVTClassId)) {
            mTolvaneMAVT.set(wizard, sinks_->mavt);
            remember(TolvaneMAVT, *window);
            FileData f = fileDataOf(*window);
            // The wizard gets the slot and the file path rather than the records, so the document
            // has to be saved before this launch. DocumentMenuClick and MainToolbarLaunch see to
            // that.
            wizard->GetCurFileData(f.orvexDir, f.slot, f.path);
            wizard->ShowTolvane();
        }
    } else if (model == common::ModelAHP) {
        // From the main window's toolbar as from the document's menu: a launch that said it was loading and
        // opened nothing would report a failure as success.
        if (stageOf(*window) < 60)
            tables::AnalyseCritHierarchy(*window);
        // The hierarchy analysis above runs even if the wizard is already open; only the creation
        // is skipped.
        if (!mTolvaneAHP) {
            if (auto wizard = create<Tlv_AHP>(Tolvane_AHPClassId)) {
                mTolvaneAHP.set(wizard, sinks_->ahp);
                remember(TolvaneAHP, *window);
                FileData f = fileDataOf(*window);
                wizard->GetCurFileData(f.orvexDir, f.slot, f.path);
                // The records are passed after the analysis, so the wizard receives the nodes and
                // comparison matrices as that step left them.
                transferHierarchy(*wizard, recordsOf(*window));
                wizard->ShowTolvane();
            }
        }
    } else if (model == common::ModelDEA && !mTolvaneDEA) {
        if (auto wizard = create<Tlv_DEA>(Tlv_DEAClassId)) {
            mTolvaneDEA.set(wizard, sinks_->dea);
            remember(TolvaneDEA, *window);
            FileData f = fileDataOf(*window);
            wizard->GetCurFileData(f.orvexDir, f.slot, f.path);
            // Only a launch from the document's own window hands over the recorded trade-off
            // points; from the main window the wizard starts without them.
            if (!isMainWindowHost()) {
                ABCoordData p = BuildABCoordinates(recordsOf(*window));
                wizard->TranferABCoordinates(p.AX, p.AY, p.BX, p.BY, p.AOrientation, p.ALX, p.ALY, p.AUX, p.AUY);
            }
            wizard->ShowTolvane();
        }
    }
    if (isMainWindowHost())
        state::SetStatusText(loading);
}

void WizardHost::RunPrilvane()
{
    // Guarded like the window in RunCurvana and tested once, before the first use.
    const QPointer<frmTemplate> window = launchWindow();
    if (!window)
        return;
    std::optional<platform::Hourglass> busy(std::in_place);
    state::SetStatusText(QStringLiteral(" Loading priority computation wizard, please wait ..."));
    const auto model = recordsOf(*window).DecisionFileHeader.SelMCDAMethod;
    // The main window starts the wizard whatever the model; it shows nothing for a model it lacks.
    if (!isMainWindowHost() && model != common::ModelMAVT && model != common::ModelAHP &&
        model != common::ModelDEA)
        return;
    // Noted before an object is created, because both the early return and the transfer of the
    // hierarchy depend on whether one was already there.
    const bool live = static_cast<bool>(mPrilvane);
    // A document window's DEA launch reads the file again and shows its page again also while an earlier
    // object lives.
    if (live && (model != common::ModelDEA || isMainWindowHost()))
        return;
    // If the creation fails, nothing has been remembered and a later click can try again.
    if (!live) {
        auto wizard = create<PrilvaneDll>(PrilvaneClassId);
        if (!wizard)
            return;
        mPrilvane.set(wizard, sinks_->prilvane);
        remember(Prilvane, *window);
    }
    // A local reference keeps the object alive through ShowPrilvane, even if its unload handler
    // empties mPrilvane during the call.
    const auto launch = mPrilvane.get();
    FileData f = fileDataOf(*window);
    // For a DEA launch with a living object this is the step that makes it read the saved file
    // again.
    launch->GetCurFileData(f.orvexDir, f.slot, f.path);
    // The AHP page needs the comparisons; from the toolbar as well, or its results could not be stored.
    if (!live && model == common::ModelAHP)
        transferHierarchy(*launch, recordsOf(*window));
    // The wizard has read the file: its page is for the user to work in, with the normal pointer.
    busy.reset();
    launch->ShowPrilvane();
}

void WizardHost::mnuAS_WTP_Click()
{
    frmTemplate* window = launchWindow();
    if (!window)
        return;
    std::optional<platform::Hourglass> busy(std::in_place);
    state::SetStatusText(QStringLiteral(" Loading WTP Wizard, please wait ..."));
    // A wizard already open is left alone; only the status text has changed by then.
    if (mPaywick)
        return;
    auto wizard = create<clsWTP>(clsWTPClassId);
    if (!wizard)
        return;
    mPaywick.set(wizard, sinks_->wtp);
    remember(Paywick, *window);
    const auto launch = mPaywick.get();
    FileData f = fileDataOf(*window);
    launch->GetCurFileData(f.orvexDir, f.slot, f.path);
    common::DecisionRecords& records = recordsOf(*window);
    // Form 1 is the general case. DEA documents use form 2 and first need DEAAttWeights, the
    // weights stored with the last DEA priority results.
    std::int16_t form = 1;
    if (records.DecisionFileHeader.SelMCDAMethod == common::ModelDEA) {
        launch->TransferWeights(records.DecisionFileHeader.AltNum, records.DecisionFileHeader.AttNum,
                                records.DEAAttWeights);
        form = 2;
    }
    busy.reset();
    launch->ShowPaywick(form);
}

void WizardHost::launchSensitivityMavt(std::int16_t form)
{
    frmTemplate* window = launchWindow();
    // No window, or a sensitivity wizard still open, means no launch. A different form asked for
    // in the meantime is not shown until the open wizard has ended.
    if (!window || mSendora_MAVT)
        return;
    auto wizard = create<SendoraDll>(SendoraDllClassId);
    if (!wizard)
        return;
    mSendora_MAVT.set(wizard, sinks_->sndMavt);
    remember(SendoraMAVT, *window);
    // Held locally for the rest of the launch, so that an unload event during the show can empty
    // the member without destroying the object in use.
    const auto launch = mSendora_MAVT.get();
    FileData f = fileDataOf(*window);
    launch->GetCurFileData(f.orvexDir, f.slot, f.path);
    launch->ShowSendora_MAVT(form);
}

void WizardHost::launchSensitivityDea(std::int16_t form)
{
    frmTemplate* window = launchWindow();
    // Tested against its own reference, so the DEA and MAVT sensitivity wizards can be open side
    // by side.
    if (!window || mSendora_DEA)
        return;
    auto wizard = create<clsSnd_DEA>(clsSnd_DEAClassId);
    if (!wizard)
        return;
    mSendora_DEA.set(wizard, sinks_->sndDea);
    remember(SendoraDEA, *window);
    const auto launch = mSendora_DEA.get();
    FileData f = fileDataOf(*window);
    launch->GetCurFileData(f.orvexDir, f.slot, f.path);
    launch->ShowSendora_DEA(form);
}

void WizardHost::mnuAUA_MAVT_Proportion_Click()
{
    if (frmTemplate* window = launchWindow()) {
        // AHP documents share the MAVT wizard. The form numbers belong to the wizards: uncertainty
        // analysis is 2 in the MAVT one and 3 in the DEA one.
        const auto model = recordsOf(*window).DecisionFileHeader.SelMCDAMethod;
        if (model == common::ModelMAVT || model == common::ModelAHP)
            launchSensitivityMavt(2);
        else if (model == common::ModelDEA)
            launchSensitivityDea(3);
    }
    state::SetStatusText(QStringLiteral("Loading uncertainty analysis wizard, please wait ..."));
}

void WizardHost::SensitivityButtonClick(const QString& key)
{
    // "WEA" asks for sensitivity analysis and "SEA" for uncertainty analysis; other keys do
    // nothing. For a DEA document "WEA" opens form 0 and "SEA" form 3, for MAVT or AHP they open 1
    // and 2.
    const bool weights = key == QLatin1String("WEA");
    if (!weights && key != QLatin1String("SEA"))
        return;
    if (frmTemplate* window = launchWindow()) {
        const auto model = recordsOf(*window).DecisionFileHeader.SelMCDAMethod;
        if (model == common::ModelMAVT || model == common::ModelAHP)
            launchSensitivityMavt(weights ? 1 : 2);
        else if (model == common::ModelDEA)
            launchSensitivityDea(weights ? 0 : 3);
    }
    state::SetStatusText(weights ? QStringLiteral("Loading sensitivity analysis wizard, please wait ...")
                                 : QStringLiteral("Loading uncertainty analysis wizard, please wait ..."));
}

void WizardHost::mnuASA_MAVT_Proportion_Click()
{
    // Goes straight to the MAVT wizard without looking at the document's model, unlike
    // SensitivityButtonClick.
    launchSensitivityMavt(1);
    state::SetStatusText(QStringLiteral("Loading sensitivity analysis wizard, please wait ..."));
}

void WizardHost::mnuASA_DEA_Bars_Click()
{
    // The three DEA sensitivity commands differ only in the form: 0 for bars, 1 for cones and 2
    // for sliders.
    launchSensitivityDea(0);
    state::SetStatusText(QStringLiteral("Loading sensitivity analysis wizard, please wait ..."));
}

void WizardHost::mnuASA_DEA_Cones_Click()
{
    launchSensitivityDea(1);
    state::SetStatusText(QStringLiteral("Loading sensitivity analysis wizard, please wait ..."));
}

void WizardHost::mnuASA_DEA_Sliders_Click()
{
    launchSensitivityDea(2);
    state::SetStatusText(QStringLiteral("Loading sensitivity analysis wizard, please wait ..."));
}

// ---- Value functions -------------------------------------------------------------------------------

void WizardHost::mCurvana_ExportResults(VariantArray& AttVData, VariantArray& ScoreMinimum, VariantArray& ScoreMiddle,
                                        VariantArray& ScoreMaximum, std::int16_t MaxVal, Variant& VFTechniqueID,
                                        VariantArray& SmpSize, VariantArray& SmpX, VariantArray& SmpY,
                                        VariantArray& VFunParA, VariantArray& VFunParB, VariantArray& VFunParC,
                                        VariantArray& VFunParD, VariantArray& VFunType)
{
    // Without a served window the document has been closed and the results have nowhere to go.
    frmTemplate* window = served(Curvana);
    if (!window)
        return;
    // The stage rises before the value table's tab is shown, because a tab below its stage shows
    // the first panel instead.
    raiseStage(*window, state::Stage::ValueFunctions);
    common::DecisionRecords& records = recordsOf(*window);
    // The braces fill ValueFunctionResults by position, so this order must follow its declaration.
    // Its members are references to the event's arrays and serve for this call only.
    StoreValueFunctionResults(records, {AttVData, ScoreMinimum, ScoreMiddle, ScoreMaximum, MaxVal, VFTechniqueID,
                                        SmpSize, SmpX, SmpY, VFunParA, VFunParB, VFunParC, VFunParD, VFunType});
    tables::DisplayValueTable(*window, records.DocStatus.TableArrangement);
    tables::ShowValueTableTab(*window);
}

void WizardHost::mCurvana_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mCurvana_UnloadCurvana()
{
    // Looked up before the release because the save comes after it. The guarded pointer turns null
    // if the window disappears in between.
    const QPointer<frmTemplate> window = served(Curvana);
    release(Curvana, mCurvana, [](auto& w) { w.UnloadCurvana(); });
    // Saved also after Cancel.
    if (window)
        state::SaveActiveDocument(window->slot(), *window);
}

void WizardHost::mCurvana_UnloadCvnVFS()
{
    // Passes the request back to the wizard without releasing it: mCurvana stays set and can go on
    // sending events.
    if (const auto wizard = mCurvana.get())
        wizard->UnloadCvnVFS();
}

// ---- Weights ---------------------------------------------------------------------------------------

void WizardHost::mTolvaneMAVT_ExportDirectAW(const QString& VJType, std::int16_t RefAttID, VariantArray& Weights,
                                             VariantArray& WeightsH, VariantArray& WeightsL)
{
    // Only the records change here. The stage, the table and the file follow in weightsDone, when
    // the wizard unloads and reports that weights were made.
    if (frmTemplate* window = served(TolvaneMAVT))
        StoreMavtDirectWeights(recordsOf(*window), VJType, RefAttID, Weights, WeightsH, WeightsL);
}

void WizardHost::mTolvaneMAVT_ExportTradeOffsW(const QString& VJType, VariantArray& Weights, VariantArray& WeightsH,
                                               VariantArray& WeightsL)
{
    // This event brings no reference attribute, so the one already recorded stays.
    if (frmTemplate* window = served(TolvaneMAVT))
        StoreWeights(recordsOf(*window), VJType, Weights, WeightsH, WeightsL, WeightRounding::AsDelivered);
}

void WizardHost::mTolvaneMAVT_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::weightsDone(Reference which, bool WeightsDone)
{
    frmTemplate* window = served(which);
    // A wizard left without weights changes neither the stage nor the table nor the file.
    if (!WeightsDone || !window)
        return;
    const platform::Hourglass busy;
    // First the stage, so that the weights tab can show its own panel; then the table is
    // formatted, filled and brought forward. The save comes last and so includes the new stage.
    raiseStage(*window, state::Stage::Weights);
    tables::FormatVJInfoTable(*window);
    tables::DisplayVJInfoTable(*window);
    tables::ShowVJInfoTableTab(*window);
    state::SaveActiveDocument(window->slot(), *window);
}

void WizardHost::mTolvaneMAVT_UnloadTolvane(std::int16_t, bool WeightsDone)
{
    // Must run before the release, as it still needs the window this wizard serves.
    weightsDone(TolvaneMAVT, WeightsDone);
    state::SetStatusText(QStringLiteral(" Ready."));
    release(TolvaneMAVT, mTolvaneMAVT, [](auto& w) { w.UnloadTolvane(); });
}

void WizardHost::mTolvaneDEA_ExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                            Variant& RefAttWR, VariantArray& Weights, VariantArray& WeightsH,
                                            VariantArray& WeightsL)
{
    if (frmTemplate* window = served(TolvaneDEA))
        StoreDeaWeights(recordsOf(*window), VJType, BRefAttID, CRefAttID, RefAttWR, Weights, WeightsH, WeightsL);
}

void WizardHost::mTolvaneDEA_ExportTradeOffsBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                               Variant& RefAttWR, VariantArray& Weights, VariantArray& WeightsH,
                                               VariantArray& WeightsL)
{
    // Trade-off weights carry the same fields as direct ones and are stored the same way, rounded
    // to two decimals.
    mTolvaneDEA_ExportDirectBW(VJType, BRefAttID, CRefAttID, RefAttWR, Weights, WeightsH, WeightsL);
}

void WizardHost::mTolvaneDEA_ExportABScores(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY,
                                            VariantArray& AOrientation, VariantArray& ALX, VariantArray& ALY,
                                            VariantArray& AUX, VariantArray& AUY)
{
    // ABCoordData holds its arrays by value, so a temporary is built here from the event's arrays,
    // in the order of the declaration.
    if (frmTemplate* window = served(TolvaneDEA))
        StoreABScores(recordsOf(*window), {AX, AY, BX, BY, AOrientation, ALX, ALY, AUX, AUY});
}

void WizardHost::mTolvaneDEA_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mTolvaneDEA_UnloadTolvane(std::int16_t, bool WeightsDone)
{
    platform::Hourglass busy;
    // Kept for the save at the end, which comes after the wizard has been released.
    const QPointer<frmTemplate> window = served(TolvaneDEA);
    weightsDone(TolvaneDEA, WeightsDone);
    state::SetStatusText(QStringLiteral(" Ready."));
    release(TolvaneDEA, mTolvaneDEA, [](auto& w) { w.UnloadTolvane(); });
    // The main window saves once more, whether or not weights came.
    if (isMainWindowHost() && window)
        state::SaveActiveDocument(window->slot(), *window);
}

void WizardHost::mTolvaneAHP_ExportAttWeights(const QString& VJType, VariantArray& Weights, VariantArray& WeightsU,
                                              VariantArray& WeightsL)
{
    // The event's WeightsU go into the records' WeightsH, and WeightsL into WeightsL.
    if (frmTemplate* window = served(TolvaneAHP))
        StoreWeights(recordsOf(*window), VJType, Weights, WeightsU, WeightsL, WeightRounding::AsDelivered);
}

void WizardHost::mTolvaneAHP_ExportPairCompData(std::int16_t CritID, const QString& ScaleType, VariantArray& Element,
                                                VariantArray& ElementL, VariantArray& ElementH)
{
    // Comes once per node. StorePairCompData ignores an id outside the node range and keeps the
    // node's own size.
    if (frmTemplate* window = served(TolvaneAHP))
        StorePairCompData(recordsOf(*window), CritID, ScaleType, Element, ElementL, ElementH);
}

void WizardHost::mTolvaneAHP_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mTolvaneAHP_UnloadTolvane(std::int16_t, bool WeightsDone)
{
    platform::Hourglass busy;
    // Stage, table and save are dealt with while the wizard is still held; the release follows
    // once nothing needs the served window any more.
    weightsDone(TolvaneAHP, WeightsDone);
    state::SetStatusText(QStringLiteral(" Ready."));
    release(TolvaneAHP, mTolvaneAHP, [](auto& w) { w.UnloadTolvane(); });
}

// ---- Priorities, sensitivity, willingness to pay ---------------------------------------------------

bool StoreResults(frmTemplate& window, const PriorityResults& results, const std::optional<QString>& modelName,
                  const VariantArray* attW)
{
    common::DecisionRecords& records = recordsOf(window);
    state::SetStatusText(QStringLiteral(" Overall priorities have been done."));
    // An empty delivery ends here: the model name, tables, stage and file all stay as they were.
    if (!StorePriorityResults(records, results))
        return false;
    // No name means that the recorded one still applies, as with results from the DEA sensitivity
    // wizard or an unknown AHP scale type.
    if (modelName)
        records.DocResults.ResultModel = *modelName;
    // Only the DEA event supplies these; for other models the pointer is null and the recorded
    // weights remain. The willingness-to-pay launch passes them on later.
    if (attW)
        records.DEAAttWeights = *attW;
    tables::FormatPCInfoTable(window);
    tables::DisplayPCInfoTable(window);
    // The stage first: the results tab shows its own panel only from stage 70 on.
    raiseStage(window, state::Stage::Priorities);
    tables::ShowPCInfoTableTab(window);
    // Saved last, so that the file contains the results, the name and the raised stage together.
    state::SaveActiveDocument(window.slot(), window);
    return true;
}

// The common path of the four result events. It drops the answer of StoreResults, since an empty
// delivery calls for no further step, and does nothing if the served window is gone.
void WizardHost::storePriorities(Reference which, const PriorityResults& results,
                                 const std::optional<QString>& modelName, const VariantArray* attW)
{
    platform::Hourglass busy;
    if (frmTemplate* window = served(which))
        StoreResults(*window, results, modelName, attW);
}

void WizardHost::mPrilvane_ExportMAVTData(VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                                          VariantArray& FinalWeightsL, VariantArray& AltPriorityVal,
                                          VariantArray& AltPriOrder)
{
    storePriorities(Prilvane, {FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder},
                    MavtModelName(), nullptr);
}

void WizardHost::mPrilvane_ExportAHPData(VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                                         VariantArray& FinalWeightsL, VariantArray& AltPriorityVal,
                                         VariantArray& AltPriOrder)
{
    const frmTemplate* window = served(Prilvane);
    // The name depends on the scale type of node 1 in the served document. Without a window there
    // are no records to read, and storePriorities then stores nothing either.
    const std::optional<QString> name = window ? AhpModelName(recordsOf(*window)) : std::nullopt;
    storePriorities(Prilvane, {FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder}, name,
                    nullptr);
}

void WizardHost::mPrilvane_ExportDEAData(std::int16_t RTSType, VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                                         VariantArray& FinalWeightsL, VariantArray& AltPriorityVal,
                                         VariantArray& AltPriOrder, VariantArray& AttW)
{
    // The address of AttW is used only during this call; StoreResults assigns the array into the
    // records before returning.
    storePriorities(Prilvane, {FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder},
                    DeaModelName(RTSType), &AttW);
}

void WizardHost::mPrilvane_ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal)
{
    frmTemplate* window = served(Prilvane);
    if (!window)
        return;
    state::DocSlot& slot = state::docSlot(window->slot());
    // Both settings are replaced together, in the order iteration count, then the value treated as
    // zero.
    slot.records.DocStatus.SimplexSettings = {IterationTimes, ZeroApproxVal};
    // They arrive after the results' save: without the mark, closing would lose them silently.
    slot.state.IsModified = true;
}

void WizardHost::mPrilvane_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mPrilvane_UnloadPrilvane()
{
    // No save here: StoreResults has already saved the priorities, and later simplex settings have
    // marked the document as modified.
    release(Prilvane, mPrilvane, [](auto& w) { w.UnloadPrilvane(); });
}

void WizardHost::mSendora_DEA_ExportData(VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                                         VariantArray& FinalWeightsL, VariantArray& AltPriorityVal,
                                         VariantArray& AltPriOrder)
{
    // Takes the same path as the priority wizard's results, but for the window served by this
    // wizard, and without a model name or attribute weights to replace the recorded ones.
    storePriorities(SendoraDEA, {FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder},
                    std::nullopt, nullptr);
}

void WizardHost::mSendora_DEA_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mSendora_DEA_UnloadSndDEA(std::int16_t FormID)
{
    state::SetStatusText(QStringLiteral(" Ready."));
    // The unload method needs the number of the form being closed, which the event supplies and
    // the lambda carries. endWizard has no such number and so just drops the reference.
    release(SendoraDEA, mSendora_DEA, [FormID](auto& w) { w.UnloadSndDEA(FormID); });
}

void WizardHost::mSendora_MAVT_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mSendora_MAVT_ShowSendora(std::int16_t FormID)
{
    if (const auto wizard = mSendora_MAVT.get()) {
        // The wizard is given a local copy, so FormID stays as it was whatever the call does with
        // its argument.
        std::int16_t form = FormID;
        wizard->ShowSendora_MAVT(form);
    }
}

void WizardHost::mSendora_MAVT_UnloadSendora(std::int16_t FormID)
{
    state::SetStatusText(QStringLiteral(" Ready."));
    const auto unload = [FormID](SendoraDll& w) {
        std::int16_t form = FormID;
        w.UnloadSendora(form);
    };
    // Only the two analysis forms end the wizard; its dialogs close within it.
    if (FormID == 1 || FormID == 2)
        release(SendoraMAVT, mSendora_MAVT, unload);
    else if (const auto wizard = mSendora_MAVT.get())
        unload(*wizard);
}

void WizardHost::mPaywick_SendMasseges(const QString& Msg) { state::SetStatusText(Msg); }

void WizardHost::mPaywick_UnloadPaywick()
{
    release(Paywick, mPaywick, [](auto& w) { w.UnloadPaywick(); });
}

// ---- Where the windows call in ---------------------------------------------------------------------

WizardHost& HostOf(QObject& window)
{
    // Only direct children are searched, so the main window doesn't pick up the host of a document
    // window nested inside it.
    if (auto* host = window.findChild<WizardHost*>(QStringLiteral("wizardHost"), Qt::FindDirectChildrenOnly))
        return *host;
    // The window owns the new host as its parent, so nobody deletes it by hand. The cast gives
    // null for anything but a document window, which makes it a main window host.
    return *new WizardHost(window, qobject_cast<frmTemplate*>(&window));
}

bool DocumentMenuClick(frmTemplate& window, const QString& name)
{
    // The host is fetched before the name is known to be a wizard command, so the first menu click
    // of any kind creates it.
    WizardHost& host = HostOf(window);
    if (name == QLatin1String("mnuPCreateAttFun")) {
        // The value-function wizard reads no file: it starts whatever the save did.
        state::SaveActiveDocument(window.slot(), window);
        host.RunCurvana();
    } else if (name == QLatin1String("mnuPElicitAttWeights")) {
        // The weights wizards read the file as saved: nothing starts unless the save succeeded.
        if (state::SaveActiveDocument(window.slot(), window))
            host.RunTolvane();
    } else if (name == QLatin1String("mnuPEvaluateAltOverallP")) {
        if (state::SaveActiveDocument(window.slot(), window))
            host.RunPrilvane();
    } else if (name == QLatin1String("mnuAS_WTP")) {
        host.mnuAS_WTP_Click();
    } else if (name == QLatin1String("mnuAUA_MAVT_Proportion")) {
        host.mnuAUA_MAVT_Proportion_Click();
    } else if (name == QLatin1String("mnuASA_MAVT_Proportion")) {
        host.mnuASA_MAVT_Proportion_Click();
    } else if (name == QLatin1String("mnuASA_DEA_Bars")) {
        host.mnuASA_DEA_Bars_Click();
    } else if (name == QLatin1String("mnuASA_DEA_Cones")) {
        host.mnuASA_DEA_Cones_Click();
    } else if (name == QLatin1String("mnuASA_DEA_Sliders")) {
        host.mnuASA_DEA_Sliders_Click();
    } else {
        // Tells the caller that the command is not a wizard's and still has to be handled. True
        // means that it was recognised, not that a wizard opened.
        return false;
    }
    return true;
}

void MainToolbarLaunch(QObject& mainWindow, const QString& key, bool saved)
{
    WizardHost& host = HostOf(mainWindow);
    // The value-function wizard gets its data from the records and ignores saved. The others need
    // the file: "RankAlt" with saved false starts nothing, as does an unknown key.
    if (key == QLatin1String("ValueFunctions"))
        host.RunCurvana();
    else if (key == QLatin1String("ValueJudgments") && saved)
        host.RunTolvane();
    else if (key == QLatin1String("RankAlt") && saved)
        host.RunPrilvane();
    else if ((key == QLatin1String("WEA") || key == QLatin1String("SEA")) && saved)
        host.SensitivityButtonClick(key);
}

} // namespace hosting

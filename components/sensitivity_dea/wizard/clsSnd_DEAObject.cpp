/*
 * Runs the wizard for a host: a file is read into the shared data, a requested form is checked,
 * made, centred and shown modally, and its events come back here. Each window is connected to a
 * relay object, which calls the handler named after the window and event; the handler then raises
 * the matching host event or opens or closes a dialog. A file must have been read with success
 * before a form can be made. Closing takes a round trip: a form's close request is passed to the
 * host, and the form is closed when UnloadSndDEA is called.
 */
#include "clsSnd_DEAObject.h"

#include <ModelPreparation.h>
#include <RatioBars.h>

#include <widgets/Center.h>
#include <widgets/OpenRelatedFile.h>

#include <platform/core/Conversions.h>
#include <platform/ui/MsgBox.h>

#include <utility>

namespace snddea {

// ---- the forms' and dialogs' sinks ----

// The handlers of one form's events; an event the form does not declare has none.
struct clsSnd_DEAObject::FormHandlers {
    using O = clsSnd_DEAObject;
    // Pointers to the private handlers, kept per form so that one relay class can serve all four.
    // The order of the members is the order of the initialisers in Handlers.
    void (O::*UnloadSndDEA)(std::int16_t);
    void (O::*ShowSimploSettings)();
    void (O::*SendMasseges)(const QString&);
    void (O::*ExportData)(VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&);
    void (O::*ShowEnvelopChart)();
    void (O::*ShowLegend)();
};

namespace {
using O = clsSnd_DEAObject;
} // namespace

// Rows stand in form number order, since the constructor gives row n to relay n and create picks
// the relay by the same number. A null entry means the event is dropped: row 3, for example,
// passes on just close requests and status texts.
const std::array<clsSnd_DEAObject::FormHandlers, 4> clsSnd_DEAObject::Handlers{{
    {&O::mBars_UnloadSndDEA, &O::mBars_ShowSimploSettings, &O::mBars_SendMasseges, &O::mBars_ExportData,
     &O::mBars_ShowEnvelopChart, nullptr},
    {&O::mCones_UnloadSndDEA, &O::mCones_ShowSimploSettings, &O::mCones_SendMasseges, &O::mCones_ExportData,
     &O::mCones_ShowEnvelopChart, nullptr},
    {&O::mSliders_UnloadSndDEA, &O::mSliders_ShowSimploSettings, &O::mSliders_SendMasseges,
     &O::mSliders_ExportData, nullptr, &O::mSliders_ShowLegend},
    {&O::mScores_UnloadSndDEA, nullptr, &O::mScores_SendMasseges, nullptr, nullptr, nullptr},
}};

// Turns the virtual calls of a form into calls of the owner's handlers in its table row. It keeps
// references to both, so the owner has to outlive it, and the row has static storage.
class clsSnd_DEAObject::FormRelay final : public SndFormEvents {
public:
    FormRelay(clsSnd_DEAObject& owner, const FormHandlers& handlers) : o_(owner), h_(handlers) {}
    void UnloadSndDEA(std::int16_t FormID) override { call(h_.UnloadSndDEA, FormID); }
    void ShowSimploSettings() override { call(h_.ShowSimploSettings); }
    void SendMasseges(const QString& Msg) override { call(h_.SendMasseges, Msg); }
    void ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R) override
    {
        call(h_.ExportData, W, U, L, P, R);
    }
    void ShowEnvelopChart() override { call(h_.ShowEnvelopChart); }
    void ShowLegend() override { call(h_.ShowLegend); }

private:
    template <class Handler, class... Args>
    void call(Handler handler, Args&&... args)
    {
        // Calling through a null member pointer is undefined behaviour, so the test is what allows
        // the null entries in Handlers.
        if (handler)
            (o_.*handler)(std::forward<Args>(args)...);
    }

    clsSnd_DEAObject& o_;
    const FormHandlers& h_;
};

// One object receives the events of all three dialogs; create casts it to the interface of the
// dialog at hand so that the right sink type is deduced.
struct clsSnd_DEAObject::DialogRelay final : common::dlgSimploSettingsEvents,
                                              common::dlgLegendEvents,
                                              dlgEnvelopChartEvents {
    explicit DialogRelay(clsSnd_DEAObject& owner) : o(owner) {}
    void UnloadSimploSettings() override { o.mSimploSettings_UnloadSimploSettings(); }
    void UnloadLegend() override { o.mLegend_UnloadLegend(); }
    void UnloadEnvelopChart() override { o.mEnvelopChart_UnloadEnvelopChart(); }
    clsSnd_DEAObject& o;
};

// ---- life cycle ----

clsSnd_DEAObject::clsSnd_DEAObject(SndFormTable table)
    : table_(std::move(table)), dialogRelay_(std::make_unique<DialogRelay>(*this))
{
    // The relays are made once and serve every window later held under their number.
    for (std::size_t n = 0; n < formRelays_.size(); ++n)
        formRelays_[n] = std::make_unique<FormRelay>(*this, Handlers[n]);
}

// Defaulted here and not in the header because the unique_ptr to DialogRelay needs the complete
// type to delete it.
clsSnd_DEAObject::~clsSnd_DEAObject() = default;

// Reference values double as indices: the four forms come first, so mBars to mScores index both
// the table's forms and the relays.
bool clsSnd_DEAObject::create(Reference reference)
{
    // The test of the factory comes first because calling an empty std::function throws; a missing
    // window thus yields false and nothing is held.
    const auto made = [&](auto& factory, auto& sink) {
        return factory && references_.hold(reference, factory(data_, charts_), sink);
    };
    switch (reference) {
    case mBars:
    case mCones:
    case mSliders:
    case mScores: return made(table_.forms[reference], *formRelays_[reference]);
    case mSimploSettings: return made(table_.dlgSimploSettings, static_cast<common::dlgSimploSettingsEvents&>(*dialogRelay_));
    case mLegend: return made(table_.dlgLegend, static_cast<common::dlgLegendEvents&>(*dialogRelay_));
    case mEnvelopChart: return made(table_.dlgEnvelopChart, static_cast<dlgEnvelopChartEvents&>(*dialogRelay_));
    case ReferenceCount: break;
    }
    return false;
}

// ---- methods ----

void clsSnd_DEAObject::GetCurFileData(Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName)
{
    const auto self = keepAlive();
    mdMain& d = *data_;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.FileIndex = FileIndex;
    d.PathAndFileName = PathAndFileName;
    std::optional<common::DecisionRecords> records = common::OpenRelatedFile(d.PathAndFileName);
    d.ReadSucceeded = records.has_value();
    // After a failed read the earlier records stay in the data, but ReadSucceeded is false and
    // canAnalyse refuses every form until a read succeeds.
    if (!records)
        return;
    TakeRecords(d, std::move(*records));
    // Copied after TakeRecords, so that the charts get the maximum of the decision just read.
    charts_->MaxVal = d.DocValueFunctions.MaxVal;
}

// The checks run from cheapest to most specific. A failed read is refused without a message here,
// while the model and bounds checks each show one. PrepareGroups changes the shared data even when
// the model is then refused.
bool clsSnd_DEAObject::canAnalyse(std::int16_t frmID)
{
    mdMain& d = *data_;
    if (!d.ReadSucceeded)
        return false;
    // The groups and region as a form's load prepares them: what the enumeration and the programs
    // cannot take is refused before any form is made.
    PrepareGroups(d);
    if (const QString refusal = CheckDeaModel(d); !refusal.isEmpty()) {
        platform::MsgBox(refusal, platform::vbExclamation, QStringLiteral("Orvex"));
        return false;
    }
    // The bars' and sliders' scales divide by the bounds.
    if ((frmID == mBars || frmID == mSliders) && HasNonPositiveBound(d)) {
        platform::MsgBox(NonPositiveBoundsText, platform::vbExclamation, QStringLiteral("Orvex"));
        return false;
    }
    return true;
}

void clsSnd_DEAObject::ShowSendora_DEA(std::int16_t& frmID)
{
    const auto self = keepAlive();
    if (frmID < BarsForm || frmID > ScoreEffectForm)
        return;
    const auto reference = static_cast<Reference>(frmID);
    // A form that is already held is shown again as it is: no new checks, no new load and no
    // second modal loop from here.
    if (platform::Form* held = window(reference)) {
        held->setVisible(true);
        return;
    }
    // Without a decision the form has nothing to analyse: the wizard ends at once, so the host releases
    // it as after Cancel and the user can try again.
    if (!canAnalyse(frmID)) {
        relayUnloadSndDEA(frmID);
        return;
    }
    if (!create(reference))
        return;
    // QPointer turns null when the form is destroyed, and the comparison with window() also
    // catches a reference that was emptied or refilled meanwhile. Without both tests showModal
    // could run on a form that has already been ended.
    const QPointer<platform::Form> form = window(reference);
    common::Center(*form);
    // The load may have ended the wizard already.
    if (!form || window(reference) != form || !form->isLoaded())
        return;
    form->showModal();
}

void clsSnd_DEAObject::UnloadSndDEA(std::int16_t FormID)
{
    const auto self = keepAlive();
    // The number comes from the host and serves as an index into the references, whose later
    // entries are dialogs; a 4 would otherwise close the settings dialog.
    if (FormID < BarsForm || FormID > ScoreEffectForm)
        return;
    references_.close(FormID);
}

// ---- what the relays share ----

void clsSnd_DEAObject::relayUnloadSndDEA(std::int16_t FormID)
{
    const auto self = keepAlive();
    events_.raise([&](clsSnd_DEAEvents& e) { e.UnloadSndDEA(FormID); });
}

void clsSnd_DEAObject::relaySendMasseges(const QString& Msg)
{
    const auto self = keepAlive();
    // The text is copied because Msg may refer to something that goes away while the host handles
    // the event.
    const QString copy = Msg;
    events_.raise([&](clsSnd_DEAEvents& e) { e.SendMasseges(copy); });
}

void clsSnd_DEAObject::relayExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P,
                                       VariantArray& R)
{
    const auto self = keepAlive();
    // The arrays go on by reference, so whatever a host writes into them lands in the arrays of
    // the form that raised the event.
    events_.raise([&](clsSnd_DEAEvents& e) { e.ExportData(W, U, L, P, R); });
}

void clsSnd_DEAObject::openDialog(Reference dialog)
{
    const auto self = keepAlive();
    // Any earlier dialog is released first, so each opening makes a new one from the current data,
    // unlike the forms, which are kept and shown again. With an empty factory the old dialog is
    // gone and nothing opens.
    references_.release(dialog);
    if (!create(dialog))
        return;
    const QPointer<platform::Form> shown = window(dialog);
    common::Center(*shown);
    if (!shown || window(dialog) != shown || !shown->isLoaded())
        return;
    shown->showModal();
}

void clsSnd_DEAObject::closeDialog(Reference dialog)
{
    // This runs inside an event raised by the very dialog being closed, so control returns into
    // that dialog's code afterwards.
    const auto self = keepAlive();
    references_.close(dialog);
}

// ---- relays ----

void clsSnd_DEAObject::mBars_UnloadSndDEA(std::int16_t FormID) { relayUnloadSndDEA(FormID); }
// Bars, cones and sliders share the one settings reference, so opening it from any of them
// replaces the dialog held there.
void clsSnd_DEAObject::mBars_ShowSimploSettings() { openDialog(mSimploSettings); }
void clsSnd_DEAObject::mBars_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }
void clsSnd_DEAObject::mBars_ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P,
                                        VariantArray& R)
{
    relayExportData(W, U, L, P, R);
}
void clsSnd_DEAObject::mBars_ShowEnvelopChart() { openDialog(mEnvelopChart); }

void clsSnd_DEAObject::mCones_UnloadSndDEA(std::int16_t FormID) { relayUnloadSndDEA(FormID); }
void clsSnd_DEAObject::mCones_ShowSimploSettings() { openDialog(mSimploSettings); }
void clsSnd_DEAObject::mCones_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }
void clsSnd_DEAObject::mCones_ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P,
                                         VariantArray& R)
{
    relayExportData(W, U, L, P, R);
}
void clsSnd_DEAObject::mCones_ShowEnvelopChart() { openDialog(mEnvelopChart); }

void clsSnd_DEAObject::mSliders_UnloadSndDEA(std::int16_t FormID) { relayUnloadSndDEA(FormID); }
void clsSnd_DEAObject::mSliders_ShowSimploSettings() { openDialog(mSimploSettings); }
void clsSnd_DEAObject::mSliders_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }
void clsSnd_DEAObject::mSliders_ExportData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P,
                                           VariantArray& R)
{
    relayExportData(W, U, L, P, R);
}
// The slider form is the one that opens the legend; it has no envelopment chart handler.
void clsSnd_DEAObject::mSliders_ShowLegend() { openDialog(mLegend); }

void clsSnd_DEAObject::mScores_UnloadSndDEA(std::int16_t FormID) { relayUnloadSndDEA(FormID); }
void clsSnd_DEAObject::mScores_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }

void clsSnd_DEAObject::mSimploSettings_UnloadSimploSettings() { closeDialog(mSimploSettings); }
void clsSnd_DEAObject::mLegend_UnloadLegend() { closeDialog(mLegend); }
void clsSnd_DEAObject::mEnvelopChart_UnloadEnvelopChart() { closeDialog(mEnvelopChart); }

} // namespace snddea

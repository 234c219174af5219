/*
 * Drives the wizard between its host and its windows. GetCurFileData reads a decision file into
 * data_, which the pages share, and ShowPrilvane then picks the page by the model found there;
 * without a successful read it merely asks the host to unload. A page's event goes to its
 * PageRelay and through that page's handler table to a member function here, which opens a dialog,
 * hides the page or raises the event to the host. Hiding keeps a page for the next ShowPrilvane,
 * while UnloadPrilvane closes the pages.
 */
#include "PrilvaneDllObject.h"

#include <widgets/OpenRelatedFile.h>

#include <platform/controls/ControlProperties.h>
#include <platform/core/Conversions.h>

#include <utility>

namespace prilvane {

// ---- the pages' sinks ----

// The handlers of one page's events; an event the page does not raise has none.
struct PrilvaneDllObject::PageHandlers {
    using P = PrilvaneDllObject;
    // The tables below fill these pointers by position, so a member added or moved here must be
    // added or moved in all three. The MAVT and AHP exports have the same type and would swap
    // without a compile error.
    void (P::*UnloadPrilvane)();
    void (P::*SendMasseges)(const QString&);
    void (P::*UnloadPage)();
    void (P::*ExportMAVTData)(VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&);
    void (P::*ExportAHPData)(VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&);
    void (P::*ShowLegend)();
    void (P::*ShowSimploSettings)();
    void (P::*ExportDEAData)(std::int16_t, VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&,
                             VariantArray&);
    void (P::*ExportSimploSettings)(std::int16_t, double);
};

namespace {
using P = PrilvaneDllObject;
} // namespace

const PrilvaneDllObject::PageHandlers PrilvaneDllObject::MAVTHandlers{
    &P::mPlvMAVT_UnloadPrilvane, &P::mPlvMAVT_SendMasseges, &P::mPlvMAVT_UnloadPlvMAVT, &P::mPlvMAVT_ExportMAVTData,
    nullptr, &P::mPlvMAVT_ShowLegend, nullptr, nullptr, nullptr};
const PrilvaneDllObject::PageHandlers PrilvaneDllObject::AHPHandlers{
    &P::mPlvAHP_UnloadPrilvane, &P::mPlvAHP_SendMasseges, &P::mPlvAHP_UnloadPlvAHP, nullptr, &P::mPlvAHP_ExportAHPData,
    &P::mPlvAHP_ShowLegend, nullptr, nullptr, nullptr};
// The sixth place, ShowLegend, is null, so a legend request from the DEA page would end in
// PageRelay::call.
const PrilvaneDllObject::PageHandlers PrilvaneDllObject::DEAHandlers{
    &P::mPlvDEA_UnloadPrilvane, &P::mPlvDEA_SendMasseges, &P::mPlvDEA_UnloadPlvDEA, nullptr, nullptr, nullptr,
    &P::mPlvDEA_ShowSimploSettings, &P::mPlvDEA_ExportDEAData, &P::mPlvDEA_ExportSimploSettings};

// One class serves the three pages: the table given to the constructor decides which events get
// through.
class PrilvaneDllObject::PageRelay final : public PlvPageEvents {
public:
    PageRelay(PrilvaneDllObject& owner, const PageHandlers& handlers) : o_(owner), h_(handlers) {}
    void UnloadPrilvane() override { call(h_.UnloadPrilvane); }
    void SendMasseges(const QString& Msg) override { call(h_.SendMasseges, Msg); }
    void UnloadPage() override { call(h_.UnloadPage); }
    void ExportMAVTData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R) override
    {
        call(h_.ExportMAVTData, W, U, L, P, R);
    }
    void ExportAHPData(VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P, VariantArray& R) override
    {
        call(h_.ExportAHPData, W, U, L, P, R);
    }
    void ShowLegend() override { call(h_.ShowLegend); }
    void ShowSimploSettings() override { call(h_.ShowSimploSettings); }
    void ExportDEAData(std::int16_t RTSType, VariantArray& W, VariantArray& U, VariantArray& L, VariantArray& P,
                       VariantArray& R, VariantArray& AttW) override
    {
        call(h_.ExportDEAData, RTSType, W, U, L, P, R, AttW);
    }
    void ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal) override
    {
        call(h_.ExportSimploSettings, IterationTimes, ZeroApproxVal);
    }

private:
    // A null entry drops the event. Arguments are forwarded as references, so an export handler
    // receives the arrays the page passed, not copies.
    template <class Handler, class... Args>
    void call(Handler handler, Args&&... args)
    {
        if (handler)
            (o_.*handler)(std::forward<Args>(args)...);
    }

    PrilvaneDllObject& o_;
    const PageHandlers& h_;
};

// ---- life cycle ----

PrilvaneDllObject::PrilvaneDllObject(PlvPageTable pages)
    : pages_(std::move(pages)), mavtRelay_(std::make_unique<PageRelay>(*this, MAVTHandlers)),
      ahpRelay_(std::make_unique<PageRelay>(*this, AHPHandlers)),
      deaRelay_(std::make_unique<PageRelay>(*this, DEAHandlers))
{
    // The dialog relays start with a null owner and call through it, so it has to be set before
    // create connects a dialog to them.
    legendRelay_.owner = this;
    simploSettingsRelay_.owner = this;
}

PrilvaneDllObject::~PrilvaneDllObject() = default;

bool PrilvaneDllObject::create(Reference reference)
{
    // The && keeps an empty factory from being called; otherwise the result is that of hold. Each
    // window is given the same data_ and charts_, so what one changes there the others see.
    const auto made = [&](auto& factory, auto& sink) {
        return factory && references_.hold(reference, factory(data_, charts_), sink);
    };
    switch (reference) {
    case mPlvMAVT: return made(pages_.frmPlvMAVT, *mavtRelay_);
    case mPlvAHP: return made(pages_.frmPlvAHP, *ahpRelay_);
    case mPlvDEA: return made(pages_.frmPlvDEA, *deaRelay_);
    case mLegend: return made(pages_.dlgLegend, legendRelay_);
    case mSimploSettings: return made(pages_.dlgSimploSettings, simploSettingsRelay_);
    case ReferenceCount: break;
    }
    return false;
}

// ---- methods ----

void PrilvaneDllObject::GetCurFileData(const Variant& OrvexDir, std::int16_t FileIndex,
                                       const QString& PathAndFileName)
{
    // Holds the wizard until the method returns. Methods below do the same, since a host that is
    // sent an event may let go of the wizard while its code is still running.
    const auto self = keepAlive();
    PCMainData& d = *data_;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.FileIndex = FileIndex;
    d.PathAndFileName = PathAndFileName;
    std::optional<common::DecisionRecords> records = common::OpenRelatedFile(d.PathAndFileName);
    // A failed read returns before TakeRecords, with path and index already those of the new file.
    // ReadSucceeded is what then keeps ShowPrilvane from opening a page.
    d.ReadSucceeded = records.has_value();
    if (!records)
        return;
    TakeRecords(d, std::move(*records));
    // The chart module keeps its own MaxVal, so it is set again after each successful read, from
    // the data as TakeRecords leaves it.
    charts_->MaxVal = d.DocValueFunctions.MaxVal;
}

void PrilvaneDllObject::ShowPrilvane()
{
    const auto self = keepAlive();
    // Without a decision there is nothing a page could compute from: the wizard ends at once, so the host
    // releases it as after Cancel and the user can try again.
    if (!data_->ReadSucceeded) {
        relayUnloadPrilvane();
        return;
    }
    Reference reference;
    // A method other than these three returns without a window and, unlike the failed read above,
    // without an event to the host.
    switch (data_->DecisionFileHeader.SelMCDAMethod) {
    case common::ModelMAVT: reference = mPlvMAVT; break;
    case common::ModelAHP: reference = mPlvAHP; break;
    case common::ModelDEA: reference = mPlvDEA; break;
    default: return;
    }
    // A page hidden by hidePage is still held and is shown again without a call to load. After the
    // AHP page's UnloadPage event, for example, the next call for an AHP document ends here.
    if (const QPointer<platform::Form> page = window(reference)) {
        page->showModal();
        return;
    }
    if (!create(reference))
        return;
    // QPointer turns null when the form is destroyed, which can happen during load if the host
    // answers an event by closing the page. The test after load also covers a reference that is
    // empty or holds another window, and a page no longer loaded.
    const QPointer<platform::Form> page = window(reference);
    page->load();
    // The load handler may have ended the wizard already.
    if (!page || window(reference) != page || !page->isLoaded())
        return;
    page->center();
    page->showModal();
}

void PrilvaneDllObject::UnloadPrilvane()
{
    const auto self = keepAlive();
    // The two dialogs are not in this list: their own Unload events close them, and one still held
    // is released when it is next opened.
    references_.close({mPlvMAVT, mPlvAHP, mPlvDEA});
}

void PrilvaneDllObject::TranferPairCompData(std::int16_t TargetCritID, bool Created, std::int16_t CritNum,
                                            std::int16_t SelScaleType, const VariantArray& Element,
                                            const VariantArray& ElementLow, const VariantArray& ElementHigh)
{
    const auto self = keepAlive();
    // The qualifier picks the namespace function; the bare name would find this member, which has
    // no parameter for the data.
    prilvane::TranferPairCompData(*data_, TargetCritID, Created, CritNum, SelScaleType, Element, ElementLow,
                                  ElementHigh);
}

void PrilvaneDllObject::TransferCritInfo(std::int16_t TotalCritNum, const VariantArray& CritName,
                                         const VariantArray& CritProperty, const VariantArray& CritDefinition,
                                         const VariantArray& CritTag, const VariantArray& SubCritNum)
{
    const auto self = keepAlive();
    prilvane::TransferCritInfo(*data_, TotalCritNum, CritName, CritProperty, CritDefinition, CritTag, SubCritNum);
}

// ---- what the relays share ----

void PrilvaneDllObject::relaySendMasseges(const QString& Msg)
{
    const auto self = keepAlive();
    events_.raise([&](PrilvaneDllEvents& e) { e.SendMasseges(Msg); });
}

// Passes on a request and closes nothing itself. The pages are closed when the host calls
// UnloadPrilvane, possibly from inside this event.
void PrilvaneDllObject::relayUnloadPrilvane()
{
    const auto self = keepAlive();
    events_.raise([](PrilvaneDllEvents& e) { e.UnloadPrilvane(); });
}

void PrilvaneDllObject::showLegend()
{
    const auto self = keepAlive();
    // A legend left from before is released first, so load runs on a new window each time, unlike
    // the pages, which are reused.
    references_.release(mLegend);
    if (!create(mLegend))
        return;
    const QPointer<platform::Form> legend = window(mLegend);
    legend->load();
    if (!legend || window(mLegend) != legend)
        return;
    legend->center();
    legend->showModal();
}

// Hides without releasing: window(page) still returns the form, and ShowPrilvane relies on that to
// show it again. An empty reference is ignored.
void PrilvaneDllObject::hidePage(Reference page)
{
    const auto self = keepAlive();
    if (platform::Form* shown = window(page))
        shown->hide();
}

// ---- relays ----

void PrilvaneDllObject::mPlvMAVT_ExportMAVTData(VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                                                VariantArray& FinalWeightsL, VariantArray& AltPriorityVal,
                                                VariantArray& AltPriOrder)
{
    const auto self = keepAlive();
    events_.raise([&](PrilvaneDllEvents& e) {
        e.ExportMAVTData(FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder);
    });
}

void PrilvaneDllObject::mPlvMAVT_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }
void PrilvaneDllObject::mPlvMAVT_ShowLegend() { showLegend(); }
void PrilvaneDllObject::mPlvMAVT_UnloadPlvMAVT() { hidePage(mPlvMAVT); }
void PrilvaneDllObject::mPlvMAVT_UnloadPrilvane() { relayUnloadPrilvane(); }

void PrilvaneDllObject::mPlvAHP_ExportAHPData(VariantArray& FinalWeights, VariantArray& FinalWeightsU,
                                              VariantArray& FinalWeightsL, VariantArray& AltPriorityVal,
                                              VariantArray& AltPriOrder)
{
    const auto self = keepAlive();
    events_.raise([&](PrilvaneDllEvents& e) {
        e.ExportAHPData(FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder);
    });
}

void PrilvaneDllObject::mPlvAHP_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }
void PrilvaneDllObject::mPlvAHP_ShowLegend() { showLegend(); }
void PrilvaneDllObject::mPlvAHP_UnloadPlvAHP() { hidePage(mPlvAHP); }
void PrilvaneDllObject::mPlvAHP_UnloadPrilvane() { relayUnloadPrilvane(); }

void PrilvaneDllObject::mPlvDEA_ExportDEAData(std::int16_t RTSType, VariantArray& FinalWeights,
                                              VariantArray& FinalWeightsU, VariantArray& FinalWeightsL,
                                              VariantArray& AltPriorityVal, VariantArray& AltPriOrder,
                                              VariantArray& AttW)
{
    const auto self = keepAlive();
    events_.raise([&](PrilvaneDllEvents& e) {
        e.ExportDEAData(RTSType, FinalWeights, FinalWeightsU, FinalWeightsL, AltPriorityVal, AltPriOrder, AttW);
    });
}

void PrilvaneDllObject::mPlvDEA_ExportSimploSettings(std::int16_t IterationTimes, double ZeroApproxVal)
{
    const auto self = keepAlive();
    // The settings go to the host and are not stored in data_ here.
    events_.raise([&](PrilvaneDllEvents& e) { e.ExportSimploSettings(IterationTimes, ZeroApproxVal); });
}

void PrilvaneDllObject::mPlvDEA_SendMasseges(const QString& Msg) { relaySendMasseges(Msg); }

void PrilvaneDllObject::mPlvDEA_ShowSimploSettings()
{
    const auto self = keepAlive();
    // As with the legend, each request gets a newly created dialog.
    references_.release(mSimploSettings);
    if (!create(mSimploSettings))
        return;
    const QPointer<platform::Form> dialog = window(mSimploSettings);
    dialog->load();
    if (!dialog || window(mSimploSettings) != dialog)
        return;
    dialog->center();
    dialog->showModal();
}

void PrilvaneDllObject::mPlvDEA_UnloadPlvDEA() { hidePage(mPlvDEA); }
void PrilvaneDllObject::mPlvDEA_UnloadPrilvane() { relayUnloadPrilvane(); }

void PrilvaneDllObject::mLegend_UnloadLegend()
{
    const auto self = keepAlive();
    references_.close(mLegend);
}

void PrilvaneDllObject::mSimploSettings_UnloadSimploSettings()
{
    const auto self = keepAlive();
    references_.close(mSimploSettings);
    // With the dialog closed, the DEA page that opened it is put at z-order 0 and made visible,
    // provided it is still held. Closing the legend has no such step.
    if (platform::Form* page = window(mPlvDEA)) {
        platform::zOrder(*page, 0);
        page->setVisible(true);
    }
}

} // namespace prilvane

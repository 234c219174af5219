/*
 * Runs the page flow of the DEA weights wizard on behalf of its host. Pages raise their events
 * into four small receivers, one per page, which either call a flow handler that creates, shows,
 * hides or releases pages, or pass the event on to the host through events_. The pages share one
 * data block, and GetCurFileData has to fill it before ShowTolvane, which refuses to start without
 * a decision that was read. Pages are held in references_ by index, and a new one is made only
 * when its reference is empty.
 */
#include "Tlv_DEAObject.h"

#include "OpenRelatedFileForTlv.h"

#include <ABPoints.h>

#include <widgets/Center.h>

#include <decision/CountBenefitAtts.h>

#include <platform/core/Conversions.h>
#include <platform/ui/MsgBox.h>

#include <QPointer>

namespace tlvdea {

// ---- the receivers of the pages' events ----

class Tlv_DEAObject::SelMethodSink final : public TlvPageEvents {
public:
    // The receiver refers back to the object without owning it; the object owns the receiver, so
    // the reference stays valid for as long as the receiver exists.
    explicit SelMethodSink(Tlv_DEAObject& owner) : owner_(owner) {}
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override { owner_.raiseUnloadTolvane(fIndex, WeightsDone); }
    void ShowTlvIniImpOrder() override { owner_.mSelMethod_ShowTlvIniImpOrder(); }
    void SendMasseges(const QString& Msg) override { owner_.raiseSendMasseges(Msg); }

private:
    Tlv_DEAObject& owner_;
};

class Tlv_DEAObject::IniImpOrderSink final : public TlvPageEvents {
public:
    explicit IniImpOrderSink(Tlv_DEAObject& owner) : owner_(owner) {}
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override { owner_.raiseUnloadTolvane(fIndex, WeightsDone); }
    void UnloadIniImpOrder() override { owner_.mIniImpOrder_UnloadIniImpOrder(); }
    void ShowTlvDirectB() override { owner_.mIniImpOrder_ShowTlvDirectB(); }
    void ShowTlvSelMethod() override { owner_.mIniImpOrder_ShowTlvSelMethod(); }
    void ShowTlvTradeOffsB() override { owner_.mIniImpOrder_ShowTlvTradeOffsB(); }
    void SendMasseges(const QString& Msg) override { owner_.raiseSendMasseges(Msg); }

private:
    Tlv_DEAObject& owner_;
};

class Tlv_DEAObject::DirectBSink final : public TlvPageEvents {
public:
    explicit DirectBSink(Tlv_DEAObject& owner) : owner_(owner) {}
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override { owner_.raiseUnloadTolvane(fIndex, WeightsDone); }
    void UnloadDirectB() override { owner_.mDirectB_UnloadDirectB(); }
    void ExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID, Variant& RefAttWR,
                        VariantArray& Weights, VariantArray& WeightsH, VariantArray& WeightsL) override
    {
        owner_.raiseExportDirectBW(VJType, BRefAttID, CRefAttID, RefAttWR, Weights, WeightsH, WeightsL);
    }
    void SendMasseges(const QString& Msg) override { owner_.raiseSendMasseges(Msg); }

private:
    Tlv_DEAObject& owner_;
};

class Tlv_DEAObject::TradeOffsBSink final : public TlvPageEvents {
public:
    explicit TradeOffsBSink(Tlv_DEAObject& owner) : owner_(owner) {}
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override { owner_.raiseUnloadTolvane(fIndex, WeightsDone); }
    void UnloadTlvTradeOffsB() override { owner_.mTlvTradeOffsB_UnloadTlvTradeOffsB(); }
    // The trade-off result reaches the host as the direct one does, with its own key.
    void ExportTradeOffsBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID, Variant& RefAttWR,
                           VariantArray& Weights, VariantArray& WeightsH, VariantArray& WeightsL) override
    {
        owner_.raiseExportDirectBW(VJType, BRefAttID, CRefAttID, RefAttWR, Weights, WeightsH, WeightsL);
    }
    void ExportABScores(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY,
                        VariantArray& AOrientation, VariantArray& ALX, VariantArray& ALY, VariantArray& AUX,
                        VariantArray& AUY) override
    {
        owner_.raiseExportABScores(AX, AY, BX, BY, AOrientation, ALX, ALY, AUX, AUY);
    }
    void SendMasseges(const QString& Msg) override { owner_.raiseSendMasseges(Msg); }

private:
    Tlv_DEAObject& owner_;
};

// ---- the object ----

Tlv_DEAObject::Tlv_DEAObject(PageTable pages)
    : pages_(std::move(pages)),
      selMethodSink_(std::make_unique<SelMethodSink>(*this)),
      iniImpOrderSink_(std::make_unique<IniImpOrderSink>(*this)),
      directBSink_(std::make_unique<DirectBSink>(*this)),
      tradeOffsBSink_(std::make_unique<TradeOffsBSink>(*this))
{
}

// Defaulted here and not in the header, because the unique_ptr members need the receiver classes
// to be complete when they are destroyed.
Tlv_DEAObject::~Tlv_DEAObject() = default;

bool Tlv_DEAObject::create(Reference reference, const PageFactory& factory, TlvPageEvents& sink)
{
    // An entry of the page table may be empty; the caller then gets false and shows nothing.
    if (!factory)
        return false;
    if (!references_.hold(reference, factory(data_), sink))
        return false;
    // Centring loads the page, and code run by that load may release it again. The QPointer turns
    // null in that case, so the last line reports failure instead of reading a destroyed page.
    const QPointer<TlvPage> created = references_.window(reference);
    common::Center(*created);
    return created && created->isLoaded();
}

bool Tlv_DEAObject::hasBothGroups() const
{
    // The cost group is counted as what the benefit group leaves: with 5 attributes of which 5 are
    // benefit, 5 - 5 = 0 and the run is refused.
    const int atts = data_->AttNum();
    const int benefit = common::CountBenefitAtts(data_->records.DocAttributes, atts);
    return benefit > 0 && atts - benefit > 0;
}

void Tlv_DEAObject::ShowTolvane()
{
    // Keeps the object alive until the function returns, since a handler of the events raised
    // below may let go of the host's last reference to it. The other handlers and relays that can
    // raise events or close pages do the same.
    const auto self = keepAlive();
    // A second call while the wizard is open brings back the method page that is already held and
    // repeats none of the checks below.
    if (TlvPage* selection = mSelMethod()) {
        selection->showModeless();
        return;
    }
    if (!data_->DecisionRead) {
        // The reader has told the user; the host ends the run as after Cancel.
        raiseUnloadTolvane(data_->FileIndex, false);
        return;
    }
    if (!hasBothGroups()) {
        // The rank page could rank nothing in an empty group and no reference could be designated there.
        platform::Beep();
        platform::MsgBox(QStringLiteral("Weight elicitation for DEA needs at least one benefit-oriented attribute "
                                        "and one cost-oriented attribute."),
                         platform::vbOKOnly + platform::vbExclamation, QStringLiteral("Orvex"));
        raiseUnloadTolvane(data_->FileIndex, false);
        return;
    }
    if (!create(mSelMethod_, pages_.selMethod, *selMethodSink_))
        return;
    // The page is looked up again rather than remembered from create, so a page released in the
    // meantime is simply not shown.
    if (const QPointer<TlvPage> selection = mSelMethod())
        selection->showModeless();
}

void Tlv_DEAObject::GetCurFileData(Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName)
{
    // The directory, file index and path are taken over even when pages are open; only reading the
    // decision again is held back below.
    TlvMainData& d = *data_;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.FileIndex = FileIndex;
    d.PathAndFileName = PathAndFileName;
    // The pages size their arrays from the decision they loaded with: a decision read again under them
    // could change its attribute count.
    if (mSelMethod() || mIniImpOrder() || mDirectB() || mTlvTradeOffsB())
        return;
    OpenRelatedFileForTlv(d, PathAndFileName);
}

void Tlv_DEAObject::UnloadTolvane()
{
    const auto self = keepAlive();
    // Both lists name all four references, in different orders. A reference added to the enum has
    // to be entered in both.
    references_.close({mIniImpOrder_, mTlvTradeOffsB_, mSelMethod_, mDirectB_},
                      {mSelMethod_, mDirectB_, mIniImpOrder_, mTlvTradeOffsB_});
}

void Tlv_DEAObject::TranferABCoordinates(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY,
                                         VariantArray& AOrientation, VariantArray& ALX, VariantArray& ALY,
                                         VariantArray& AUX, VariantArray& AUY)
{
    // The nine arrays are handed over as pointers and told apart by their position alone, so their
    // order here must not change.
    TakeABPoints(*data_, {&AX, &AY, &BX, &BY, &AOrientation, &ALX, &ALY, &AUX, &AUY});
}

// ---- relays ----

void Tlv_DEAObject::raiseUnloadTolvane(std::int16_t fIndex, bool WeightsDone)
{
    // No page is closed here. The request only goes to the host, which ends the run by calling the
    // object's UnloadTolvane.
    const auto self = keepAlive();
    events_.raise([&](Tlv_DEAEvents& e) { e.UnloadTolvane(fIndex, WeightsDone); });
}

void Tlv_DEAObject::raiseSendMasseges(const QString& Msg)
{
    const auto self = keepAlive();
    events_.raise([&](Tlv_DEAEvents& e) { e.SendMasseges(Msg); });
}

void Tlv_DEAObject::raiseExportDirectBW(const QString& VJType, std::int16_t BRefAttID, std::int16_t CRefAttID,
                                        Variant& RefAttWR, VariantArray& Weights, VariantArray& WeightsH,
                                        VariantArray& WeightsL)
{
    // The Variant and the arrays are passed on by reference, so a handler works on the page's own
    // values and not on copies made by this relay.
    const auto self = keepAlive();
    events_.raise([&](Tlv_DEAEvents& e) {
        e.ExportDirectBW(VJType, BRefAttID, CRefAttID, RefAttWR, Weights, WeightsH, WeightsL);
    });
}

void Tlv_DEAObject::raiseExportABScores(VariantArray& AX, VariantArray& AY, VariantArray& BX, VariantArray& BY,
                                        VariantArray& AOrientation, VariantArray& ALX, VariantArray& ALY,
                                        VariantArray& AUX, VariantArray& AUY)
{
    const auto self = keepAlive();
    events_.raise([&](Tlv_DEAEvents& e) { e.ExportABScores(AX, AY, BX, BY, AOrientation, ALX, ALY, AUX, AUY); });
}

// ---- page flow ----

void Tlv_DEAObject::mSelMethod_ShowTlvIniImpOrder()
{
    const auto self = keepAlive();
    // The method page is hidden but stays held, so that going back from the rank page can show the
    // same page with its state.
    if (TlvPage* selection = mSelMethod())
        selection->hide();
    if (!mIniImpOrder() && !create(mIniImpOrder_, pages_.iniImpOrder, *iniImpOrderSink_))
        return;
    if (const QPointer<TlvPage> ranking = mIniImpOrder())
        ranking->showModal();
}

void Tlv_DEAObject::showJudgementPage(Reference reference, const PageFactory& factory, TlvPageEvents& sink)
{
    const auto self = keepAlive();
    // The rank page is only hidden here, because backFromJudgementPage shows this same page again.
    // Closing it would lose what the user entered on it.
    if (TlvPage* ranking = mIniImpOrder())
        ranking->hide();
    if (!references_.window(reference) && !create(reference, factory, sink))
        return;
    if (const QPointer<TlvPage> shown = references_.window(reference))
        shown->showModal();
}

void Tlv_DEAObject::mIniImpOrder_ShowTlvDirectB() { showJudgementPage(mDirectB_, pages_.directB, *directBSink_); }

void Tlv_DEAObject::mIniImpOrder_ShowTlvTradeOffsB()
{
    showJudgementPage(mTlvTradeOffsB_, pages_.tradeOffsB, *tradeOffsBSink_);
}

void Tlv_DEAObject::mIniImpOrder_ShowTlvSelMethod()
{
    const auto self = keepAlive();
    // Going back to the method page closes the rank page instead of hiding it, so the next way
    // forward finds an empty reference and creates a new rank page.
    mIniImpOrder_UnloadIniImpOrder();
    if (TlvPage* selection = mSelMethod())
        selection->showModeless();
}

void Tlv_DEAObject::mIniImpOrder_UnloadIniImpOrder()
{
    const auto self = keepAlive();
    references_.close(mIniImpOrder_);
}

void Tlv_DEAObject::backFromJudgementPage(Reference reference)
{
    const auto self = keepAlive();
    // The judgement page is hidden before the rank page appears, and its reference is released
    // last. With the reference empty, the next visit to this judgement page starts from a new
    // page.
    if (TlvPage* judgement = references_.window(reference))
        judgement->hide();
    if (TlvPage* ranking = mIniImpOrder())
        ranking->showModeless();
    references_.release(reference);
}

void Tlv_DEAObject::mDirectB_UnloadDirectB() { backFromJudgementPage(mDirectB_); }

void Tlv_DEAObject::mTlvTradeOffsB_UnloadTlvTradeOffsB() { backFromJudgementPage(mTlvTradeOffsB_); }

} // namespace tlvdea

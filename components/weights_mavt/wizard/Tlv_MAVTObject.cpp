#include "Tlv_MAVTObject.h"

#include "OpenRelatedFileForTlv.h"

#include <widgets/Center.h>

#include <platform/core/Conversions.h>

#include <QPointer>

namespace tolvane {

// ---- the receivers of the pages' events ----

class Tlv_MAVTObject::SelMethodSink final : public TlvPageEvents {
public:
    explicit SelMethodSink(Tlv_MAVTObject& owner) : owner_(owner) {}
    void ShowTlvDirect() override { owner_.mSelMethod_ShowTlvDirect(); }
    void ShowTlvTradeOffsA() override { owner_.mSelMethod_ShowTlvTradeOffsA(); }
    void ShowTlvSelMethod() override {}
    void UnloadDirectA() override {}
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override
    {
        owner_.mSelMethod_UnloadTolvane(fIndex, WeightsDone);
    }
    void ExportDirectAW(const QString&, std::int16_t, VariantArray&, VariantArray&, VariantArray&) override {}
    void ExportTradeOffsW(const QString&, VariantArray&, VariantArray&, VariantArray&) override {}
    void SendMasseges(const QString& Msg) override { owner_.mSelMethod_SendMasseges(Msg); }

private:
    Tlv_MAVTObject& owner_;
};

class Tlv_MAVTObject::DirectASink final : public TlvPageEvents {
public:
    explicit DirectASink(Tlv_MAVTObject& owner) : owner_(owner) {}
    void ShowTlvDirect() override {}
    void ShowTlvTradeOffsA() override {}
    void ShowTlvSelMethod() override { owner_.mDirectA_ShowTlvSelMethod(); }
    void UnloadDirectA() override { owner_.mDirectA_UnloadDirectA(); }
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override
    {
        owner_.mDirectA_UnloadTolvane(fIndex, WeightsDone);
    }
    void ExportDirectAW(const QString& VJType, std::int16_t RefAttID, VariantArray& Weights, VariantArray& WeightsH,
                        VariantArray& WeightsL) override
    {
        owner_.mDirectA_ExportDirectAW(VJType, RefAttID, Weights, WeightsH, WeightsL);
    }
    void ExportTradeOffsW(const QString&, VariantArray&, VariantArray&, VariantArray&) override {}
    void SendMasseges(const QString& Msg) override { owner_.mDirectA_SendMasseges(Msg); }

private:
    Tlv_MAVTObject& owner_;
};

class Tlv_MAVTObject::TradeOffsASink final : public TlvPageEvents {
public:
    explicit TradeOffsASink(Tlv_MAVTObject& owner) : owner_(owner) {}
    void ShowTlvDirect() override {}
    void ShowTlvTradeOffsA() override {}
    void ShowTlvSelMethod() override { owner_.mTlvTradeOffsA_ShowTlvSelMethod(); }
    void UnloadDirectA() override {}
    void UnloadTolvane(std::int16_t fIndex, bool WeightsDone) override
    {
        owner_.mTlvTradeOffsA_UnloadTolvane(fIndex, WeightsDone);
    }
    void ExportDirectAW(const QString&, std::int16_t, VariantArray&, VariantArray&, VariantArray&) override {}
    void ExportTradeOffsW(const QString& VJType, VariantArray& Weights, VariantArray& WeightsH,
                          VariantArray& WeightsL) override
    {
        owner_.mTlvTradeOffsA_ExportTradeOffsW(VJType, Weights, WeightsH, WeightsL);
    }
    void SendMasseges(const QString& Msg) override { owner_.mTlvTradeOffsA_SendMasseges(Msg); }

private:
    Tlv_MAVTObject& owner_;
};

// ---- the object ----

Tlv_MAVTObject::Tlv_MAVTObject(PageTable pages)
    : pages_(std::move(pages)),
      selMethodSink_(std::make_unique<SelMethodSink>(*this)),
      directASink_(std::make_unique<DirectASink>(*this)),
      tradeOffsASink_(std::make_unique<TradeOffsASink>(*this))
{
}

Tlv_MAVTObject::~Tlv_MAVTObject() = default;

bool Tlv_MAVTObject::create(Reference reference, const PageFactory& factory, TlvPageEvents& sink)
{
    if (!factory)
        return false;
    if (!references_.hold(reference, factory(data_), sink))
        return false;
    const QPointer<TlvPage> created = references_.window(reference);
    common::Center(*created);
    return created && created->isLoaded();
}

void Tlv_MAVTObject::ShowTolvane()
{
    const auto self = keepAlive();
    if (TlvPage* selection = mSelMethod()) {
        selection->showModeless();
        return;
    }
    if (!data_->DecisionRead) {
        // The reader has told the user; the host ends the wizard as after Cancel.
        raiseUnloadTolvane(data_->FileIndex, false);
        return;
    }
    if (!create(mSelMethod_, pages_.selMethod, *selMethodSink_))
        return;
    if (const QPointer<TlvPage> selection = mSelMethod())
        selection->showModeless();
}

void Tlv_MAVTObject::GetCurFileData(const Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName)
{
    TlvMainData& d = *data_;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.FileIndex = FileIndex;
    d.PathAndFileName = PathAndFileName;
    // The pages size their arrays from the decision they loaded with: a decision read again under them
    // could change its attribute count.
    if (mSelMethod() || mDirectA() || mTlvTradeOffsA())
        return;
    OpenRelatedFileForTlv(d, PathAndFileName);
}

void Tlv_MAVTObject::UnloadTolvane()
{
    const auto self = keepAlive();
    references_.close({mDirectA_, mTlvTradeOffsA_, mSelMethod_}, {mSelMethod_, mDirectA_, mTlvTradeOffsA_});
}

void Tlv_MAVTObject::raiseUnloadTolvane(std::int16_t fIndex, bool WeightsDone)
{
    const auto self = keepAlive();
    events_.raise([&](Tlv_MAVTEvents& e) { e.UnloadTolvane(fIndex, WeightsDone); });
}

void Tlv_MAVTObject::raiseSendMasseges(const QString& Msg)
{
    const auto self = keepAlive();
    events_.raise([&](Tlv_MAVTEvents& e) { e.SendMasseges(Msg); });
}

void Tlv_MAVTObject::showMethodPage(Reference reference, const PageFactory& factory, TlvPageEvents& sink)
{
    const auto self = keepAlive();
    if (TlvPage* selection = mSelMethod())
        selection->hide();
    if (!references_.window(reference) && !create(reference, factory, sink))
        return;
    if (const QPointer<TlvPage> page = references_.window(reference))
        page->showModal();
}

// ---- selection page ----

void Tlv_MAVTObject::mSelMethod_ShowTlvDirect() { showMethodPage(mDirectA_, pages_.directA, *directASink_); }

void Tlv_MAVTObject::mSelMethod_ShowTlvTradeOffsA()
{
    showMethodPage(mTlvTradeOffsA_, pages_.tradeOffsA, *tradeOffsASink_);
}

void Tlv_MAVTObject::mSelMethod_UnloadTolvane(std::int16_t fIndex, bool WeightsDone)
{
    raiseUnloadTolvane(fIndex, WeightsDone);
}

void Tlv_MAVTObject::mSelMethod_SendMasseges(const QString& Msg) { raiseSendMasseges(Msg); }

// ---- direct page ----

void Tlv_MAVTObject::mDirectA_ExportDirectAW(const QString& VJType, std::int16_t RefAttID, VariantArray& Weights,
                                             VariantArray& WeightsH, VariantArray& WeightsL)
{
    const auto self = keepAlive();
    events_.raise([&](Tlv_MAVTEvents& e) { e.ExportDirectAW(VJType, RefAttID, Weights, WeightsH, WeightsL); });
}

void Tlv_MAVTObject::mDirectA_ShowTlvSelMethod()
{
    const auto self = keepAlive();
    const QPointer<TlvPage> direct = mDirectA();
    if (direct)
        direct->hide();
    if (!mSelMethod() && !create(mSelMethod_, pages_.selMethod, *selMethodSink_))
        return;
    if (const QPointer<TlvPage> selection = mSelMethod())
        selection->showModal();
    // The display that the direct page's Back started is over: that page goes (a Next with "Direct" in the
    // meantime showed it again; it is not a new one to keep).
    if (direct && mDirectA() == direct)
        references_.release(mDirectA_);
}

void Tlv_MAVTObject::mDirectA_UnloadDirectA()
{
    const auto self = keepAlive();
    references_.close(mDirectA_);
}

void Tlv_MAVTObject::mDirectA_UnloadTolvane(std::int16_t fIndex, bool WeightsDone)
{
    raiseUnloadTolvane(fIndex, WeightsDone);
}

void Tlv_MAVTObject::mDirectA_SendMasseges(const QString& Msg) { raiseSendMasseges(Msg); }

// ---- trade-offs page ----

void Tlv_MAVTObject::mTlvTradeOffsA_ExportTradeOffsW(const QString& VJType, VariantArray& Weights,
                                                     VariantArray& WeightsH, VariantArray& WeightsL)
{
    const auto self = keepAlive();
    events_.raise([&](Tlv_MAVTEvents& e) { e.ExportTradeOffsW(VJType, Weights, WeightsH, WeightsL); });
}

void Tlv_MAVTObject::mTlvTradeOffsA_ShowTlvSelMethod()
{
    const auto self = keepAlive();
    if (TlvPage* tradeOffs = mTlvTradeOffsA())
        tradeOffs->hide();
    if (TlvPage* selection = mSelMethod())
        selection->showModeless();
    references_.release(mTlvTradeOffsA_);
}

void Tlv_MAVTObject::mTlvTradeOffsA_UnloadTolvane(std::int16_t fIndex, bool WeightsDone)
{
    raiseUnloadTolvane(fIndex, WeightsDone);
}

void Tlv_MAVTObject::mTlvTradeOffsA_SendMasseges(const QString& Msg) { raiseSendMasseges(Msg); }

} // namespace tolvane

// The wizard object behind the Tlv_AHP interface: it keeps the wizard's data, creates its window on the
// first ShowTolvane and relays the window's events to the host.
#pragma once

#include "frmPairComp.h"

#include <weights_ahp/Tlv_AHP.h>

#include <widgets/WindowReferences.h>

#include <memory>

namespace tolvane_ahp {

class Tlv_AHPObject final : public Tlv_AHP {
public:
    Tlv_AHPObject();
    ~Tlv_AHPObject() override;

    void GetCurFileData(Variant& OrvexDir, Integer FileIndex, const QString& PathAndFileName) override;
    void ShowTolvane() override;
    void UnloadTolvane() override;
    void TranferPairCompData(Integer TargetCritID, bool Created, Integer CritNum, Integer SelScaleType,
                             VariantArray& Element, VariantArray& ElementLow, VariantArray& ElementHigh) override;
    void TransferCritInfo(Integer TotalCritNum, VariantArray& CritName, VariantArray& CritProperty,
                          VariantArray& CritDefinition, VariantArray& CritTag, VariantArray& SubCritNum) override;
    platform::EventConnection Advise(Tlv_AHPEvents& sink) override { return events_.advise(sink); }

    // The window while the object holds it; null before the first ShowTolvane and after UnloadTolvane.
    frmPairComp* window() const { return mPairComp.window(0); }
    const mdTlvMain& data() const { return *data_; }

private:
    // The handlers of the window's events: each raises the object's event of the same name.
    class Relay final : public Tlv_AHPEvents {
    public:
        explicit Relay(Tlv_AHPObject& owner) : owner_(owner) {}
        void UnloadTolvane(Integer fIndex, bool WeightsDone) override;
        void ExportAttWeights(const QString& VJType, VariantArray& Weights, VariantArray& WeightsU,
                              VariantArray& WeightsL) override;
        void ExportPairCompData(Integer CritID, const QString& ScaleType, VariantArray& Element,
                                VariantArray& ElementL, VariantArray& ElementH) override;
        void SendMasseges(const QString& Msg) override;

    private:
        Tlv_AHPObject& owner_;
    };

    std::shared_ptr<mdTlvMain> data_ = std::make_shared<mdTlvMain>();
    bool fileUnreadable_ = false;
    Relay relay_{*this};
    platform::EventSource<Tlv_AHPEvents> events_;
    // The one window. Last, so it is released before the sink it is connected to goes.
    common::WindowReferences<frmPairComp, 1> mPairComp;
};

} // namespace tolvane_ahp

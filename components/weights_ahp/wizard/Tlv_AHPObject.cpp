/*
 * Joins the host's calls to the wizard window, and the window's events back to the host. The calls
 * fill one shared data object, which the window receives when ShowTolvane creates it; the
 * hierarchy has to arrive before the comparison records, because a node beyond TotalCritNum is
 * refused. The window reports to the relay, whose handlers raise the same events on the object's
 * own event source. After a failed file read, ShowTolvane raises UnloadTolvane instead of showing
 * a window.
 */
#include "Tlv_AHPObject.h"

#include <widgets/Center.h>
#include <widgets/OpenRelatedFile.h>

#include <platform/core/Conversions.h>

namespace tolvane_ahp {

Tlv_AHPObject::Tlv_AHPObject() = default;

Tlv_AHPObject::~Tlv_AHPObject() = default;

void Tlv_AHPObject::GetCurFileData(Variant& OrvexDir, Integer FileIndex, const QString& PathAndFileName)
{
    const auto self = keepAlive();
    data_->OrvexDir = platform::CStr(OrvexDir);
    data_->FileIndex = FileIndex;
    data_->PathAndFileName = PathAndFileName;
    // An unreadable or damaged file is told to the user here and leaves the records as they were.
    std::optional<common::DecisionRecords> records = common::OpenRelatedFile(PathAndFileName);
    // Set anew by each call, so a later readable file lets ShowTolvane proceed again.
    fileUnreadable_ = !records;
    if (records)
        data_->records = std::move(*records);
}

void Tlv_AHPObject::ShowTolvane()
{
    const auto self = keepAlive();
    if (fileUnreadable_) {
        // The user has been told; a wizard without the document's attributes could only export empty
        // weights, so the run ends here and the host lets go of the object.
        const Integer fIndex = data_->FileIndex;
        events_.raise([fIndex](Tlv_AHPEvents& e) { e.UnloadTolvane(fIndex, false); });
        return;
    }
    if (frmPairComp* shown = window()) {
        shown->showModeless();
        return;
    }
    // The window shares data_ with this object and has the relay as its event sink, so its events
    // pass through here.
    mPairComp.hold(0, std::make_unique<frmPairComp>(data_), relay_);
    common::Center(*window()); // loads the window first: Form_Load runs here
    // Asked for again because Form_Load has run in between, and window() is null once
    // UnloadTolvane has closed the slot.
    if (frmPairComp* loaded = window())
        loaded->showModeless();
}

void Tlv_AHPObject::UnloadTolvane() { mPairComp.close(0); }

void Tlv_AHPObject::TranferPairCompData(Integer TargetCritID, bool Created, Integer CritNum, Integer SelScaleType,
                                        VariantArray& Element, VariantArray& ElementLow, VariantArray& ElementHigh)
{
    // The namespace is needed: the bare name would find this method itself. The bool result is
    // dropped, so the host gets no sign of a refused record from this call.
    tolvane_ahp::TranferPairCompData(*data_, TargetCritID, Created, CritNum, SelScaleType, Element, ElementLow,
                                     ElementHigh);
}

void Tlv_AHPObject::TransferCritInfo(Integer TotalCritNum, VariantArray& CritName, VariantArray& CritProperty,
                                     VariantArray& CritDefinition, VariantArray& CritTag, VariantArray& SubCritNum)
{
    tolvane_ahp::TransferCritInfo(*data_, TotalCritNum, CritName, CritProperty, CritDefinition, CritTag, SubCritNum);
}

void Tlv_AHPObject::Relay::UnloadTolvane(Integer fIndex, bool WeightsDone)
{
    // The host may release its last reference inside the handler. The relay is a member of the
    // owner, so without this hold both could be destroyed while the event is still being raised.
    const auto self = owner_.keepAlive();
    owner_.events_.raise([&](Tlv_AHPEvents& e) { e.UnloadTolvane(fIndex, WeightsDone); });
}

void Tlv_AHPObject::Relay::ExportAttWeights(const QString& VJType, VariantArray& Weights, VariantArray& WeightsU,
                                            VariantArray& WeightsL)
{
    const auto self = owner_.keepAlive();
    owner_.events_.raise([&](Tlv_AHPEvents& e) { e.ExportAttWeights(VJType, Weights, WeightsU, WeightsL); });
}

void Tlv_AHPObject::Relay::ExportPairCompData(Integer CritID, const QString& ScaleType, VariantArray& Element,
                                              VariantArray& ElementL, VariantArray& ElementH)
{
    const auto self = owner_.keepAlive();
    owner_.events_.raise([&](Tlv_AHPEvents& e) { e.ExportPairCompData(CritID, ScaleType, Element, ElementL, ElementH); });
}

void Tlv_AHPObject::Relay::SendMasseges(const QString& Msg)
{
    const auto self = owner_.keepAlive();
    owner_.events_.raise([&](Tlv_AHPEvents& e) { e.SendMasseges(Msg); });
}

} // namespace tolvane_ahp

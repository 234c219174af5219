/*
 * Implements the wizard object the host drives: it reads a decision file, keeps the DEA weights
 * and shows one of two forms modally. GetCurFileData has to come before ShowPaywick, and for form
 * 2 TransferWeights as well, because the forms work on the same shared data_. A form's events go
 * through its FormRelay to this object and on to the host's sinks.
 */
#include "clsWTPObject.h"

#include "frmWTP.h"
#include "frmWTP_DEA.h"

#include <widgets/Center.h>
#include <widgets/OpenRelatedFile.h>

#include <platform/core/Conversions.h>
#include <platform/ui/MsgBox.h>

namespace paywick {

// The form events carry no sender, so each form gets a relay of its own that remembers which one
// it serves.
class clsWTPObject::FormRelay final : public WtpFormEvents {
public:
    FormRelay(clsWTPObject& owner, Reference form) : o_(owner), form_(form) {}
    void UnloadPaywick() override
    {
        if (form_ == mWTP)
            o_.mWTP_UnloadPaywick();
        else
            o_.mWTP_DEA_UnloadPaywick();
    }
    void SendMasseges(const QString& Msg) override
    {
        if (form_ == mWTP)
            o_.mWTP_SendMasseges(Msg);
        else
            o_.mWTP_DEA_SendMasseges(Msg);
    }

private:
    clsWTPObject& o_;
    Reference form_;
};

clsWTPObject::clsWTPObject()
{
    for (int r = 0; r < ReferenceCount; ++r)
        relays_[r] = std::make_unique<FormRelay>(*this, static_cast<Reference>(r));
}

clsWTPObject::~clsWTPObject() = default;

void clsWTPObject::GetCurFileData(platform::Variant& OrvexDir, std::int16_t FileIndex, const QString& PathAndFileName)
{
    const auto self = keepAlive();
    WtpMainData& d = *data_;
    d.OrvexDir = platform::CStr(OrvexDir);
    d.FileIndex = FileIndex;
    d.PathAndFileName = PathAndFileName;
    // A failed read leaves fresh records: a form never analyses what an earlier document left.
    common::ReadRelatedRecords(d, d.PathAndFileName);
}

void clsWTPObject::TransferWeights(std::int16_t AltNum, std::int16_t AttNum, platform::VariantArray& AttW)
{
    const auto self = keepAlive();
    (void)AltNum;
    (void)AttNum;
    // A copy with the array's own bounds and subscript order.
    data_->AttW = AttW;
}

void clsWTPObject::ShowPaywick(std::int16_t& frmID)
{
    // The modal call returns only when the form is hidden, and the host may let go of the object
    // in the meantime; self keeps it alive until this method ends.
    const auto self = keepAlive();
    if (frmID != 1 && frmID != 2)
        return;
    const Reference reference = frmID == 1 ? mWTP : mWTP_DEA;
    // Without a decision there is nothing to compute: the wizard ends at once, so the host releases it.
    if (!data_->ReadSucceeded) {
        relayUnload();
        return;
    }
    if (reference == mWTP_DEA) {
        // The groups are rebuilt at each showing, so they match the file read last, and before
        // CanAnalyse looks at the data.
        BuildAttGroupLists(*data_);
        if (!frmWTP_DEA::CanAnalyse(*data_)) {
            platform::MsgBox(QStringLiteral("Willingness to pay for a DEA result needs a cost-oriented attribute and the "
                                            "DEA weights of every alternative."),
                             platform::vbInformation, QStringLiteral("Orvex"));
            relayUnload();
            return;
        }
    }
    // A form that is still held is shown again as it is instead of being created a second time.
    if (platform::Form* held = window(reference)) {
        held->showModal();
        return;
    }
    std::unique_ptr<WtpForm> form;
    if (reference == mWTP)
        form = std::make_unique<frmWTP>(data_);
    else
        form = std::make_unique<frmWTP_DEA>(data_);
    references_.hold(reference, std::move(form), *relays_[reference]);
    // A QPointer becomes null when its form is destroyed, so the test after centring can notice
    // that the form has gone.
    const QPointer<platform::Form> shown = window(reference);
    common::Center(*shown);
    // The form may have been destroyed, replaced or unloaded by now, and in each case it must not
    // be shown.
    if (!shown || window(reference) != shown || !shown->isLoaded())
        return;
    shown->showModal();
}

void clsWTPObject::UnloadPaywick()
{
    const auto self = keepAlive();
    references_.close({mWTP, mWTP_DEA});
}

void clsWTPObject::relayMessage(const QString& Msg)
{
    const auto self = keepAlive();
    events_.raise([&Msg](clsWTPEvents& e) { e.SendMasseges(Msg); });
}

void clsWTPObject::relayUnload()
{
    const auto self = keepAlive();
    events_.raise([](clsWTPEvents& e) { e.UnloadPaywick(); });
}

} // namespace paywick

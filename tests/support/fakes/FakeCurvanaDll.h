// A stand-in for the value-function wizard: logs every call with its arguments (array bounds and a few
// elements), logs its own destruction, and runs the test's script inside ShowCurvana, where the real
// wizard raises its events.
#pragma once

#include "FakeLog.h"
#include "FakeSendoraDll.h"

#include <valuefunctions/CurvanaDll.h>

namespace fakes {

class FakeCurvanaDll : public CurvanaDll {
public:
    using Script = std::function<void(FakeCurvanaDll&)>;

    FakeCurvanaDll(std::shared_ptr<WizardLog> log, Script whileShown = {})
        : log_(std::move(log)), whileShown_(std::move(whileShown))
    {
        ++log_->created;
    }
    ~FakeCurvanaDll() override { log_->calls << QStringLiteral("~CurvanaDll"); }

    void ShowCurvana() override
    {
        const auto self = keepAlive();
        log_->shown(QStringLiteral("ShowCurvana"));
        if (whileShown_)
            whileShown_(*this);
        log_->calls << QStringLiteral("ShowCurvana returns");
    }
    void TransferData(const platform::Variant& OrvexDir, std::int16_t SelMCDAMethod, std::int16_t AltNum,
                      std::int16_t AttNum, const platform::VariantArray& AltPScore,
                      const platform::VariantArray& AttVData, const platform::VariantArray& AttName,
                      const platform::VariantArray&, const platform::VariantArray& AttProperty) override
    {
        log_->calls << QStringLiteral("TransferData(%1, %2, %3, %4, AltPScore%5, AttVData%6, AttName%7, AttProperty%8)")
                           .arg(text(OrvexDir))
                           .arg(SelMCDAMethod)
                           .arg(AltNum)
                           .arg(AttNum)
                           .arg(bounds(AltPScore), bounds(AttVData), bounds(AttName), bounds(AttProperty));
        altPScore = AltPScore;
    }
    void TransferVFunData(const platform::VariantArray&, const platform::VariantArray&,
                          const platform::VariantArray& ScoreMaximum, std::int16_t MaxVal,
                          const platform::VariantArray&, const platform::VariantArray&,
                          const platform::VariantArray& SmpX, const platform::VariantArray& SmpY,
                          const platform::VariantArray&, const platform::VariantArray&, const platform::VariantArray&,
                          const platform::VariantArray&, const platform::VariantArray&) override
    {
        log_->calls << QStringLiteral("TransferVFunData(ScoreMaximum%1, %2, SmpX%3, SmpY%4)")
                           .arg(bounds(ScoreMaximum))
                           .arg(MaxVal)
                           .arg(bounds(SmpX), bounds(SmpY));
        smpX = SmpX;
    }
    void HideForm(std::int16_t frmID) override { log_->calls << QStringLiteral("HideForm(%1)").arg(frmID); }
    void ShowForm(std::int16_t frmID, float, float) override { log_->calls << QStringLiteral("ShowForm(%1)").arg(frmID); }
    void UnloadCurvana() override { log_->calls << QStringLiteral("UnloadCurvana"); }
    void UnloadCvnVFS() override { log_->calls << QStringLiteral("UnloadCvnVFS"); }

    platform::EventConnection Advise(CurvanaDllEvents& sink) override { return events.advise(sink); }

    platform::EventSource<CurvanaDllEvents> events;
    // Copies of what was handed over, for the test to look at elements.
    platform::VariantArray altPScore, smpX;

private:
    std::shared_ptr<WizardLog> log_;
    Script whileShown_;
};

} // namespace fakes

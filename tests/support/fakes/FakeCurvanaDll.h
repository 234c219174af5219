// A stand-in for the value-function wizard: logs every call with its arguments (array bounds and a few
// elements), logs its own destruction, and runs the test's script inside ShowCurvana, where the real
// wizard raises its events.
#pragma once

#include "FakeWizard.h"

#include <valuefunctions/CurvanaDll.h>

namespace fakes {

class FakeCurvanaDll : public FakeWizard<CurvanaDll, CurvanaDllEvents, FakeCurvanaDll> {
public:
    using FakeWizard::FakeWizard;
    ~FakeCurvanaDll() override { log().calls << QStringLiteral("~CurvanaDll"); }

    void ShowCurvana() override { runShow(QStringLiteral("ShowCurvana"), QStringLiteral("ShowCurvana")); }
    void TransferData(const platform::Variant& OrvexDir, std::int16_t SelMCDAMethod, std::int16_t AltNum,
                      std::int16_t AttNum, const platform::VariantArray& AltPScore,
                      const platform::VariantArray& AttVData, const platform::VariantArray& AttName,
                      const platform::VariantArray&, const platform::VariantArray& AttProperty) override
    {
        log().calls << QStringLiteral("TransferData(%1, %2, %3, %4, AltPScore%5, AttVData%6, AttName%7, AttProperty%8)")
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
        log().calls << QStringLiteral("TransferVFunData(ScoreMaximum%1, %2, SmpX%3, SmpY%4)")
                           .arg(bounds(ScoreMaximum))
                           .arg(MaxVal)
                           .arg(bounds(SmpX), bounds(SmpY));
        smpX = SmpX;
    }
    void HideForm(std::int16_t frmID) override { log().calls << QStringLiteral("HideForm(%1)").arg(frmID); }
    void ShowForm(std::int16_t frmID, float, float) override { log().calls << QStringLiteral("ShowForm(%1)").arg(frmID); }
    void UnloadCurvana() override { log().calls << QStringLiteral("UnloadCurvana"); }
    void UnloadCvnVFS() override { log().calls << QStringLiteral("UnloadCvnVFS"); }

    // Copies of what was handed over, for the test to look at elements.
    platform::VariantArray altPScore, smpX;
};

} // namespace fakes

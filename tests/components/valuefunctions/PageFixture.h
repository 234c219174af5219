// A document as the host hands it to the wizard, for tests of its windows, and a sink that records the
// events a window raises.
#pragma once

#include <CvnPage.h>

#include <platform/core/Conversions.h>

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace curvana::test {

// One attribute as a test writes it down. The property text is held as a bare pointer, so it has
// to outlive the spec; string literals do.
struct AttributeSpec {
    QString name;
    const char* property; // "0" benefit, "1" cost
    double lo, middle, hi;
    // The first attribute's count sets the number of alternatives for the whole document, so every
    // other attribute needs at least as many scores.
    std::vector<double> scores; // one per alternative
};

// Received data as the value table's build writes them: five linear points over lo..hi, VFunType 0,
// technique `technique` for every attribute, the value scale `maxVal`.
inline std::shared_ptr<CvnMainData> document(const std::vector<AttributeSpec>& attributes, int maxVal = 1,
                                             int technique = 0)
{
    auto d = std::make_shared<CvnMainData>();
    const int n = static_cast<int>(attributes.size());
    const int alts = n ? static_cast<int>(attributes[0].scores.size()) : 0;
    DecisionData& dec = d->decision;
    dec.OrvexDir = QStringLiteral("/opt/orvex");
    dec.AltNum = static_cast<std::int16_t>(alts);
    dec.AttNum = static_cast<std::int16_t>(n);
    dec.AltPScore = VariantArray(0, alts - 1, 0, n - 1);
    dec.AttVData = VariantArray(0, alts - 1, 0, n - 1);
    dec.AttName = VariantArray(0, n - 1);
    dec.AttDefinition = VariantArray(0, n - 1);
    dec.AttProperty = VariantArray(0, n - 1);
    ReceivedVFunData& r = d->received;
    // These arrays share one shape, an entry per attribute. The four VFunPar arrays are only sized
    // here and get no values, as the points below already describe a linear function.
    for (VariantArray* a : {&r.ScoreMinimum, &r.ScoreMiddle, &r.ScoreMaximum, &r.VFTechniqueID, &r.SmpSize,
                            &r.VFunParA, &r.VFunParB, &r.VFunParC, &r.VFunParD, &r.VFunType})
        *a = VariantArray(0, n - 1);
    // Each row has room for MaxSmpIndex + 1 points, but only columns 0 to 4 are filled; SmpSize
    // tells how many count.
    r.SmpX = VariantArray(0, n - 1, 0, MaxSmpIndex);
    r.SmpY = VariantArray(0, n - 1, 0, MaxSmpIndex);
    r.MaxVal = static_cast<std::int16_t>(maxVal);
    for (int j = 0; j < n; ++j) {
        const AttributeSpec& a = attributes[j];
        dec.AttName(j) = Variant(a.name);
        dec.AttDefinition(j) = Variant(QStringLiteral("  The ") + a.name + QStringLiteral(" of the offer.  "));
        dec.AttProperty(j) = Variant(a.property);
        for (int i = 0; i < alts; ++i)
            dec.AltPScore(i, j) = Variant(a.scores[i]);
        r.ScoreMinimum(j) = Variant(a.lo);
        // Stored as given and not used for the points, which put the value 0.5 at the centre of
        // lo..hi whatever the middle is.
        r.ScoreMiddle(j) = Variant(a.middle);
        r.ScoreMaximum(j) = Variant(a.hi);
        r.VFTechniqueID(j) = Variant(static_cast<std::int16_t>(technique));
        r.SmpSize(j) = Variant(std::int16_t{5});
        r.VFunType(j) = Variant(std::int16_t{0});
        const bool benefit = a.property[0] == '0';
        for (int k = 0; k < 5; ++k) {
            // Four equal steps: 10..40 gives 10, 17.5, 25, 32.5, 40. The values are narrowed to
            // float, so a step with no exact float form differs slightly from the double.
            r.SmpX(j, k) = Variant(static_cast<float>(a.lo + k * (a.hi - a.lo) / 4));
            // Benefit rises 0, 0.25, 0.5, 0.75, 1 from lo to hi; cost falls 1, 0.75, 0.5, 0.25, 0.
            r.SmpY(j, k) = Variant(static_cast<float>(benefit ? k / 4.0 : 1 - k / 4.0));
        }
    }
    // Comes last, when every received array has been filled.
    TakeReceivedFunctions(*d);
    return d;
}

// What the settings page prepares before a technique page opens: the working ranges and functions.
inline void leaveRangesStep(CvnMainData& d)
{
    // The working ranges must be in place first, because InitVFunWorkData derives best and worst
    // scores from them.
    LoadWorkingRanges(d);
    InitVFunWorkData(d);
    d.working.MaxVal = d.received.MaxVal;
}

// Events go into one list in the order raised, arguments appended to the name, so a test can
// compare a whole sequence at once.
struct RecordingSink : CvnPageEvents {
    QStringList events;
    std::vector<std::int16_t> exportedMaxVal;

    void ExportResults(VariantArray&, VariantArray&, VariantArray&, VariantArray&, std::int16_t MaxVal, Variant&,
                       VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&, VariantArray&,
                       VariantArray&, VariantArray&) override
    {
        events << QStringLiteral("ExportResults");
        // Kept apart from the event text, which stays a plain "ExportResults"; the arrays passed
        // along are not recorded.
        exportedMaxVal.push_back(MaxVal);
    }
    void HideForm(std::int16_t frmID) override { events << QStringLiteral("HideForm %1").arg(frmID); }
    void ShowForm(std::int16_t frmID, float frmLeft, float frmTop) override
    {
        // The position arrives as float, so an expected text must also pass through float before
        // it is formatted as double.
        events << QStringLiteral("ShowForm %1 %2 %3").arg(frmID).arg(double(frmLeft)).arg(double(frmTop));
    }
    void SendMasseges(const QString& Msg) override { events << QStringLiteral("SendMasseges ") + Msg; }
    void ShowCvnVFS() override { events << QStringLiteral("ShowCvnVFS"); }
    void UnloadPage() override { events << QStringLiteral("UnloadPage"); }
    void UnloadCurvana() override { events << QStringLiteral("UnloadCurvana"); }
    void UnloadCvnVFS() override { events << QStringLiteral("UnloadCvnVFS"); }
};

} // namespace curvana::test

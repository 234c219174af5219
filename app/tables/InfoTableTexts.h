// The texts that the value-judgement table and the results table share: the moment of a fill, the
// four-decimal weight and the value preference region of a DEA weight ratio. No widgets.
#pragma once

#include <platform/core/Variant.h>

#include <QDateTime>
#include <QString>

namespace tables {

// "DATE: " and the date of a fill's moment as the platform writes a date ("DATE: 12/15/2023"), "TIME: " and
// its time of day ("TIME: 3:04:05 PM"). The moment is the clock's (platform::Now) when the fill was asked
// for, also when it runs later.
QString DateCaption(const QDateTime& moment);
QString TimeCaption(const QDateTime& moment);

// A weight with at most four decimals: rounded to the nearest ten-thousandth with ties to the even digit
// (judged on x times 10000, as a Currency is made), trailing zeros and a bare point dropped, "." always
// ("0.3333", "0.5", "1"). A finite number beyond a Currency's range keeps its general text ("1E+20"); NaN
// and the infinities give "". The Variant form reads Empty as 0.
QString WeightText(double x);
QString WeightText(const platform::Variant& x);

// The region of a DEA weight ratio that is not its group's reference: bounds equal by value give the
// point with at most two decimals ("0.5", "2", "1.26"), otherwise "[lower,    upper]" with two decimals
// each ("[0.80,    1.25]"). All three Empty: "" (a ratio never computed shows nothing, not "0").
QString RegionText(const platform::Variant& lower, const platform::Variant& upper, const platform::Variant& point);
// The reference attribute's own ratio as a whole number (halves away from zero); Empty gives "".
QString ReferenceRatioText(const platform::Variant& point);

} // namespace tables

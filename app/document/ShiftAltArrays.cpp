/*
 * Shifts the per-alternative records by one place after an alternative was inserted or removed.
 * The count in the header is already the new one when this runs, so an insertion ends at element n
 * - 1, while a removal still has to move and reset element n.
 */
#include "ShiftAltArrays.h"

#include <algorithm>

namespace document {

namespace {

using common::MaxAlternatives;
using common::MaxAttributes;

QString defaultName(int position) { return QStringLiteral("Alt.") + QString::number(position); }

// The attributes whose scores and values exist for every alternative.
int attributeCount(const common::DecisionRecords& records)
{
    // Clamped, so that a count outside the records cannot lead the row loops past the arrays.
    return std::clamp<int>(records.DecisionFileHeader.AttNum, 0, MaxAttributes);
}

void clearRow(common::DecisionRecords& records, int alternative)
{
    for (int t = 0; t < attributeCount(records); ++t) {
        records.DocScores.AltPScore(alternative, t) = platform::Variant(QString());
        records.DocValues.AttVData(alternative, t) = 0;
    }
}

void copyRow(common::DecisionRecords& records, int from, int to)
{
    for (int t = 0; t < attributeCount(records); ++t) {
        records.DocScores.AltPScore(to, t) = records.DocScores.AltPScore(from, t);
        records.DocValues.AttVData(to, t) = records.DocValues.AttVData(from, t);
    }
}

// With p = 2 and n = 4, element 2 moves to 3 and element 1 to 2; element 1 then becomes "Alt.2"
// with a cleared row.
void openPosition(common::DecisionRecords& records, int p, int n)
{
    common::DocAlternatives& alternatives = records.DocAlternatives;
    // From the back, so that no alternative is overwritten before it has moved.
    for (int i = n; i >= p + 1; --i) {
        alternatives.AltName[i - 1] = alternatives.AltName[i - 2];
        alternatives.AltDescription[i - 1] = alternatives.AltDescription[i - 2];
    }
    alternatives.AltName[p - 1] = defaultName(p);
    alternatives.AltDescription[p - 1] = QStringLiteral("[none]");
    for (int i = n; i >= p + 1; --i)
        copyRow(records, i - 2, i - 1);
    clearRow(records, p - 1);
}

// Runs from the front, because each source lies behind its target. With p = 2 and n = 3, elements
// 2 and 3 move to 1 and 2, and element 3 is reset as "Alt.4".
void closePosition(common::DecisionRecords& records, int p, int n)
{
    common::DocAlternatives& alternatives = records.DocAlternatives;
    for (int i = p; i <= n; ++i) {
        alternatives.AltName[i - 1] = alternatives.AltName[i];
        alternatives.AltDescription[i - 1] = alternatives.AltDescription[i];
    }
    alternatives.AltName[n] = defaultName(n + 1);
    alternatives.AltDescription[n] = QStringLiteral("[none]");
    for (int i = p; i <= n; ++i)
        copyRow(records, i, i - 1);
    clearRow(records, n);
}

} // namespace

void ShiftAltArrays(common::DecisionRecords& records, int Position, const QString& Action)
{
    const int n = records.DecisionFileHeader.AltNum;
    if (Action == QLatin1String("Add")) {
        if (n >= 1 && n <= MaxAlternatives && Position >= 1 && Position <= n)
            openPosition(records, Position, n);
    } else if (Action == QLatin1String("Delete")) {
        // Closing reads and resets element n, so n must stay below MaxAlternatives. Position n + 1
        // is the former last alternative: its own element is reset and the others keep their
        // places.
        if (n >= 0 && n < MaxAlternatives && Position >= 1 && Position <= n + 1)
            closePosition(records, Position, n);
    }
}

} // namespace document

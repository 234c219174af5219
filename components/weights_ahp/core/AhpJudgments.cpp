/*
 * Ties verbal levels, scale steps and stored numbers together. StoreJudgment turns a level into a
 * step and writes that step's value and its mirror's into one record, leaving the priorities as
 * they were. ConvertJudgments takes whole matrices from the backup records to another scale and
 * has CalPriorities work out the priorities again.
 */
#include "AhpJudgments.h"

#include "CalPriorities.h"

namespace tolvane_ahp {

QString judgmentWording(int subject, int step)
{
    const bool preference = subject == PreferenceSubject;
    if (step == EqualStep)
        return preference ? QStringLiteral("PREFERRED as") : QStringLiteral("IMPORTANT as");
    if (step > EqualStep)
        return preference ? QStringLiteral("more PREFERRED over") : QStringLiteral("more IMPORTANT than");
    return preference ? QStringLiteral("less PREFERRED over") : QStringLiteral("less IMPORTANT than");
}

QString judgmentStatement(const VerbalLevels& levels, int subject, int step)
{
    return QStringLiteral("is ") + levels[levelOfStep(step)] + QLatin1Char(' ') + judgmentWording(subject, step);
}

StoredJudgment StoreJudgment(PairCompRecord& record, const ScaleTables& tables, const VerbalLevels& levels,
                             int type, int subject, int r, int c, int L)
{
    StoredJudgment result;
    const int n = record.elementCount();
    // Indexes are checked before the tables and cells are touched; L within 0 to 8 keeps both s
    // and 16 - s inside 0 to 16.
    if (r < 1 || r > n || c < 1 || c > n || r == c || L < 0 || L > 8 || type < 0 || type >= ScaleTypeCount)
        return result;
    result.pair = true;

    int s = EqualStep;
    // The cell's present value decides the side. Level 3 over a multiplicative 0.5 gives step 5,
    // so 0.125 is stored here and 8, the value of step 11, in the mirror cell.
    if (L != 0) {
        const float x = cellSingle(record.Element(r, c));
        const bool lower = type == AdditiveScale ? x < 0.0f : x < 1.0f;
        s = lower ? EqualStep - L : EqualStep + L;
    }
    result.step = s;
    result.statement = judgmentStatement(levels, subject, s);

    const float value = tables.ScaleValue[type][s];
    if (cellSingle(record.Element(r, c)) == value)
        return result;
    record.Element(r, c) = Variant(value);
    record.Element(c, r) = Variant(tables.ScaleValue[type][16 - s]);
    result.stored = true;
    return result;
}

void ConvertJudgments(mdTlvMain& d, const std::vector<Integer>& nodes, const ScaleTables& tables, int newType,
                      int oldType)
{
    for (const Integer k : nodes) {
        if (!d.hasNode(k))
            continue;
        PairCompRecord& backup = d.PairCompBackup[k];
        PairCompRecord& work = d.PairCompData[k];
        const int n = backup.elementCount();
        for (int i = 1; i <= n; ++i) {
            for (int j = 1; j <= n; ++j) {
                // The diagonal is mapped too: a multiplicative 1 is step 8 and becomes 0 on the
                // additive scale.
                if (const std::optional<int> s = findStep(tables, oldType, cellSingle(backup.Element(i, j))))
                    backup.Element(i, j) = Variant(tables.ScaleValue[newType][*s]);
                work.Element(i, j) = backup.Element(i, j);
            }
        }
        // The priorities and ratio follow the new scale at once, in both records, so that neither Finish
        // nor a restore can pair the new judgements with numbers of the old scale.
        CalPriorities(work, newType);
        // Row 0 is included because Element(0, 0) carries the ratio.
        for (int i = 0; i <= work.elementCount(); ++i)
            backup.Element(i, 0) = work.Element(i, 0);
    }
}

} // namespace tolvane_ahp

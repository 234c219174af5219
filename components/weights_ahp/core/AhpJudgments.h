// Storing a judgement of one pair and converting every judgement to another scale.
#pragma once

#include "AhpScales.h"
#include "mdTlvMain.h"

#include <QString>

#include <vector>

namespace tolvane_ahp {

inline constexpr int ImportanceSubject = 0;
inline constexpr int PreferenceSubject = 1;

// The words after the level: "more IMPORTANT than", "IMPORTANT as", "less PREFERRED over" ...
QString judgmentWording(int subject, int step);
// "is " & the level's words & " " & the wording.
QString judgmentStatement(const VerbalLevels& levels, int subject, int step);

struct StoredJudgment {
    bool pair = false;    // the record has the pair: a statement was composed
    int step = EqualStep; // the step chosen
    QString statement;
    bool stored = false;  // the cells changed
};

// Level L (0 .. 8) for the pair (r, c) of the record on scale `type`. The side comes from the cell's value
// (below 1, or below 0 on the additive scale, is the lower side); level 0 is the equal step. The cell and
// its mirror get the step's single values unless the cell already holds the step's value. A pair that is
// no pair of the record (an index outside 1 .. n, or r = c) stores nothing.
StoredJudgment StoreJudgment(PairCompRecord& record, const ScaleTables& tables, const VerbalLevels& levels,
                             int type, int subject, int r, int c, int L);

// Maps the judgements of the listed nodes' backup records from scale oldType to newType, step by step, and
// gives the working records the same judgements; then computes each converted matrix's priorities and
// ratio on the new scale into both records. A value that matches no step of the old scale stays as it is.
void ConvertJudgments(mdTlvMain& d, const std::vector<Integer>& nodes, const ScaleTables& tables, int newType,
                      int oldType);

} // namespace tolvane_ahp

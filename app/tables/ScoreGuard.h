// What every change of the decision table's scores passes first, whether typed or pasted: the refusal
// while the scores are protected, and the question before scores change under results computed from the
// old ones.
#pragma once

#include <QString>

namespace tables {

class TableWindow;


// A beep, then "The performance scores of the alternatives are under protection!" and how to unlock them
// (exclamation, OK, "Orvex").
void ShowScoresProtectedMessage();

// A beep, then the rebuild question: `sentence`, a carriage return and " Do you want to continue?"
// (question, Yes and No, No the default, "Orvex"); true on Yes.
bool AskRebuildDecisionTable(const QString& sentence);

// Whether an edit that invalidates the decision table of the window's document may go on. Above stage 30
// the rebuild question with `sentence`: No gives false, Yes stores and applies stage 30 and gives true.
// Otherwise true without a word.
bool MayRebuildDecisionTable(TableWindow& window, const QString& sentence);

// Whether the scores of the window's document may change now. Protected: the protection message, false.
// Above stage 30: the rebuild question, with the sentence about adding an alternative as the score edits
// always asked it; No gives false, Yes stores and applies stage 30 and gives true. Otherwise true.
bool MayChangeScores(TableWindow& window);

} // namespace tables

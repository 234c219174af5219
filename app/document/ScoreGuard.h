// What every change of the decision table's scores passes first, whether typed or pasted: the refusal
// while the scores are protected, and the question before scores change under results computed from the
// old ones.
#pragma once

namespace document {

class frmTemplate;

// A beep, then "The performance scores of the alternatives are under protection!" and how to unlock them
// (exclamation, OK, "Orvex").
void ShowScoresProtectedMessage();

// A beep, then the rebuild question (question, Yes and No, No the default, "Orvex"); true on Yes.
bool AskRebuildDecisionTable();

// Whether the scores of the window's document may change now. Protected: the protection message, false.
// Above stage 30: the rebuild question; No gives false, Yes stores and applies stage 30 and gives true.
// Otherwise true without a word.
bool MayChangeScores(frmTemplate& window);

} // namespace document

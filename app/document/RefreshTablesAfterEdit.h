// Refilling a document's tables after its alternatives or attributes were named or described: which
// tables the document's workflow stage has made meaningful are filled again from the records.
#pragma once

#include <vector>

namespace document {

enum class DocTable { Decision, Value, ValueJudgement, Results };

// The tables refilled at a workflow stage, in the order they are filled: 30 the decision table; 40, 50,
// 70 and 80 the decision, value, value-judgement and results tables; 60 all but the results table; any
// other stage none.
std::vector<DocTable> TablesRefreshedAfterEdit(int stage);

// Refills the tables of the slot's document window for its stage, each in the document's table
// arrangement. The value, value-judgement and results fills mark the document modified.
void RefreshTablesAfterEdit(int slot);

} // namespace document

// The include rules of the source tree and their check. The rules are two tables in docs/ARCHITECTURE.md,
// read from there so that the document and the check cannot drift apart:
//   - after the line "<!-- include rules -->": one row per folder, | folder | ... | may include | Qt |.
//     A folder may hold `*` for one path segment (`components/*/core`); a file belongs to the row whose
//     pattern matches the most segments of its path. A file may include what lies in its own folder (the
//     pattern with its `*` bound to the file's own segment) and what lies under a folder of its row's
//     "may include" cell. "Core" in the Qt cell allows Qt Core headers only.
//   - after the line "<!-- include exceptions -->": | file | includes | why |, an include that breaks
//     the rules and stays, with its reason. An exception that no include of the file needs is reported.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layercheck {

struct FolderRule {
    std::string folder;                   // e.g. "app/tables", "components/*/core"
    std::vector<std::string> mayInclude;  // folders, with `*` as in folder
    bool qtCoreOnly = false;
};

struct IncludeException {
    std::string file;     // the including file, relative to the root
    std::string includes; // the include as written between its brackets or quotes
};

struct Rules {
    std::vector<FolderRule> folders;
    std::vector<IncludeException> exceptions;
};

// The two tables of the document's text; a missing table is an empty list.
Rules ReadRules(const std::string& markdown);

struct Violation {
    std::string file; // relative to the root
    int line = 0;
    std::string message;
};

// Checks every .h and .cpp file under the rules' folders of `root`. `qtInclude` is the folder that holds
// QtCore/, QtGui/, QtWidgets/ ..., to tell a Qt Core header from the others.
std::vector<Violation> CheckTree(const std::filesystem::path& root, const Rules& rules,
                                 const std::filesystem::path& qtInclude);

} // namespace layercheck

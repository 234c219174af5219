/*
 * Turns the Markdown tables into rules and holds the include lines of the source tree against
 * them. ReadRules cuts a table into rows of named cells and keeps the names in backticks.
 * CheckTree picks the row for each file, sorts out Qt headers, resolves the other includes to
 * paths relative to the root and compares those segment by segment with the allowed folders. Rows
 * and exceptions are passed around as pointers into the Rules object, which must therefore stay
 * unchanged while a check runs.
 */
#include "LayerCheck.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace layercheck {

namespace {

// Empty parts are dropped, so extra slashes do not matter: "/app//state/" gives "app" and "state".
std::vector<std::string> segments(const std::string& path)
{
    std::vector<std::string> parts;
    std::stringstream in(path);
    for (std::string part; std::getline(in, part, '/');)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// The "\r" is stripped at the end only, for text with Windows line ends. For a line that is just
// "\r", `end` is npos and the length npos - 0 + 1 wraps to 0, giving an empty string.
std::string trim(const std::string& text)
{
    const auto begin = text.find_first_not_of(" \t");
    const auto end = text.find_last_not_of(" \t\r");
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

// "| a | b |" gives "a" and "b". Each bar separates, even one between backticks, so a cell cannot
// contain one.
std::vector<std::string> cells(const std::string& row)
{
    std::vector<std::string> out;
    std::stringstream in(trim(row));
    std::string cell;
    std::getline(in, cell, '|'); // before the first bar
    while (std::getline(in, cell, '|'))
        out.push_back(trim(cell));
    // Drops a blank last cell, as in "| a | |". Nothing is lost by it, since cellOf returns an
    // empty string for a column the row lacks.
    if (!out.empty() && out.back().empty())
        out.pop_back();
    return out;
}

// Text outside the backticks is ignored, so a cell may separate its names by spaces, commas or
// words.
std::vector<std::string> quoted(const std::string& cell)
{
    std::vector<std::string> items;
    static const std::regex code("`([^`]+)`");
    for (std::sregex_iterator it(cell.begin(), cell.end(), code), end; it != end; ++it)
        items.push_back((*it)[1]);
    return items;
}

// The rows of the table that follows the marker line, as maps from the header's names to the cells.
std::vector<std::vector<std::pair<std::string, std::string>>> tableAfter(const std::string& markdown,
                                                                           const std::string& marker)
{
    std::vector<std::vector<std::pair<std::string, std::string>>> rows;
    const auto at = markdown.find(marker);
    if (at == std::string::npos)
        return rows;
    std::stringstream in(markdown.substr(at + marker.size()));
    std::string line;
    std::vector<std::string> header;
    while (std::getline(in, line)) {
        const std::string text = trim(line);
        // The first line read is what remains of the marker's own line, usually nothing; blank
        // lines are skipped until the header is found.
        if (text.empty() && header.empty())
            continue;
        // A blank line ends the table once the header is read. Other text ends it at any point, so
        // prose between marker and header leaves no rows.
        if (text.empty() || text.front() != '|')
            break;
        const std::vector<std::string> row = cells(text);
        if (header.empty()) {
            header = row;
            continue;
        }
        // A blank first cell passes this test as well, so such a row is skipped like the
        // separator.
        if (!row.empty() && row.front().find_first_not_of("-: ") == std::string::npos)
            continue; // the separator line
        std::vector<std::pair<std::string, std::string>> named;
        // Stops at the shorter of the two: cells beyond the header are dropped, and missing ones
        // are left out of the row.
        for (std::size_t k = 0; k < header.size() && k < row.size(); ++k)
            named.emplace_back(header[k], row[k]);
        rows.push_back(std::move(named));
    }
    return rows;
}

// The name must equal the header text exactly, including case. An absent column and a blank cell
// both give an empty string.
std::string cellOf(const std::vector<std::pair<std::string, std::string>>& row, const std::string& name)
{
    for (const auto& [key, value] : row)
        if (key == name)
            return value;
    return {};
}

// How many segments of `path` the pattern matches from the start, or nullopt when it does not match.
// `bound` receives the pattern with its `*` replaced by the path's segments.
std::optional<std::size_t> match(const std::string& pattern, const std::vector<std::string>& path,
                                 std::string* bound = nullptr)
{
    const std::vector<std::string> parts = segments(pattern);
    // A pattern longer than the path cannot match; a shorter one matches as a prefix, which is how
    // a folder covers the files below it.
    if (parts.size() > path.size())
        return std::nullopt;
    std::string concrete;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (parts[k] != "*" && parts[k] != path[k])
            return std::nullopt;
        concrete += (k ? "/" : "") + path[k];
    }
    if (bound)
        *bound = concrete;
    return parts.size();
}

// Returns a pointer into `rules`, or null when no row covers the path; `own` is then left
// untouched.
const FolderRule* ruleOf(const Rules& rules, const std::vector<std::string>& path, std::string* own)
{
    const FolderRule* best = nullptr;
    std::size_t bestLength = 0;
    for (const FolderRule& rule : rules.folders) {
        std::string bound;
        if (const auto length = match(rule.folder, path, &bound); length && *length > bestLength) {
            best = &rule;
            bestLength = *length;
            if (own)
                *own = bound;
        }
    }
    return best;
}

// Compares whole segments, so "libs/base" does not cover libs/baseline/X.h, as a plain text prefix
// would.
bool under(const std::string& folder, const std::vector<std::string>& path)
{
    return match(folder, path).has_value();
}

bool isSource(const fs::path& file)
{
    return file.extension() == ".h" || file.extension() == ".cpp";
}

// Works on the text of the paths without touching the disk, and yields forward slashes on every
// platform, as the tables use them.
std::string relativeTo(const fs::path& file, const fs::path& root)
{
    return file.lexically_relative(root).generic_string();
}

// The group a file belongs to for a quoted include's search: libs/<lib>, components/<name> or app/<folder>.
fs::path groupRoot(const fs::path& root, const std::vector<std::string>& path)
{
    if (path.size() >= 2)
        return root / path[0] / path[1];
    return root;
}

std::optional<fs::path> findIn(const fs::path& folder, const std::string& name)
{
    // Iterating over something that is not a folder would throw; this also lets a plain file
    // directly under components/ be passed over.
    if (!fs::is_directory(folder))
        return std::nullopt;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && relativeTo(entry.path(), folder).ends_with(name)) {
            const std::string tail = relativeTo(entry.path(), folder);
            // The match has to start at a segment: "Page.h" must not find SolverPage.h. If several
            // files fit, the first one met is returned, and the order of iteration is unspecified.
            if (tail == name || tail.ends_with("/" + name))
                return entry.path();
        }
    return std::nullopt;
}

// The file an include names: a quoted name beside the including file, in a folder above it within its
// group, anywhere in its own component, else in another component (which a component must not reach);
// a bracketed name under libs/, app/, a library's or a component's include/ folder. Files generated by
// the build (a component's class identifier header) resolve to the include/ folder of their name.
std::optional<std::string> resolve(const fs::path& root, const std::vector<std::string>& includer,
                                   const fs::path& includerFile, char quote, const std::string& name)
{
    if (quote == '"') {
        const fs::path group = groupRoot(root, includer);
        for (fs::path folder = includerFile.parent_path();; folder = folder.parent_path()) {
            if (fs::exists(folder / name))
                return relativeTo(folder / name, root);
            // Tested after the lookup, so the group's own folder is still searched. For
            // components/prio/wizard/C.cpp the climb covers wizard/ and components/prio and ends
            // there.
            if (folder == group || folder == root || !folder.has_parent_path())
                break;
        }
        // The own component goes first, so a name found there is not taken for another component's
        // file. The search through the others exists to give a forbidden reach a path that
        // CheckTree can report.
        if (!includer.empty() && includer[0] == "components") {
            if (const auto own = findIn(group, name))
                return relativeTo(*own, root);
            for (const auto& component : fs::directory_iterator(root / "components"))
                if (const auto other = findIn(component.path(), name))
                    return relativeTo(*other, root);
        }
        return std::nullopt;
    }
    // The first base that holds the name wins. <base/Value.h> is found under libs,
    // <solver/Solver.h> under components/solver/include.
    std::vector<fs::path> bases = {root / "libs", root / "app", root / "libs/labelcontrol/include"};
    if (fs::is_directory(root / "components"))
        for (const auto& component : fs::directory_iterator(root / "components"))
            bases.push_back(component.path() / "include");
    for (const fs::path& base : bases)
        if (fs::exists(base / name))
            return relativeTo(base / name, root);
    // From here on the file is not on disk. A name without a folder, such as <vector>, is given
    // up; one with a folder is placed where that folder exists, so a header still to be generated
    // is judged by its place.
    const std::vector<std::string> parts = segments(name);
    if (parts.size() < 2)
        return std::nullopt;
    for (const fs::path& base : bases)
        if (fs::is_directory(base / parts[0]))
            return relativeTo(base / name, root);
    return std::nullopt;
}

enum class QtModule { NotQt, Core, Other };

QtModule qtModuleOf(const fs::path& qtInclude, const std::string& name)
{
    // With an empty qtInclude every header counts as NotQt, which turns the Core-only rule off.
    if (qtInclude.empty() || name.empty() || name[0] != 'Q')
        return QtModule::NotQt;
    const std::vector<std::string> parts = segments(name);
    // <QtCore/...> is taken at its word; another module counts only if its folder exists, so a
    // project folder that starts with Q is not mistaken for Qt.
    if (parts.size() == 2)
        return parts[0] == "QtCore" ? QtModule::Core : (fs::is_directory(qtInclude / parts[0]) ? QtModule::Other
                                                                                              : QtModule::NotQt);
    // QtCore is asked before the loop over the modules, so a name that exists there counts as Core
    // even if another module has it too.
    if (fs::exists(qtInclude / "QtCore" / name))
        return QtModule::Core;
    for (const auto& module : fs::directory_iterator(qtInclude))
        if (fs::exists(module.path() / name))
            return QtModule::Other;
    return QtModule::NotQt;
}

// The exception that names this include, or null.
const IncludeException* exceptionFor(const Rules& rules, const std::string& file, const std::string& name)
{
    // Both sides are compared as text: the file relative to the root and the name as the include
    // spells it, so "shell/Top.h" does not cover "app/shell/Top.h".
    const auto it = std::find_if(rules.exceptions.begin(), rules.exceptions.end(),
                                 [&](const IncludeException& e) { return e.file == file && e.includes == name; });
    return it == rules.exceptions.end() ? nullptr : &*it;
}

} // namespace

// Columns are found by header name, so their order is free and further columns are ignored, but
// renaming a header in the document empties its cells here.
Rules ReadRules(const std::string& markdown)
{
    Rules rules;
    for (const auto& row : tableAfter(markdown, "<!-- include rules -->")) {
        const std::vector<std::string> folder = quoted(cellOf(row, "folder"));
        if (folder.empty())
            continue;
        // Only the first name in the folder cell counts, and the Qt cell must be exactly "Core" to
        // set the limit; other text there leaves it off.
        rules.folders.push_back({folder.front(), quoted(cellOf(row, "may include")), cellOf(row, "Qt") == "Core"});
    }
    for (const auto& row : tableAfter(markdown, "<!-- include exceptions -->")) {
        const std::vector<std::string> file = quoted(cellOf(row, "file"));
        const std::vector<std::string> includes = quoted(cellOf(row, "includes"));
        // A cell may list several includes; each becomes an exception of its own, so each is
        // reported on its own once unneeded.
        for (const std::string& name : includes)
            if (!file.empty())
                rules.exceptions.push_back({file.front(), name});
    }
    return rules;
}

std::vector<Violation> CheckTree(const fs::path& root, const Rules& rules, const fs::path& qtInclude)
{
    std::vector<Violation> found;
    std::vector<fs::path> files;
    for (const char* top : {"libs", "components", "app"})
        if (fs::is_directory(root / top))
            for (const auto& entry : fs::recursive_directory_iterator(root / top))
                if (entry.is_regular_file() && isSource(entry.path()))
                    files.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the report the same from run to run.
    std::sort(files.begin(), files.end());

    // Works line by line: "#  include" with spaces matches, an include behind "//" does not. Group
    // 1 is the opening sign, which decides how the name is looked up.
    static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
    std::vector<const IncludeException*> used;
    for (const fs::path& file : files) {
        const std::string name = relativeTo(file, root);
        const std::vector<std::string> path = segments(name);
        std::string own;
        const FolderRule* rule = ruleOf(rules, path, &own);
        // A file that no row covers is not checked at all, so a new folder needs a row before its
        // includes are judged.
        if (!rule)
            continue;
        std::ifstream in(file);
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            std::smatch m;
            if (!std::regex_search(line, m, include))
                continue;
            const char quote = m[1].str()[0];
            const std::string included = m[2];
            const IncludeException* exception = exceptionFor(rules, name, included);
            if (quote == '<') {
                const QtModule module = qtModuleOf(qtInclude, included);
                if (module == QtModule::Other && rule->qtCoreOnly) {
                    found.push_back({name, number, "includes <" + included + ">, but " + own +
                                                      " may include Qt Core headers only"});
                    continue;
                }
                // An allowed Qt header needs no lookup in the tree; only NotQt names go on to
                // resolve().
                if (module != QtModule::NotQt)
                    continue;
            }
            const std::optional<std::string> target = resolve(root, path, file, quote, included);
            // Standard and third-party headers end here, since they name nothing in the tree.
            if (!target)
                continue;
            const std::vector<std::string> targetPath = segments(*target);
            if (under(own, targetPath))
                continue;
            if (std::any_of(rule->mayInclude.begin(), rule->mayInclude.end(),
                            [&](const std::string& folder) { return under(folder, targetPath); }))
                continue;
            // Reached only when the rules forbid the include, so an exception for something
            // allowed never counts as used.
            if (exception) {
                used.push_back(exception);
                continue;
            }
            found.push_back({name, number, "includes " + *target + ", which " + own + " may not include"});
        }
    }
    // An exception that no include needs any more is named too, so the table stays the list of what breaks
    // the rules.
    for (const IncludeException& exception : rules.exceptions)
        if (std::find(used.begin(), used.end(), &exception) == used.end())
            found.push_back({exception.file, 0, "the exception for " + exception.includes + " names no include that needs it"});
    return found;
}

} // namespace layercheck

// check_layers <source root> <Qt include folder>: reads the include rules from docs/ARCHITECTURE.md under
// the root and names every include that breaks them, as file:line: message. Exit status 1 when there is
// one, 2 when the rules cannot be read.
#include "LayerCheck.h"

#include <fstream>
#include <iostream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: check_layers <source root> <Qt include folder>\n";
        return 2;
    }
    const std::filesystem::path root = argv[1];
    std::ifstream in(root / "docs/ARCHITECTURE.md");
    std::stringstream text;
    text << in.rdbuf();
    const layercheck::Rules rules = layercheck::ReadRules(text.str());
    if (rules.folders.empty()) {
        std::cerr << "check_layers: no include rules in " << (root / "docs/ARCHITECTURE.md").string() << '\n';
        return 2;
    }
    const auto violations = layercheck::CheckTree(root, rules, argv[2]);
    for (const auto& v : violations)
        std::cout << v.file << ':' << v.line << ": " << v.message << '\n';
    return violations.empty() ? 0 : 1;
}

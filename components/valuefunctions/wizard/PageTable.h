// How the wizard object makes its windows: one factory per page number (0 to 7 the technique pages,
// 8 the settings page) and one for the wizard's frmVFS window. A page that is not available has no factory.
#pragma once

#include "CvnPage.h"

#include <array>
#include <functional>
#include <memory>

namespace curvana {

using PageFactory = std::function<std::unique_ptr<CvnPage>(std::shared_ptr<CvnMainData>)>;

struct PageTable {
    std::array<PageFactory, SettingsPage + 1> pages;
    PageFactory specification;
};

// The pages this library has.
PageTable defaultPageTable();

// Puts the settings page into a table whose technique pages are in place; it offers those techniques.
void addSettingsPage(PageTable& table);

} // namespace curvana

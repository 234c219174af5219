/*
 * Copies the recent-file entries of the settings file into the File menus. The settings are read
 * afresh on each call and nothing is cached, so a window created later gets its entries by another
 * call, as NewDecisionDocument makes.
 */
#include "RecentFiles.h"

#include "DocumentWindows.h"

#include <state/DocSlots.h>
#include <state/MainFrame.h>
#include <state/Program.h>

#include <document/frmTemplate.h>

#include <platform/core/Profile.h>
#include <platform/forms/MdiMainWindow.h>

namespace shell {

namespace {

void showEntry(platform::Menus& menus, int index, const QString& path)
{
    // Item 0 takes no path; it is shown along with whichever entry is used, so entry 3 alone is
    // enough to bring it up.
    menus.setVisible(document::recentFileItem(0), true);
    menus.setCaption(document::recentFileItem(index), path);
    menus.setVisible(document::recentFileItem(index), true);
}

} // namespace

void LoadRecentFileList()
{
    for (int i = 1; i <= 4; ++i) {
        const QString value = platform::GetPrivateProfileString(QStringLiteral("Recent Files"),
                                                                QStringLiteral("RecentFile%1").arg(i),
                                                                QStringLiteral("Not Used"), 255, state::SettingsFile);
        // A missing key comes back as the default "Not Used", so it is skipped by the same test as
        // an entry marked that way.
        if (value.isEmpty() || value.startsWith(QLatin1String("Not Used")))
            continue;
        if (state::MainFrame* main = state::InstalledMainFrame())
            showEntry(main->workspace().menus(), i, value);
        for (document::frmTemplate* window : DocumentWindows())
            if (window->hasTag() && !state::docSlot(window->slot()).state.IsFree)
                showEntry(window->menus, i, value);
    }
}

} // namespace shell

// The recent-file list of the settings file, shown in the File menus.
#pragma once

namespace shell {

// Shows the used entries (RecentFile1 to RecentFile4 of [Recent Files]) in the main window and in every
// open document window. Unused entries ("Not Used...", empty) leave their items as they are; an item once
// shown is never hidden again. The list is only read, never written.
void LoadRecentFileList();

} // namespace shell

// The main window as the ground reaches it: its status bar, its toolbars, its workspace of document
// windows and which of them is current. The main window stands above everything in app/, so it installs itself here when it is made and
// removes itself when it goes; while none is installed (tests without a main window) these calls change
// nothing.
#pragma once

class QString;
class QWidget;

namespace platform {
class MdiMainWindow;
class StatusBar;
class Toolbar;
} // namespace platform

namespace state {

class StageWindow;

class MainFrame {
public:
    // The status bar whose panels the status texts fill.
    virtual platform::StatusBar* statusPanels() const = 0;
    // The toolbar by its designed name; null for another name.
    virtual platform::Toolbar* toolbar(const QString& name) const = 0;
    // True when the window is the current document window.
    virtual bool isCurrentDocument(const StageWindow& window) const = 0;
    // The strip that holds the toolbars.
    virtual QWidget* toolbarStrip() const = 0;
    // The workspace that holds the document windows.
    virtual platform::MdiMainWindow& workspace() = 0;
    // The current document window; null while none is open.
    virtual StageWindow* currentDocument() const = 0;
    // Places the toolbars for a layout (a table tab's number, 0 for none).
    virtual void ArrangeToolbars(int layout) = 0;

protected:
    ~MainFrame() = default;
};

// Installs the main window (null removes it).
void InstallMainFrame(MainFrame* frame);
MainFrame* InstalledMainFrame();

// The main window's toolbars, as the design calls it from other windows.
void ArrangeToolbars(int layout);

} // namespace state

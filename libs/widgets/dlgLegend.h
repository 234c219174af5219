// The legend of a stacked bar chart ("Legends for Attributes" unless told otherwise): one colour box and name per series, in the
// series' stacked fill, drawn on a panel that scrolls inside its container. The dialog is given its names
// when it is made, so each wizard lists the series of its own chart. It never closes itself: OK raises
// UnloadLegend and the object that made it hides and releases it.
#pragma once

#include "WizardDialogs.h"
#include "mdPlvGraphs.h"

#include <QStringList>

#include <memory>

namespace platform {
class CommandButton;
class PictureBox;
class ScrollBar;
} // namespace platform

namespace common {

class dlgLegend : public LegendDialog {
public:
    // names: entry 1 first. The chart module draws the entries. The caption says what the entries are.
    dlgLegend(QStringList names, std::shared_ptr<mdPlvGraphs> charts, QWidget* parent = nullptr,
              const QString& caption = QStringLiteral("Legends for Attributes"));

    // The entries' names, entry 1 first.
    const QStringList& names() const { return names_; }

    platform::PictureBox* picLgdContainer;
    platform::PictureBox* picLgdPanel;
    platform::ScrollBar* vsrLgd;
    platform::CommandButton* OKButton;

    void OKButton_Click();
    void vsrLgd_Change();
    void vsrLgd_Scroll();

protected:
    void onLoad() override; // Form_Load
    void onQueryUnload(bool& cancel, platform::UnloadMode mode) override;

private:
    QStringList names_;
    std::shared_ptr<mdPlvGraphs> charts_;
};

} // namespace common

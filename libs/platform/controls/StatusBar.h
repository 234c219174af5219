// A status bar with panels (1-based; text, width in twips, a spring panel that takes the room left, a
// date panel that shows today's date) and a simple mode that shows one text across the whole bar.
#pragma once

#include <QWidget>

#include <vector>

class QLabel;
class QHBoxLayout;

namespace platform {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    enum PanelStyle { TextPanel = 0, DatePanel = 6 };

    explicit StatusBar(QWidget* parent = nullptr);

    // Appends a panel; its index (from 1) is returned.
    int addPanel(const QString& text = {}, double widthTwips = 1440, PanelStyle style = TextPanel, bool spring = false);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    double panelWidth(int index) const;
    void setPanelWidth(int index, double twips);

    // Simple mode (Style = 1): the panels give way to SimpleText.
    bool isSimple() const { return simple_; }
    void setSimple(bool simple);
    QString simpleText() const;
    void setSimpleText(const QString& text);

    // What the bar shows now: the simple text, or the panels' texts joined by " | ".
    QString shownText() const;

private:
    struct Panel {
        QLabel* label;
        PanelStyle style;
    };
    QLabel* panelLabel(int index) const;

    QHBoxLayout* layout_;
    QLabel* simpleLabel_;
    std::vector<Panel> panels_;
    bool simple_ = false;
};

} // namespace platform

// A tab strip: a row of keyed tabs over a framed client area. The pages are not its children: the form
// places its own panels over the client rectangle (ClientLeft ... ClientHeight, in twips in the tab strip's
// container) and brings the selected one to the front in its Click handler.
//
// SelectedItem is 1-based. Setting it from code runs Click, as the user's click does, even when the tab
// is selected already.
#pragma once

#include <QWidget>

class QTabBar;

namespace platform {

class TabStrip : public QWidget {
    Q_OBJECT
public:
    explicit TabStrip(QWidget* parent = nullptr);

    // Appends a tab; its index (from 1) is returned.
    int addTab(const QString& caption, const QString& key = {});
    int tabCount() const;
    QString tabCaption(int index) const;
    QString tabKey(int index) const;
    // The 1-based index of the tab with this key, 0 when there is none.
    int tabIndex(const QString& key) const;

    int selectedItem() const;
    void setSelectedItem(int index);
    void setSelectedKey(const QString& key) { setSelectedItem(tabIndex(key)); }

    // Every tab this wide (twips); 0 sizes each tab to its caption.
    void setTabFixedWidth(double twips);

    double clientLeft() const;
    double clientTop() const;
    double clientWidth() const;
    double clientHeight() const;

signals:
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect clientRect() const; // pixels, in the tab strip
    void layoutTabs();

    QTabBar* bar_;
    QStringList keys_;
    int fixedWidthPx_ = 0;
    bool selecting_ = false;
};

} // namespace platform

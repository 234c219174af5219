// The pointer beside the verbal scale: a 19 x 7 pixel wedge whose top-left corner is the tip that points at
// a level. A press on it does nothing (it does not reach the panel beneath).
#pragma once

#include <QImage>
#include <QWidget>

namespace tolvane_ahp {

class ScalePointer : public QWidget {
    Q_OBJECT
public:
    explicit ScalePointer(QWidget* parent = nullptr);

    // The wedge's pixels.
    static QImage wedge();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QImage image_;
};

} // namespace tolvane_ahp

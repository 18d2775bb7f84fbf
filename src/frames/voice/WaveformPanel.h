#pragma once
// A waveform panel of the kana chart: a dark panel that shows one drawn picture at a given place (the
// top-left corner may lie outside the panel, so that part of the picture is cut off). Drawing replaces the
// previous picture; clear() empties the panel.

#include <QFrame>
#include <QImage>
#include <QPoint>

namespace yx {

class WaveformPanel : public QFrame {
    Q_OBJECT
public:
    explicit WaveformPanel(QWidget* parent = nullptr);

    void drawPicture(const QImage& picture, QPoint topLeft);
    void clear();

    bool hasPicture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }
    QPoint pictureTopLeft() const { return topLeft_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QPoint topLeft_;
};

}  // namespace yx

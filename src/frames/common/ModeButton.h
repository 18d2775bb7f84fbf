#pragma once
// ModeButton: a mode button of a learning frame's bottom bar ("浏览记忆", "跟读记忆", …) with a picture
// telling the learner where the mode stands: not done, current or done (the image indexes 0, 1, 2 of the
// frames' image list). The pictures are drawn with QPainter.

#include <QPixmap>
#include <QToolButton>

namespace yx {

enum class ModeImage { NotDone = 0, Current = 1, Done = 2 };

// The picture of `image` at `size` × `size` pixels.
QPixmap drawModeImage(ModeImage image, int size);

class ModeButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr int kImageSize = 24;

    ModeButton(const QString& name, const QString& caption, QWidget* parent = nullptr);

    void setImage(ModeImage image);
    ModeImage image() const { return image_; }

private:
    ModeImage image_ = ModeImage::NotDone;
};

}  // namespace yx

#pragma once
// RepeatDisplay: the display of voice repeat, three bands one above the other — the Japanese line, the
// romanisation and the Chinese line, each word-wrapped and centred. The top and the bottom band each take
// 0.34 of the panel's height, rounded to the nearest pixel with halves to the even neighbour; the middle band
// takes the rest.

#include <QFrame>
#include <QString>

class QLabel;

namespace yx {

struct BandHeights {
    int top;
    int middle;
    int bottom;
};
// The three band heights of a panel `height` pixels high.
BandHeights repeatBandHeights(int height);

class RepeatDisplay : public QFrame {
    Q_OBJECT
public:
    explicit RepeatDisplay(QWidget* parent = nullptr);

    // Shows one item; an empty romanisation leaves the middle band as it is.
    void showLines(const QString& japanese, const QString& roman, const QString& chinese);
    void clear();

    QLabel* japaneseLabel() const { return japanese_; }
    QLabel* romanLabel() const { return roman_; }
    QLabel* chineseLabel() const { return chinese_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* japanese_;
    QLabel* roman_;
    QLabel* chinese_;
};

}  // namespace yx

#pragma once
// The widgets of a kana board: the picture button of one kana (hiragana above a rule, katakana below it,
// the romanisation in red beside them or underneath) and the builder that lays a whole board out on its
// page with its headings. A blank cell of the chart is a button without picture that does nothing.

#include <QAbstractButton>

#include <functional>

#include "frames/voice/KanaBoards.h"

namespace yx {

class KanaButton : public QAbstractButton {
    Q_OBJECT
public:
    KanaButton(const KanaKey& key, RomanPlacement roman, QWidget* parent = nullptr);

    const KanaKey& key() const { return key_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintKana(QPainter& painter, const QRect& area);

    KanaKey key_;
    RomanPlacement roman_;
};

// Fills `page` with the buttons and headings of `board`; a click on a kana button calls `onKana` with the
// kana's code.
void buildKanaBoard(QWidget& page, const KanaBoard& board, const std::function<void(const QString&)>& onKana);

}  // namespace yx

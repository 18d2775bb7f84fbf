/*
 * Draws the program's feature pictures: a rounded tile in a colour of its own with a white sign on
 * it, painted on a 100 × 100 canvas scaled to the asked size. drawPicture returns one pixmap at
 * the application's device pixel ratio. pictureIcon wraps the same drawing in a QIcon engine. The
 * engine draws a picture only at a few fixed sizes, on first demand, and scales it to the asked
 * size. It lets the style derive disabled and selected variants and shares the results through
 * QPixmapCache.
 */
#include "ui/Pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QStyle>
#include <QStyleOption>
#include <QtMath>

#include <algorithm>
#include <array>

#include "ui/Skin.h"

namespace yx {
namespace {

// Signs are drawn on a 100 × 100 canvas and scaled to the picture.
constexpr qreal kCanvas = 100.0;

// One tile colour per picture; the gradient, the shadowing and the signs' details are all derived
// from it.
QColor tileColour(Picture p) {
    switch (p) {
        case Picture::WordLearn:
            return QColor(66, 133, 214);
        case Picture::WordReview:
            return QColor(236, 140, 52);
        case Picture::MiniWord:
            return QColor(38, 166, 154);
        case Picture::TextRead:
            return QColor(76, 168, 88);
        case Picture::VoiceRepeat:
            return QColor(142, 92, 196);
        case Picture::WordGame:
            return QColor(222, 88, 132);
        case Picture::Pronunciation:
            return QColor(48, 150, 200);
        case Picture::KanaChart:
            return QColor(214, 72, 72);
        case Picture::KanaExercise:
            return QColor(230, 110, 60);
        case Picture::Mp3:
            return QColor(108, 110, 210);
        case Picture::Grammar:
            return QColor(150, 112, 70);
        case Picture::PrintCard:
            return QColor(120, 130, 140);
        case Picture::Settings:
            return QColor(96, 112, 130);
        case Picture::Upgrade:
            return QColor(52, 160, 110);
        case Picture::Help:
            return QColor(58, 132, 200);
        case Picture::About:
            return QColor(80, 120, 170);
        case Picture::HomePage:
            return QColor(40, 150, 180);
        case Picture::Feedback:
            return QColor(220, 150, 40);
    }
    // Reached only for a value outside the enumeration.
    return QColor(100, 100, 100);
}

// Signs' kana and hanzi are drawn in the bold Chinese face the page titles use: its kana are the same glyphs
// as the Japanese face's, and a page of pictures loads no face of its own.
void drawGlyph(QPainter& p, const QString& text, const QRectF& box, qreal pixelSize) {
    // The pixel size is cut to an integer; it is in canvas units, since the painter is already
    // scaled.
    p.setFont(Skin::chineseFont(static_cast<int>(pixelSize), true));
    p.drawText(box, Qt::AlignCenter, text);
}

// Two pages meet at the spine, x 50. Each has a curved top and bottom and straight outer edges at
// x 18 and 82.
void drawBook(QPainter& p) {
    QPainterPath left, right;
    left.moveTo(50, 34);
    left.cubicTo(40, 27, 28, 26, 18, 29);
    left.lineTo(18, 74);
    left.cubicTo(28, 71, 40, 72, 50, 79);
    left.closeSubpath();
    right.moveTo(50, 34);
    right.cubicTo(60, 27, 72, 26, 82, 29);
    right.lineTo(82, 74);
    right.cubicTo(72, 71, 60, 72, 50, 79);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
}

void drawMicrophone(QPainter& p, const QColor& tile) {
    p.drawRoundedRect(QRectF(39, 18, 22, 40), 11, 11);
    // The stand and base are white strokes with no fill, drawn after the body has been filled with
    // the brush set by the caller.
    QPen pen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. The span from
    // 200° to 340° passes 270°, the bottom, so it cradles the body from below.
    p.drawArc(QRectF(29, 28, 42, 40), 200 * 16, 140 * 16);
    p.drawLine(QPointF(50, 68), QPointF(50, 80));
    p.drawLine(QPointF(38, 82), QPointF(62, 82));
    // The grille lines are a lighter shade of the tile, drawn over the white body.
    p.setPen(QPen(tile.lighter(130), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(45, 30), QPointF(55, 30));
    p.drawLine(QPointF(45, 38), QPointF(55, 38));
}

void drawSpeaker(QPainter& p) {
    QPainterPath body;
    body.moveTo(18, 40);
    body.lineTo(32, 40);
    body.lineTo(50, 24);
    body.lineTo(50, 76);
    body.lineTo(32, 60);
    body.lineTo(18, 60);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap));
    // Both arcs run from −50° to +50° around three o'clock: two waves of different radii to the
    // right of the cone.
    p.drawArc(QRectF(44, 34, 24, 32), -50 * 16, 100 * 16);
    p.drawArc(QRectF(44, 22, 40, 56), -50 * 16, 100 * 16);
}

void drawGear(QPainter& p, const QColor& tile) {
    QPainterPath gear;
    const QPointF c(50, 50);
    // Eight teeth 45° apart. Each is a rounded rectangle 18 to 34 units above the centre, rotated
    // about (50, 50).
    for (int i = 0; i < 8; ++i) {
        const qreal a = qDegreesToRadians(i * 45.0);
        QPainterPath tooth;
        tooth.addRoundedRect(QRectF(-7, -34, 14, 16), 3, 3);
        gear.addPath(QTransform().translate(c.x(), c.y()).rotateRadians(a).map(tooth));
    }
    gear.addEllipse(c, 24, 24);
    // simplified() merges the teeth and the disc into one outline. Without it the path's default
    // odd-even fill would leave their overlaps empty.
    p.drawPath(gear.simplified());
    p.setBrush(tile);
    // The hole is painted in the tile colour over the white gear.
    p.drawEllipse(c, 10, 10);
}

void drawEnvelope(QPainter& p, const QColor& tile) {
    p.drawRoundedRect(QRectF(16, 28, 68, 46), 5, 5);
    // The flap is a tile-coloured stroke over the white body, with round joins at its point.
    p.setPen(QPen(tile, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath flap;
    flap.moveTo(20, 32);
    flap.lineTo(50, 56);
    flap.lineTo(80, 32);
    p.drawPath(flap);
}

void drawHouse(QPainter& p, const QColor& tile) {
    QPainterPath house;
    house.moveTo(50, 18);
    house.lineTo(84, 48);
    house.lineTo(76, 48);
    house.lineTo(76, 82);
    house.lineTo(24, 82);
    house.lineTo(24, 48);
    house.lineTo(16, 48);
    house.closeSubpath();
    p.drawPath(house);
    p.setBrush(tile);
    // The door is drawn in the tile colour over the white house.
    p.drawRoundedRect(QRectF(43, 58, 14, 24), 3, 3);
}

void drawLines(QPainter& p, const QColor& tile) {
    p.drawRoundedRect(QRectF(24, 14, 52, 72), 6, 6);
    p.setPen(QPen(tile, 5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 5; ++i) {
        const qreal y = 28 + i * 11;
        p.drawLine(QPointF(33, y), QPointF(i == 4 ? 55 : 67, y));
    }
}

void drawGame(QPainter& p) {
    // The white connecting lines go first; the dots, filled with the caller's white brush and no
    // pen, then cover their ends.
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(28, 28), QPointF(72, 72));
    p.drawLine(QPointF(28, 50), QPointF(72, 28));
    p.drawLine(QPointF(28, 72), QPointF(72, 50));
    p.setPen(Qt::NoPen);
    for (qreal y : {28.0, 50.0, 72.0}) {
        p.drawEllipse(QPointF(28, y), 8, 8);
        p.drawEllipse(QPointF(72, y), 8, 8);
    }
}

void drawCards(QPainter& p, const QColor& tile) {
    // Saved and restored because the cards are drawn rotated about the centre. The back card is
    // turned −10° and drawn translucent; the front one a further 18°, ending at +8°.
    p.save();
    p.translate(50, 50);
    p.rotate(-10);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawRoundedRect(QRectF(-30, -30, 50, 58), 6, 6);
    p.rotate(18);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-22, -26, 50, 58), 6, 6);
    p.setPen(QPen(tile, 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // A tile-coloured circular arrow: a 270° arc starting at 60°, with a triangle head drawn after
    // it.
    p.drawArc(QRectF(-8, -12, 32, 32), 60 * 16, 270 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    QPainterPath head;
    head.moveTo(13, -14);
    head.lineTo(24, -8);
    head.lineTo(12, -2);
    head.closeSubpath();
    p.drawPath(head);
    p.restore();
}

void drawMiniWindow(QPainter& p, const QColor& tile) {
    p.drawRoundedRect(QRectF(18, 24, 64, 52), 6, 6);
    p.setBrush(tile);
    // The screen is a tile-coloured rectangle inside the white window, with a white "あ" on it and
    // two light dots in the title strip.
    p.drawRect(QRectF(22, 36, 56, 36));
    p.setPen(Qt::white);
    drawGlyph(p, QStringLiteral("あ"), QRectF(22, 35, 56, 36), 28);
    p.setPen(Qt::NoPen);
    p.setBrush(tile.lighter(150));
    p.drawEllipse(QPointF(27, 30), 2.5, 2.5);
    p.drawEllipse(QPointF(35, 30), 2.5, 2.5);
}

void drawKanaChart(QPainter& p, const QColor& tile) {
    const QString kana = QStringLiteral("あいうかきく");
    for (int i = 0; i < 6; ++i) {
        // A 3 × 2 grid with a column step of 23 and a row step of 27: cell 4 is column 1, row 1,
        // at (40, 51).
        const QRectF cell(17 + (i % 3) * 23, 24 + (i / 3) * 27, 20, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(cell, 3, 3);
        p.setPen(tile);
        drawGlyph(p, kana.mid(i, 1), cell, 15);
    }
}

void drawPencilKana(QPainter& p, const QColor& tile) {
    // The kana uses the white pen drawSign sets for this picture.
    drawGlyph(p, QStringLiteral("ア"), QRectF(8, 8, 62, 70), 50);
    p.save();
    // The pencil is drawn upright, then turned 45° about (68, 66). A darker band of the tile
    // colour marks its ferrule.
    p.translate(68, 66);
    p.rotate(45);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(-6, -26, 12, 36), 2, 2);
    QPainterPath tip;
    tip.moveTo(-6, 10);
    tip.lineTo(6, 10);
    tip.lineTo(0, 20);
    tip.closeSubpath();
    p.drawPath(tip);
    p.setBrush(tile.darker(130));
    p.drawRect(QRectF(-6, -20, 12, 4));
    p.restore();
}

void drawNote(QPainter& p) {
    // Two note heads, their stems, and a slanted beam joining the stem tops.
    p.drawEllipse(QPointF(34, 70), 11, 8.5);
    p.drawEllipse(QPointF(68, 62), 11, 8.5);
    p.drawRect(QRectF(41, 26, 5, 44));
    p.drawRect(QRectF(75, 18, 5, 44));
    QPainterPath beam;
    beam.moveTo(41, 26);
    beam.lineTo(80, 18);
    beam.lineTo(80, 30);
    beam.lineTo(41, 38);
    beam.closeSubpath();
    p.drawPath(beam);
}

void drawArrowUp(QPainter& p, const QColor& tile) {
    // A white disc with a tile-coloured arrow on it.
    p.drawEllipse(QPointF(50, 50), 32, 32);
    p.setBrush(tile);
    QPainterPath arrow;
    arrow.moveTo(50, 28);
    arrow.lineTo(68, 48);
    arrow.lineTo(57, 48);
    arrow.lineTo(57, 70);
    arrow.lineTo(43, 70);
    arrow.lineTo(43, 48);
    arrow.lineTo(32, 48);
    arrow.closeSubpath();
    p.drawPath(arrow);
}

void drawCircleSign(QPainter& p, const QColor& tile, const QString& sign) {
    p.drawEllipse(QPointF(50, 50), 32, 32);
    p.setPen(tile);
    // The sign is centred in the disc's bounding box.
    drawGlyph(p, sign, QRectF(18, 18, 64, 64), 44);
}

void drawSign(QPainter& p, Picture picture, const QColor& tile) {
    // Every sign starts with a white fill and no outline; each helper changes the pen and brush as
    // it needs.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (picture) {
        case Picture::WordLearn:
            drawBook(p);
            p.setPen(tile);
            drawGlyph(p, QStringLiteral("あ"), QRectF(50, 30, 32, 44), 26);
            drawGlyph(p, QStringLiteral("字"), QRectF(18, 30, 32, 44), 24);
            break;
        case Picture::WordReview:
            drawCards(p, tile);
            break;
        case Picture::MiniWord:
            drawMiniWindow(p, tile);
            break;
        case Picture::TextRead:
            drawLines(p, tile);
            break;
        case Picture::VoiceRepeat:
            drawMicrophone(p, tile);
            break;
        case Picture::WordGame:
            drawGame(p);
            break;
        case Picture::Pronunciation:
            drawSpeaker(p);
            break;
        case Picture::KanaChart:
            drawKanaChart(p, tile);
            break;
        case Picture::KanaExercise:
            p.setPen(Qt::white);
            drawPencilKana(p, tile);
            break;
        case Picture::Mp3:
            drawNote(p);
            break;
        case Picture::Grammar:
            drawBook(p);
            p.setPen(tile);
            drawGlyph(p, QStringLiteral("文"), QRectF(18, 30, 32, 44), 24);
            drawGlyph(p, QStringLiteral("法"), QRectF(50, 30, 32, 44), 24);
            break;
        case Picture::PrintCard:
            p.drawRoundedRect(QRectF(20, 30, 60, 40), 6, 6);
            p.setPen(tile);
            drawGlyph(p, QStringLiteral("カ"), QRectF(20, 30, 60, 40), 28);
            break;
        case Picture::Settings:
            drawGear(p, tile);
            break;
        case Picture::Upgrade:
            drawArrowUp(p, tile);
            break;
        case Picture::Help:
            drawCircleSign(p, tile, QStringLiteral("?"));
            break;
        case Picture::About:
            drawCircleSign(p, tile, QStringLiteral("i"));
            break;
        case Picture::HomePage:
            drawHouse(p, tile);
            break;
        case Picture::Feedback:
            drawEnvelope(p, tile);
            break;
    }
}

}  // namespace

QPixmap drawPicture(Picture picture, int size) {
    // The ratio is 1 when there is no application object.
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // The pixmap is in device pixels: size 48 at ratio 2 gives 96 × 96, shown as 48 logical
    // pixels.
    QPixmap pixmap(QSize(size, size) * dpr);
    pixmap.setDevicePixelRatio(dpr);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Maps canvas units to logical pixels: size 48 scales by 0.48.
    p.scale(size / kCanvas, size / kCanvas);

    const QColor tile = tileColour(picture);
    QLinearGradient g(0, 0, 0, kCanvas);
    g.setColorAt(0, tile.lighter(118));
    g.setColorAt(1, tile.darker(108));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 40));
    // The shadow is offset 1 right and 3 down from the tile drawn over it.
    p.drawRoundedRect(QRectF(5, 7, 90, 90), 20, 20);  // soft shadow
    p.setBrush(g);
    p.drawRoundedRect(QRectF(4, 4, 90, 90), 20, 20);
    p.save();
    // The tile spans 4 to 94, so its centre is (49, 49). Shifting by −1 centres signs drawn around
    // (50, 50) on it.
    p.translate(-1, -1);
    drawSign(p, picture, tile);
    p.restore();
    return pixmap;
}

namespace {

// The sizes a picture is drawn at for icons, smallest first.
constexpr std::array<int, 5> kIconSizes = {24, 26, 38, 48, 96};

// An icon that draws its picture at one of kIconSizes the first time a size needs it: the smallest that
// covers the asked size (the largest when none does), scaled down to fit, and made disabled or selected by
// the style. A page holds only the sizes it shows.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(Picture picture) : picture_(picture) {}

    // Copies drawn_ with the rest. QPixmap is implicitly shared, so the copy shares the drawn
    // images.
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The drawn size of the covering side, scaled down when it exceeds the asked size. At
        // ratio 1, asking 30 × 30 picks 38 and answers 30 × 30; asking 200 × 200 answers 96 × 96,
        // never larger.
        const QSize drawn = drawnSize(coveringSide(size));
        return drawn.width() > size.width() || drawn.height() > size.height()
                   ? drawn.scaled(size, Qt::KeepAspectRatio)
                   : drawn;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : kIconSizes)
            sizes.append(drawnSize(side));
        return sizes;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QSize actual = actualSize(size, mode, state);
        // The key holds the picture, the final size and the mode, so every size and variant is
        // cached on its own. The state does not take part.
        const QString key = QStringLiteral("yx_picture_%1_%2x%3_%4")
                                .arg(static_cast<int>(picture_))
                                .arg(actual.width())
                                .arg(actual.height())
                                .arg(static_cast<int>(mode));
        QPixmap result;
        // The cache is shared across the application and may evict entries. A miss redraws from
        // drawn_, which keeps the base pixmaps.
        if (QPixmapCache::find(key, &result))
            return result;
        result = drawn(coveringSide(size));
        // Smooth scaling whenever the actual size differs from the drawn one.
        if (result.size() != actual)
            result = result.scaled(actual, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // Modes other than Normal are passed through the style.
        if (mode != QIcon::Normal)
            result = styled(mode, result);
        QPixmapCache::insert(key, result);
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

private:
    static qreal pixelRatio() { return qApp ? qApp->devicePixelRatio() : 1.0; }
    // The pixmap size of the picture drawn at `side`.
    static QSize drawnSize(int side) { return QSize(side, side) * pixelRatio(); }

    // The side of kIconSizes whose pixmap covers `size`: the smallest at least as large, else the largest.
    static int coveringSide(const QSize& size) {
        // Sizes are compared by area against the device-pixel sizes. At ratio 1, 40 × 20 (800)
        // skips 24 (576) and 26 (676) and picks 38 (1444).
        const qint64 asked = qint64(size.width()) * size.height();
        for (int side : kIconSizes) {
            const QSize drawn = drawnSize(side);
            if (qint64(drawn.width()) * drawn.height() >= asked)
                return side;
        }
        return kIconSizes.back();
    }

    // The side always comes from coveringSide, so it is one of kIconSizes. Each slot is drawn
    // once, when first needed.
    const QPixmap& drawn(int side) {
        const auto at = std::find(kIconSizes.begin(), kIconSizes.end(), side) - kIconSizes.begin();
        QPixmap& pixmap = drawn_[static_cast<std::size_t>(at)];
        if (pixmap.isNull())
            pixmap = drawPicture(picture_, side);
        return pixmap;
    }

    static QPixmap styled(QIcon::Mode mode, const QPixmap& pixmap) {
        // The style derives the variant using the application palette.
        QStyleOption option(0);
        option.palette = QGuiApplication::palette();
        const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
        // Falls back to the plain pixmap when the style gives nothing.
        return generated.isNull() ? pixmap : generated;
    }

    Picture picture_;
    std::array<QPixmap, kIconSizes.size()> drawn_;
};

}  // namespace

QIcon pictureIcon(Picture picture) {
    // The QIcon takes ownership of the engine.
    return QIcon(new PictureIconEngine(picture));
}

}  // namespace yx

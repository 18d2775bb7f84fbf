// Draws the program's icon: the character 悦 in white on a rounded square of deep teal with a small red sun
// in its upper right corner. Writes the freedesktop icon-theme layout under the folder given:
//   hicolor/<n>x<n>/apps/yuexue.png for each size from 16 to 256.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>

namespace {

constexpr double kCanvas = 256.0;  // the design grid; every size is drawn from it
const QColor kTop(0x1f, 0x8a, 0x83);
const QColor kBottom(0x0e, 0x4f, 0x5c);
const QColor kSun(0xe0, 0x3a, 0x3e);

QFont glyphFont() {
    for (const char* family : {"Noto Serif CJK SC", "Noto Sans CJK SC", "Noto Sans CJK JP"}) {
        const QString name = QString::fromLatin1(family);
        if (QFontDatabase::hasFamily(name)) {
            QFont font(name);
            font.setWeight(QFont::Bold);
            return font;
        }
    }
    QFont font;
    font.setWeight(QFont::Bold);
    return font;
}

// The outline of 悦, centred on the canvas and filling about two thirds of it.
QPainterPath glyphPath() {
    QFont font = glyphFont();
    font.setPixelSize(100);
    QPainterPath path;
    path.addText(0, 0, font, QStringLiteral("悦"));
    const QRectF box = path.boundingRect();
    const double scale = 150.0 / std::max(box.width(), box.height());
    QTransform t;
    t.translate(kCanvas / 2 - 4, kCanvas / 2 + 8);
    t.scale(scale, scale);
    t.translate(-box.center().x(), -box.center().y());
    return t.map(path);
}

QRectF squareRect() {
    return QRectF(8, 8, kCanvas - 16, kCanvas - 16);
}
constexpr double kRadius = 48;
const QPointF kSunCentre(212, 44);
constexpr double kSunRadius = 15;

void draw(QPainter& p, const QPainterPath& glyph) {
    QLinearGradient gradient(0, 0, 0, kCanvas);
    gradient.setColorAt(0, kTop);
    gradient.setColorAt(1, kBottom);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRoundedRect(squareRect(), kRadius, kRadius);
    p.setBrush(kSun);
    p.drawEllipse(kSunCentre, kSunRadius, kSunRadius);
    p.setBrush(Qt::white);
    p.drawPath(glyph);
}

bool writePng(const QString& folder, int size, const QPainterPath& glyph) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / kCanvas, size / kCanvas);
    draw(p, glyph);
    p.end();
    const QString dir = QStringLiteral("%1/hicolor/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(dir) && image.save(dir + QStringLiteral("/yuexue.png"));
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: yuexue-icon <output folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QPainterPath glyph = glyphPath();
    bool ok = true;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = writePng(folder, size, glyph) && ok;
    if (!ok) {
        std::fprintf(stderr, "yuexue-icon: cannot write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}

/*
 * Holds the application's look. install() sets the Fusion style, maps the layouts' font names to
 * installed families, sets the default font and puts the designed palette on the application.
 * apply() swaps in a scheme from schemeOf() and rebuilds that palette. Every recoloured colour
 * passes through shifted(), which both the palette and the colour getters use, so widgets and
 * drawings agree on the current scheme. applyPalette() does nothing until install() has stored the
 * application, so apply() before install() only records the scheme.
 */
#include "ui/Skin.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QPalette>
#include <QPropertyAnimation>
#include <QStyleFactory>
#include <QWidget>

#include <algorithm>

namespace yx {
namespace {

// The designed look (scheme 0): a calm blue-grey.
const QColor kWindow(232, 238, 243);
const QColor kButton(214, 225, 234);
const QColor kBase(255, 255, 255);
const QColor kAlternateBase(242, 246, 249);
const QColor kText(30, 40, 48);
const QColor kHighlight(74, 138, 192);
const QColor kBorder(143, 169, 189);
const QColor kShadow(94, 122, 144);
const QColor kDisabledText(140, 150, 158);

const char* kChineseFamily = "Noto Sans CJK SC";
const char* kJapaneseFamily = "Noto Sans CJK JP";
// Latin text (digits, romanisation, counters) in the layouts' "Arial", which install() maps to DejaVu Sans.
const char* kLatinFamily = "Arial";

}  // namespace

bool Skin::schemeOf(int index, Scheme* scheme) {
    // Each pair is {saturation, hue offset in degrees}; entry 0 leaves every colour as designed.
    static const Scheme kSchemes[] = {{0, 0}, {40, 120}, {50, 250}, {60, 70}, {50, 210}};
    if (index < 0 || index > 4)
        return false;
    *scheme = kSchemes[index];
    return true;
}

void Skin::install(QApplication& app) {
    app_ = &app;
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // The Windows family names are substituted by the Noto CJK families: Simplified Chinese for
    // the Song names and Japanese for the Gothic ones.
    QFont::insertSubstitution(QStringLiteral("宋体"), QString::fromLatin1(kChineseFamily));
    QFont::insertSubstitution(QStringLiteral("SimSun"), QString::fromLatin1(kChineseFamily));
    QFont::insertSubstitution(QStringLiteral("MS Gothic"), QString::fromLatin1(kJapaneseFamily));
    QFont::insertSubstitution(QStringLiteral("MS PGothic"), QString::fromLatin1(kJapaneseFamily));
    // Arial gets two substitutes, tried in order: DejaVu Sans for Latin, then the Chinese family.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("DejaVu Sans"), QString::fromLatin1(kChineseFamily)});
    app.setFont(chineseFont(14));
    applyPalette();
}

bool Skin::apply(int index) {
    Scheme s;
    if (!schemeOf(index, &s))
        return false;
    scheme_ = s;
    applyPalette();
    return true;
}

QColor Skin::shifted(const QColor& designed) const {
    // Scheme {0, 0} is the designed look, so the colour comes back untouched without an HSV round
    // trip.
    if (scheme_.saturation == 0 && scheme_.hueOffset == 0)
        return designed;
    float h, s, v, a;
    designed.getHsvF(&h, &s, &v, &a);
    // getHsvF gives hue -1 for achromatic colours. Such a colour also has s = 0, so after the
    // saturation step it becomes a tinted grey; under scheme 3, for example, s becomes 0.3.
    if (h < 0)
        h = 205.0f / 360.0f;  // greys take the designed blue hue
    h = std::fmod(h + scheme_.hueOffset / 360.0f, 1.0f);
    // Adds half of the scheme's percentage of the remaining headroom, so s never passes 1.
    // kHighlight has s ≈ 0.615, and scheme 3 (+60) gives 0.615 + 0.6 × 0.385 × 0.5 ≈ 0.730.
    s = std::clamp(s + scheme_.saturation / 100.0f * (1.0f - s) * 0.5f, 0.0f, 1.0f);
    return QColor::fromHsvF(h, s, v, a);
}

QColor Skin::windowColor() const {
    return shifted(kWindow);
}
QColor Skin::borderColor() const {
    return shifted(kBorder);
}
QColor Skin::shadowColor() const {
    return shifted(kShadow);
}
QColor Skin::highlightColor() const {
    return shifted(kHighlight);
}

void Skin::applyPalette() {
    if (!app_)
        return;
    QPalette p;
    p.setColor(QPalette::Window, shifted(kWindow));
    p.setColor(QPalette::Button, shifted(kButton));
    // Base, the text colours and the tooltip background stay fixed in every scheme. Only the
    // surfaces, highlight, link and bevel shades are recoloured.
    p.setColor(QPalette::Base, kBase);
    p.setColor(QPalette::AlternateBase, shifted(kAlternateBase));
    p.setColor(QPalette::WindowText, kText);
    p.setColor(QPalette::ButtonText, kText);
    p.setColor(QPalette::Text, kText);
    p.setColor(QPalette::Highlight, shifted(kHighlight));
    p.setColor(QPalette::HighlightedText, Qt::white);
    // Light is the window colour 10% brighter and Shadow is the shadow colour darkened by a factor
    // of 1.3, so the bevels keep their contrast under every scheme.
    p.setColor(QPalette::Light, shifted(kWindow).lighter(110));
    p.setColor(QPalette::Midlight, shifted(kButton));
    p.setColor(QPalette::Mid, shifted(kBorder));
    p.setColor(QPalette::Dark, shifted(kShadow));
    p.setColor(QPalette::Shadow, shifted(kShadow).darker(130));
    p.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
    p.setColor(QPalette::ToolTipText, kText);
    p.setColor(QPalette::Link, shifted(kHighlight));
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        p.setColor(QPalette::Disabled, role, kDisabledText);
    }
    app_->setPalette(p);
}

QFont Skin::familyFont(const char* family, int pixelSize, bool bold) {
    QFont f(QString::fromUtf8(family));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont Skin::chineseFont(int pixelSize, bool bold) {
    return familyFont(kChineseFamily, pixelSize, bold);
}

QFont Skin::japaneseFont(int pixelSize, bool bold) {
    return familyFont(kJapaneseFamily, pixelSize, bold);
}

QFont Skin::latinFont(int pixelSize, bool bold) {
    return familyFont(kLatinFamily, pixelSize, bold);
}

void Skin::fadeIn(QWidget* widget, int ms) {
    // The effect and the animation are both parented to the widget, so they go with it, and the
    // animation also deletes itself once stopped.
    auto* effect = new QGraphicsOpacityEffect(widget);
    effect->setOpacity(0.0);
    widget->setGraphicsEffect(effect);
    auto* animation = new QPropertyAnimation(effect, "opacity", widget);
    animation->setDuration(ms);
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QObject::connect(animation, &QPropertyAnimation::finished, widget,
                     [widget] { widget->setGraphicsEffect(nullptr); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    widget->show();
}

}  // namespace yx

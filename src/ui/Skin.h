#pragma once
// The skin: one designed blue-grey look for every window, recoloured by the five colour schemes of the
// status bar. A scheme shifts the hue of the designed colours and adds saturation (index 0 keeps the
// designed look; 1 → +40 / 120°, 2 → +50 / 250°, 3 → +60 / 70°, 4 → +50 / 210°; any other index leaves the
// current look as it is). Fonts named by the windows ("宋体", "MS Gothic", "MS PGothic", "Arial") are mapped
// to the installed CJK fonts so that Chinese and Japanese render with the right glyph shapes.

#include <QColor>
#include <QFont>

class QApplication;
class QWidget;

namespace yx {

class Skin {
public:
    struct Scheme {
        int saturation;
        int hueOffset;
    };
    // The scheme of an index 0–4; false for any other index.
    static bool schemeOf(int index, Scheme* scheme);

    // Installs the style, the font substitutions and the designed look on the application.
    void install(QApplication& app);
    // Applies scheme `index`; other indexes change nothing. Returns true when the look changed.
    bool apply(int index);

    Scheme scheme() const { return scheme_; }
    // Colours that drawings take from the skin.
    QColor windowColor() const;  // the main window's colour
    QColor borderColor() const;
    QColor shadowColor() const;
    QColor highlightColor() const;

    // A designed colour recoloured by the current scheme.
    QColor shifted(const QColor& designed) const;

    // Fonts of the windows, by the names the layouts use.
    static QFont chineseFont(int pixelSize, bool bold = false);   // "宋体"
    static QFont japaneseFont(int pixelSize, bool bold = false);  // "MS Gothic"
    static QFont latinFont(int pixelSize, bool bold = false);     // "Arial": digits, romanisation, counters
    // A font of the family named in UTF-8 ("宋体", "MS Gothic", "Arial" …), so that the substitutions that
    // install() sets up apply to it.
    static QFont familyFont(const char* family, int pixelSize, bool bold = false);

    // Fades `widget` in over `ms` milliseconds.
    static void fadeIn(QWidget* widget, int ms);

private:
    void applyPalette();
    QApplication* app_ = nullptr;
    Scheme scheme_{0, 0};
};

}  // namespace yx

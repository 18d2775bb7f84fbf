/*
 * Builds a style sheet from the skin's window, border and highlight colours. It applies that sheet
 * and the skin's Chinese font to a menu, then recurses into every submenu so the whole tree looks
 * alike.
 */
#include "ui/MenuTheme.h"

#include <QMenu>

#include "ui/Skin.h"

namespace yx {

void applyMenuTheme(QMenu* menu, const Skin& skin) {
    const QString sheet = QStringLiteral(
                              "QMenu { background: %1; border: 1px solid %2; padding: 3px; }"
                              "QMenu::item { padding: 5px 26px 5px 26px; color: #1e2830; }"
                              "QMenu::item:selected { background: %3; color: white; }"
                              "QMenu::item:disabled { color: #8c969e; }"
                              "QMenu::separator { height: 1px; background: %2; margin: 4px 6px; }")
                              .arg(skin.windowColor().lighter(104).name(), skin.borderColor().name(),
                                   skin.highlightColor().name());
    menu->setStyleSheet(sheet);
    menu->setFont(Skin::chineseFont(14));
    for (QAction* action : menu->actions()) {
        // Submenus get their own sheet.
        if (QMenu* sub = action->menu())
            applyMenuTheme(sub, skin);
    }
}

}  // namespace yx

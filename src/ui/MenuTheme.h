#pragma once
// The skin's look for popup menus: the current skin colours, a highlighted row and ticks that show.

class QMenu;

namespace yx {

class Skin;

// Applies the skin's current colours to `menu` and its submenus; call it before each popup so a colour
// change since the last one shows.
void applyMenuTheme(QMenu* menu, const Skin& skin);

}  // namespace yx

#pragma once
// Giving back memory the program holds but no longer reads. Font files are mapped whole by the font engine
// and every glyph it loads maps the pages around it; once a page's glyphs are rendered and cached those pages
// are not read again until new text needs new glyphs, when the engine maps them back from the page cache.

#include <cstddef>
#include <string_view>

class QWidget;

namespace yx {

// Whether `path` names a font file (.ttf, .ttc, .otf, .otc, .pfb, .pfa, any case).
bool isFontFile(std::string_view path);

// Unmaps the resident pages of this process's read-only private mappings of font files; the files stay
// mapped and read the same. Returns the bytes of mappings released.
std::size_t releaseFontPages();

// Releases the font pages and returns the allocator's free memory to the system: called once a page is up.
void releaseUnusedMemory();

// Calls releaseUnusedMemory() once, from the event loop, after `widget` has next been painted (the page's
// glyphs are then rendered and cached). Nothing is called when the widget goes away first.
void releaseMemoryAfterPaint(QWidget* widget);

}  // namespace yx

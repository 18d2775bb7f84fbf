/*
 * Sets up the shared list player for the lesson's words. browseSetup bundles the playback settings
 * key, three grid columns and the hooks, and the constructor passes the result straight to
 * ListPlayerPage.
 */
#include "frames/words/WordBrowsePage.h"

#include "content/WorkingTable.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SharedState.h"
#include "frames/common/WordDisplay.h"

namespace yx {
namespace {

// The three fractional column values add up to 1. The lambdas capture table and store by
// reference, so both must outlive the page, while settingsPanel and loading are copied as plain
// pointers.
ListPlayerSetup browseSetup(WorkingTable& table, ContentStore& store, BrowsePageHooks hooks) {
    return {
        settings::WordLearning::kPlayback,
        {{QStringLiteral("JapaneseFull"), QStringLiteral("单词"), 260, 0.35},
         {QStringLiteral("CiXing"), QStringLiteral("词性"), 100, 0.15},
         {QStringLiteral("Chinese"), QStringLiteral("词意"), 380, 0.5}},
        ListPlayerHooks{.currentLines =
                            [&table, &store] {
                                // The display lines follow the same rule as the review pages, with
                                // the accent taken from the store.
                                const WordLines lines = wordLinesOf(table);
                                return ListLines{lines.japanese, lines.meaning, wordAccentOf(table, store)};
                            },
                        .playCurrent = std::move(hooks.playCurrent),
                        // Automatic playback goes round from the last word to the first.
                        .moveOn =
                            [&table] {
                                // With 12 words, recNo 12 calls first() and recNo 5 calls next(),
                                // so playback wraps instead of stopping at the end.
                                if (table.recNo() >= table.recordCount())
                                    table.first();
                                else
                                    table.next();
                            },
                        .lessonCaption = std::move(hooks.lessonCaption),
                        .settingsPanel = hooks.settingsPanel,
                        .loading = hooks.loading},
        ListPlayerLook{}};
}

}  // namespace

WordBrowsePage::WordBrowsePage(FrameServices& services, WorkingTable& table, BrowsePageHooks hooks,
                               QWidget* parent)
    : ListPlayerPage(services, table, browseSetup(table, services.store, std::move(hooks)), parent) {}

}  // namespace yx

/*
 * Loads a lesson's words or texts from the content store into in-memory working tables,
 * deciphering stored fields with the store's word or text key. Each load calls startLoad to seed
 * the generator and build a 1-based order, then opens the table from its column script. Inside one
 * block it disables the table's controls, opens a transaction, appends and posts one row per entry
 * of fillOrder, and moves to the first row. Leaving that block commits before the controls come
 * back on, because the destructors run in reverse order. The returned LessonLoad counts source
 * records, not rows written.
 */
#include "content/LessonLoader.h"

#include "content/ContentStore.h"
#include "content/ConvertCode.h"
#include "content/Random.h"
#include "content/WorkingTable.h"
#include "core/Error.h"

namespace yx {
namespace {

// Keeps a table's controls off for a bulk fill and switches them on again however the fill ends.
class ControlsOff {
public:
    explicit ControlsOff(WorkingTable& table) : table_(table) { table_.disableControls(); }
    ~ControlsOff() { table_.enableControls(); }
    ControlsOff(const ControlsOff&) = delete;
    ControlsOff& operator=(const ControlsOff&) = delete;

private:
    WorkingTable& table_;
};

// One transaction of the in-memory database around a bulk fill, so the appends are written together (one
// open transaction serves nested fills). It always ends by committing: the table then holds exactly the rows
// the dataset holds, even after a failure.
class BulkWrite {
public:
    // began_ records whether this object opened the transaction; when one is already open on the
    // connection it neither begins nor commits, and the outer owner commits. If both game tables
    // share one connection, soundsBulk finds the words transaction open and leaves it alone.
    explicit BulkWrite(WorkingTable& table) : db_(table.memory().connection()), began_(!db_.inTransaction()) {
        if (began_)
            db_.exec(QStringLiteral("BEGIN"));
    }
    ~BulkWrite() {
        if (!began_)
            return;
        // A destructor must not throw, so a failed COMMIT is caught here instead of escaping
        // during stack unwinding.
        try {
            db_.exec(QStringLiteral("COMMIT"));
        } catch (const Error&) {
            // Nothing to undo: an in-memory commit fails only when no transaction is open.
        }
    }
    BulkWrite(const BulkWrite&) = delete;
    BulkWrite& operator=(const BulkWrite&) = delete;

private:
    SqliteDatabase& db_;
    bool began_;
};

// The field indexes of `names` in the freshly opened `table`.
std::vector<int> columnsOf(const WorkingTable& table, std::initializer_list<const char*> names) {
    // Indexes come back in the order of `names`, and callers read the result by position, so
    // reordering a name list must be matched at every use.
    std::vector<int> indexes;
    for (const char* name : names)
        indexes.push_back(table.fieldIndex(QLatin1String(name)));
    return indexes;
}

// Seeding comes before OrderList so that a shuffled order draws from the freshly seeded generator.
LessonLoad startLoad(int count, LoadOptions options, const Clock& clock) {
    Randomize(clock);
    return LessonLoad{count, OrderList(count, options.shuffled)};
}

// Only the fill order changes; the returned LessonLoad still carries load.order, shuffled or not.
std::vector<int> fillOrder(const LessonLoad& load, LoadOptions options) {
    return options.fillInSourceOrder ? OrderList(load.recordCount, false) : load.order;
}

// A value for a column that stays null when the source is empty.
QVariant orNull(const QByteArray& source, const QString& deciphered) {
    // The test is on the stored ciphertext, not on the deciphered text, so a stored field that
    // deciphers to nothing is still written as its deciphered value rather than null.
    return source.isEmpty() ? QVariant() : QVariant(deciphered);
}

}  // namespace

// Blankness is tested on trimmed copies, but the untrimmed strings are returned; kanji "日本" with
// kana "にほん" gives "日本 『にほん』", and kanji "  " with kana "にほん" gives "にほん".
QString gameDisplayForm(const QString& kanji, const QString& kana) {
    const bool hasKanji = !kanji.trimmed().isEmpty();
    const bool hasKana = !kana.trimmed().isEmpty();
    if (hasKanji && hasKana)
        return kanji + QStringLiteral(" 『") + kana + QStringLiteral("』");
    if (hasKanji)
        return kanji;
    return hasKana ? kana : QString();
}

LessonLoad loadLessonWords(ContentStore& store, WorkingTable& table, const QString& tableName,
                           const QString& lesson, WordColumns columns, LoadOptions options,
                           const Clock& clock) {
    // The three deciphered fields are produced up front for every record and indexed by source
    // position from 0, while the fill order is numbered from 1, hence i = k - 1 below.
    const std::vector<WordRecord> words = store.words(lesson);
    const LessonLoad load = startLoad(static_cast<int>(words.size()), options, clock);
    const FieldDecipher key(store.keys().wordKey());
    const auto count = static_cast<qsizetype>(words.size());
    const auto word = [&words](qsizetype i) -> const WordRecord& { return words[static_cast<size_t>(i)]; };
    const std::vector<QString> kanji = key.japanese(count, [&](qsizetype i) { return word(i).kanji; });
    const std::vector<QString> kana = key.japanese(count, [&](qsizetype i) { return word(i).kana; });
    const std::vector<QString> chinese = key.chinese(count, [&](qsizetype i) { return word(i).chinese; });

    QStringList definitions = {
        QStringLiteral("ID AUTOINC"),          QStringLiteral("JapaneseFull STRING(200)"),
        QStringLiteral("HanZi STRING(200)"),   QStringLiteral("JiaMing STRING(200)"),
        QStringLiteral("Roman STRING(200)"),   QStringLiteral("CiXing STRING(10)"),
        QStringLiteral("Chinese STRING(200)"), QStringLiteral("Lesson STRING(50)"),
        QStringLiteral("SoundCode STRING(50)")};
    // columnsOf still looks up GD_Flag in both cases, but c[8] is read only under WithMark.
    if (columns == WordColumns::WithMark)
        definitions << QStringLiteral("GD_Flag CHAR(1)");
    table.open(workingTableScript(tableName, definitions));
    const std::vector<int> c = columnsOf(table, {"JapaneseFull", "HanZi", "JiaMing", "Roman", "CiXing",
                                                 "Chinese", "Lesson", "SoundCode", "GD_Flag"});
    {
        ControlsOff off(table);
        BulkWrite bulk(table);
        for (int k : fillOrder(load, options)) {
            const auto i = static_cast<size_t>(k - 1);
            const WordRecord& w = words[i];
            table.append();
            // The choice follows the stored kanji field: when it is empty the kana fills
            // JapaneseFull, but a stored kanji that deciphers to blanks is still used.
            table.setValueAt(c[0], w.kanji.isEmpty() ? kana[i] : kanji[i]);
            table.setValueAt(c[1], orNull(w.kanji, kanji[i]));
            table.setValueAt(c[2], kana[i]);
            table.setValueAt(c[3], w.roman);
            table.setValueAt(c[4], w.partOfSpeech);
            table.setValueAt(c[5], orNull(w.chinese, chinese[i]));
            table.setValueAt(c[6], w.lesson);
            table.setValueAt(c[7], w.soundCode);
            if (columns == WordColumns::WithMark)
                table.setValueAt(c[8], QStringLiteral("0"));
            table.post();
        }
        table.first();
    }
    return load;
}

LessonLoad loadLessonTexts(ContentStore& store, WorkingTable& table, const QString& tableName,
                           const QString& lesson, const QString& kind, LoadOptions options,
                           const Clock& clock) {
    // An empty `kind` reads every text of the lesson; any other value reads only texts of that
    // kind.
    const std::vector<TextRecord> texts = kind.isEmpty() ? store.allTexts(lesson) : store.texts(lesson, kind);
    const LessonLoad load = startLoad(static_cast<int>(texts.size()), options, clock);
    const FieldDecipher key(store.keys().textKey());

    table.open(workingTableScript(tableName,
                                  {QStringLiteral("ID AUTOINC"), QStringLiteral("Japanese STRING(300)"),
                                   QStringLiteral("Chinese STRING(300)"), QStringLiteral("Lesson STRING(50)"),
                                   QStringLiteral("SoundCode STRING(50)")}));
    const std::vector<int> c = columnsOf(table, {"Japanese", "Chinese", "Lesson", "SoundCode"});
    {
        ControlsOff off(table);
        BulkWrite bulk(table);
        for (int k : fillOrder(load, options)) {
            const TextRecord& t = texts[static_cast<size_t>(k - 1)];
            table.append();
            // Texts are deciphered row by row as they are appended, unlike words, whose fields are
            // all deciphered before the table is opened.
            table.setValueAt(c[0], key.japanese(t.japanese));
            table.setValueAt(c[1], key.chinese(t.chinese));
            table.setValueAt(c[2], t.lesson);
            table.setValueAt(c[3], t.soundCode);
            table.post();
        }
        table.first();
    }
    return load;
}

LessonLoad loadGameWords(ContentStore& store, WorkingTable& words, WorkingTable& sounds,
                         const QString& lesson, LoadOptions options, const Clock& clock) {
    const std::vector<WordRecord> source = store.words(lesson);
    const LessonLoad load = startLoad(static_cast<int>(source.size()), options, clock);
    const FieldDecipher key(store.keys().wordKey());

    words.open(
        workingTableScript(QStringLiteral("WordTemp"),
                           {QStringLiteral("ID AUTOINC"), QStringLiteral("FlStrDisp STRING(200)"),
                            QStringLiteral("HanZi STRING(200)"), QStringLiteral("JiaMing STRING(200)"),
                            QStringLiteral("Roman STRING(200)"), QStringLiteral("CiXing STRING(10)"),
                            QStringLiteral("CiYi STRING(200)"), QStringLiteral("Lesson STRING(50)"),
                            QStringLiteral("SoundCode STRING(50)"), QStringLiteral("GD_Flag CHAR(1)")}));
    sounds.open(
        workingTableScript(QStringLiteral("SoundTemp"),
                           {QStringLiteral("ID AUTOINC"), QStringLiteral("FullDispStr WideString(200)"),
                            QStringLiteral("CiYi STRING(200)"), QStringLiteral("SoundCode STRING(50)")}));
    const std::vector<int> w = columnsOf(words, {"FlStrDisp", "HanZi", "JiaMing", "Roman", "CiXing", "CiYi",
                                                 "Lesson", "SoundCode", "GD_Flag"});
    const std::vector<int> s = columnsOf(sounds, {"FullDispStr", "CiYi", "SoundCode"});
    {
        ControlsOff wordsOff(words);
        ControlsOff soundsOff(sounds);
        BulkWrite bulk(words);
        BulkWrite soundsBulk(sounds);
        for (int k : fillOrder(load, options)) {
            const WordRecord& r = source[static_cast<size_t>(k - 1)];
            // A stored field may decipher to nothing (or to blanks): such a word has nothing to show.
            const QString kanji = r.kanji.isEmpty() ? QString() : key.japanese(r.kanji);
            const QString kana = r.kana.isEmpty() ? QString() : key.japanese(r.kana);
            const QString meaning = r.chinese.isEmpty() ? QString() : key.chinese(r.chinese);
            const QString display = gameDisplayForm(kanji, kana);
            // A skipped word leaves no row in either table, so the tables can hold fewer rows than
            // load.recordCount, and the k-th row need not be source record k.
            if (meaning.trimmed().isEmpty() || display.isEmpty())
                continue;
            // Unlike loadLessonWords, kanji counts here only when its deciphered text is not
            // blank, so HanZi stays null for a kanji field that deciphers to spaces.
            const bool hasKanji = !kanji.trimmed().isEmpty();
            words.append();
            words.setValueAt(w[0], hasKanji ? kanji : kana);
            words.setValueAt(w[1], hasKanji ? QVariant(kanji) : QVariant());
            words.setValueAt(w[2], kana);
            words.setValueAt(w[3], r.roman);
            words.setValueAt(w[4], r.partOfSpeech);
            words.setValueAt(w[5], meaning);
            words.setValueAt(w[6], r.lesson);
            words.setValueAt(w[7], r.soundCode);
            words.setValueAt(w[8], QStringLiteral("0"));
            words.post();
            // Word and sound rows are appended in step, one each per kept word, so row n of
            // SoundTemp belongs to row n of WordTemp.
            sounds.append();
            sounds.setValueAt(s[0], display);
            // SoundTemp's CiYi takes the stored ciphertext, while WordTemp's CiYi above holds the
            // deciphered meaning.
            sounds.setValueAt(s[1], r.chinese);
            sounds.setValueAt(s[2], r.soundCode);
            sounds.post();
        }
        words.first();
        sounds.first();
    }
    return load;
}

}  // namespace yx

#include "CourseSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>

#include "Accents.h"
#include "Pictures.h"
#include "content/Schema.h"
#include "core/CodePage.h"

namespace yx::content {

namespace {

constexpr int kMaxLesson =
    24;  // lessons above use the "02" sound databases, which the program leaves unbound
constexpr int kMaxPerList = 99;  // two digits of the sound code

// Fails unless `text` survives the trip through `codePage`.
void requireCodePage(const SourceLocation& where, const QString& column, const QString& text,
                     const char* codePage) {
    // A null cell has nothing to check. A character the code page lacks does not come back
    // unchanged from encoding and decoding, so a round trip that differs from the text flags it.
    if (!text.isNull() && decodeCodePage(encodeCodePage(text, codePage), codePage) != text) {
        where.fail(QStringLiteral("%1 \"%2\" has characters that code page %3 lacks")
                       .arg(column, text, QString::fromLatin1(codePage)));
    }
}

QString requiredCell(const TableFile& table, const TableFile::Row& row, const QString& column) {
    const QString value = table.cell(row, column);
    if (value.isEmpty()) {
        row.where.fail(QStringLiteral("%1 is empty").arg(column));
    }
    return value;
}

// An empty cell is "none": a null text.
QString nullableCell(const TableFile& table, const TableFile::Row& row, const QString& column) {
    const QString value = table.cell(row, column);
    return value.isEmpty() ? QString() : value;
}

// The file `name` given at `where`, relative to the folder of that source file. Refuses a name that leads
// out of the source folder `root` (a canonical path): an absolute path, a "..", or a link pointing out.
QFileInfo fileWithin(const QString& root, const SourceLocation& where, const QString& name,
                     const QString& what) {
    // Relative names resolve against the folder of the file that gives them, not the source root.
    // An existing file is canonicalised, following links; a missing one still has its ".." parts
    // folded by cleanPath so the check below applies to it too.
    const QFileInfo info(QFileInfo(where.file).dir(), name);
    const QString canonical = info.canonicalFilePath();  // empty for a missing file
    const QString resolved = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    // Comparing against root plus "/" keeps a sibling such as "/src-old" from passing for the root
    // "/src".
    if (QDir::isAbsolutePath(name) || !resolved.startsWith(root + u'/')) {
        where.fail(QStringLiteral("the %1 \"%2\" is outside the source folder").arg(what, name));
    }
    return info;
}

ClipSource clipOf(const TableFile& table, const TableFile::Row& row, const QString& speech,
                  const QString& root) {
    ClipSource clip;
    const QString reading = table.cell(row, QStringLiteral("Reading"));
    // A Reading cell, when given, replaces the text that is spoken for this row.
    clip.speech = reading.isEmpty() ? speech : reading;
    const QString recording = table.cell(row, QStringLiteral("Recording"));
    if (!recording.isEmpty()) {
        const QFileInfo info = fileWithin(root, row.where, recording, QStringLiteral("recording"));
        const QString suffix = info.suffix().toLower();
        if (suffix != QLatin1String("mp3") && suffix != QLatin1String("wav")) {
            row.where.fail(QStringLiteral("the recording \"%1\" is neither .mp3 nor .wav").arg(recording));
        }
        if (!info.isFile()) {
            row.where.fail(QStringLiteral("the recording \"%1\" does not exist").arg(recording));
        }
        clip.recording = info.absoluteFilePath();
    }
    const QString edit = table.cell(row, QStringLiteral("RecordingEdit"));
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    // Splits on runs of whitespace and commas, so "trim, normalise" sets both flags; either
    // spelling of normalise is accepted.
    for (const QString& word : edit.split(separators, Qt::SkipEmptyParts)) {
        if (word == QLatin1String("trim")) {
            clip.trim = true;
        } else if (word == QLatin1String("normalise") || word == QLatin1String("normalize")) {
            clip.normalise = true;
        } else {
            row.where.fail(
                QStringLiteral("RecordingEdit \"%1\" is neither \"trim\" nor \"normalise\"").arg(word));
        }
    }
    // Edits apply to a recording, so they are refused on a row without one.
    if ((clip.trim || clip.normalise) && recording.isEmpty()) {
        row.where.fail(QStringLiteral("RecordingEdit is given, but no Recording"));
    }
    return clip;
}

// Measures UTF-8 bytes, not characters; the message says "must be 30 bytes long" when both bounds
// are 30, else "must be 25 to 32 bytes long".
QByteArray keyBytes(const KeyValueFile& file, const QString& key, int minLength, int maxLength) {
    const QString value = file.required(key);
    const QByteArray bytes = value.toUtf8();
    if (bytes.size() < minLength || bytes.size() > maxLength) {
        const QString length = minLength == maxLength
                                   ? QString::number(minLength)
                                   : QStringLiteral("%1 to %2").arg(minLength).arg(maxLength);
        file.location(key).fail(QStringLiteral("%1 must be %2 bytes long").arg(key, length));
    }
    return bytes;
}

KeySource readKeys(const QString& path) {
    const KeyValueFile file(path);
    KeySource keys;
    // Field keys are stored as 64 hex digits (4 blocks), the password as 48 (3 blocks).
    keys.wordKey = keyBytes(file, QStringLiteral("WordFieldKey"), 25, 32);
    keys.wordKeyString = keyBytes(file, QStringLiteral("WordKeyString"), 30, 30);
    keys.textKey = keyBytes(file, QStringLiteral("TextFieldKey"), 25, 32);
    keys.textKeyString = keyBytes(file, QStringLiteral("TextKeyString"), 27, 27);
    keys.password = keyBytes(file, QStringLiteral("ResourcePassword"), 17, 24);
    keys.passwordKeyString = keyBytes(file, QStringLiteral("ResourceKeyString"), 32, 32);
    return keys;
}

// Each row becomes a word whose sound code comes from the lesson number and its 1-based row
// position; the row count is checked before any row is read.
std::vector<WordSource> readWords(const QString& path, int lesson, const QString& root) {
    const TableFile table(path, {"HanZi", "JiaMing", "Roman", "CiXing", "Chinese"},
                          {"Recording", "RecordingEdit", "Reading", "Accent"});
    if (table.rows().size() > kMaxPerList) {
        throw SourceError(path, 0, QStringLiteral("a lesson holds at most %1 words").arg(kMaxPerList));
    }
    std::vector<WordSource> words;
    for (const TableFile::Row& row : table.rows()) {
        WordSource w;
        w.where = row.where;
        w.kanji = nullableCell(table, row, "HanZi");
        w.kana = requiredCell(table, row, "JiaMing");
        w.roman = requiredCell(table, row, "Roman");
        // CiXing is neither required nor turned to null: an empty cell stays an empty string.
        w.partOfSpeech = table.cell(row, "CiXing");
        w.chinese = nullableCell(table, row, "Chinese");
        requireCodePage(w.where, "HanZi", w.kanji, kJapaneseCodePage);
        requireCodePage(w.where, "JiaMing", w.kana, kJapaneseCodePage);
        requireCodePage(w.where, "Chinese", w.chinese, kChineseCodePage);
        w.handAccent = table.cell(row, "Accent");
        // The Accent cell is optional; a filled one must pass isHandAccentText.
        if (!w.handAccent.isEmpty() && !isHandAccentText(w.handAccent)) {
            w.where.fail(
                QStringLiteral("Accent \"%1\" is not types joined by \"+\" (\"2\", \"2+0\", \"3/4+0/2\")")
                    .arg(w.handAccent));
        }
        // Lesson 3's fifth row gives "QELTD0305"; moving a row renumbers the codes of every row
        // after it.
        w.soundCode = QStringLiteral("QELTD%1%2")
                          .arg(lesson, 2, 10, QChar(u'0'))
                          .arg(words.size() + 1, 2, 10, QChar(u'0'));
        // The kana reading is what the word is; kanji alone could be read several ways.
        w.clip = clipOf(table, row, w.kana, root);
        words.push_back(w);
    }
    return words;
}

TextSource readText(const QString& path, const QString& kind, int lesson, int kindNumber,
                    const QString& root) {
    const TableFile table(path, {"Japanese", "Chinese"}, {"Recording", "RecordingEdit", "Reading"});
    if (table.rows().size() > kMaxPerList) {
        throw SourceError(path, 0, QStringLiteral("a text holds at most %1 sentences").arg(kMaxPerList));
    }
    TextSource text{kind, {}};
    for (const TableFile::Row& row : table.rows()) {
        SentenceSource s;
        s.where = row.where;
        s.japanese = requiredCell(table, row, "Japanese");
        s.chinese = requiredCell(table, row, "Chinese");
        requireCodePage(s.where, "Japanese", s.japanese, kJapaneseCodePage);
        requireCodePage(s.where, "Chinese", s.chinese, kChineseCodePage);
        // Adds the text's kind number: in lesson 3, the third sentence of the applied text (kind
        // 2) gives "QELTK030203".
        s.soundCode = QStringLiteral("QELTK%1%2%3")
                          .arg(lesson, 2, 10, QChar(u'0'))
                          .arg(kindNumber, 2, 10, QChar(u'0'))
                          .arg(text.sentences.size() + 1, 2, 10, QChar(u'0'));
        // Unless a Reading is given, the Japanese sentence itself is what is spoken.
        s.clip = clipOf(table, row, s.japanese, root);
        text.sentences.push_back(s);
    }
    return text;
}

LessonSource readLesson(const QDir& dir, const QString& root) {
    const KeyValueFile info(dir.filePath("lesson.txt"));
    LessonSource lesson;
    lesson.name = info.required("name");
    // The name's location stands for the lesson in checkLessons' messages.
    lesson.where = info.location("name");
    bool ok = false;
    lesson.number = info.required("number").toInt(&ok);
    // toInt clears `ok` for text that is not a number, so "x" fails just as "0" or "25" does.
    if (!ok || lesson.number < 1 || lesson.number > kMaxLesson) {
        info.location("number").fail(
            QStringLiteral("number must be a lesson number from 1 to %1").arg(kMaxLesson));
    }
    lesson.words = readWords(dir.filePath("words.txt"), lesson.number, root);
    // Every lesson gets exactly two texts, basic.txt as kind 1 and applied.txt as kind 2, in that
    // order.
    lesson.texts.push_back(
        readText(dir.filePath("basic.txt"), schema::kBasicText.toString(), lesson.number, 1, root));
    lesson.texts.push_back(
        readText(dir.filePath("applied.txt"), schema::kAppliedText.toString(), lesson.number, 2, root));
    return lesson;
}

QStringList subfolders(const QDir& dir) {
    // Sorted by name, so unit order follows folder names; lessons are re-sorted by number
    // afterwards.
    return dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

void checkLessons(const std::vector<UnitSource>& units) {
    std::vector<const LessonSource*> all;
    for (const UnitSource& unit : units) {
        for (const LessonSource& lesson : unit.lessons) {
            all.push_back(&lesson);
        }
    }
    // The a < b test reports a repeated number once per pair rather than twice.
    for (const LessonSource* a : all) {
        for (const LessonSource* b : all) {
            if (a == b) {
                continue;
            }
            if (a->number == b->number && a < b) {
                b->where.fail(QStringLiteral("lesson number %1 is used twice").arg(b->number));
            }
            // The query for all texts of a lesson matches its name anywhere in Text.Lesson.
            if ((b->name + u' ').contains(a->name)) {
                b->where.fail(
                    QStringLiteral("the name \"%1\" contains the name of lesson \"%2\"; a search for "
                                   "\"%2\" would also find this lesson's texts")
                        .arg(b->name, a->name));
            }
        }
    }
}

// `root` is the canonical path of the source folder `folder`.
std::vector<UnitSource> readUnits(const QString& folder, const QString& root) {
    // Units are the subfolders of course/, each with a unit.txt title and one subfolder per
    // lesson; lessons are checked against one another only once every unit is read, so numbers and
    // names must differ across the whole course.
    const QDir course(QDir(folder).filePath("course"));
    if (!course.exists()) {
        throw SourceError(course.path(), 0, QStringLiteral("the course folder is missing"));
    }
    std::vector<UnitSource> units;
    for (const QString& name : subfolders(course)) {
        const QDir unitDir(course.filePath(name));
        const KeyValueFile info(unitDir.filePath("unit.txt"));
        UnitSource unit{info.required("title"), {}};
        if (unit.title.contains(u'\'')) {
            info.location("title").fail(QStringLiteral("a unit title may not contain a single quote"));
        }
        for (const QString& lessonName : subfolders(unitDir)) {
            unit.lessons.push_back(readLesson(QDir(unitDir.filePath(lessonName)), root));
        }
        // Sorted by number within the unit, whatever the lesson folders are called.
        std::sort(unit.lessons.begin(), unit.lessons.end(),
                  [](const LessonSource& a, const LessonSource& b) { return a.number < b.number; });
        units.push_back(std::move(unit));
    }
    if (units.empty()) {
        throw SourceError(course.path(), 0, QStringLiteral("the course has no unit"));
    }
    checkLessons(units);
    return units;
}

std::vector<KanaSource> readKana(const QString& path, const QString& root) {
    const TableFile table(path, {"Code", "Type", "Hiragana", "Katakana", "Roman", "Note"},
                          {"Recording", "RecordingEdit"});
    std::vector<KanaSource> kana;
    QSet<QString> codes;
    for (const TableFile::Row& row : table.rows()) {
        KanaSource k;
        k.where = row.where;
        k.code = requiredCell(table, row, "Code");
        k.type = requiredCell(table, row, "Type");
        k.hiragana = requiredCell(table, row, "Hiragana");
        k.katakana = requiredCell(table, row, "Katakana");
        k.roman = requiredCell(table, row, "Roman");
        k.note = requiredCell(table, row, "Note");
        // The code must be three digits from 001 to 104, and Type must equal the group
        // kanaTypeOfCode gives it, so "047" must be typed as schema::kVoicedSounds.
        const QString expected = kanaTypeOfCode(k.code);
        if (expected.isEmpty()) {
            k.where.fail(QStringLiteral("the code \"%1\" is not one of 001 to 104").arg(k.code));
        }
        if (k.type != expected) {
            k.where.fail(
                QStringLiteral("code %1 belongs to the group %2, not %3").arg(k.code, expected, k.type));
        }
        if (codes.contains(k.code)) {
            k.where.fail(QStringLiteral("the code %1 is given twice").arg(k.code));
        }
        codes.insert(k.code);
        // Passes the hiragana as the text to speak.
        k.clip = clipOf(table, row, k.hiragana, root);
        kana.push_back(k);
    }
    return kana;
}

std::vector<KanaExampleSource> readKanaExamples(const QString& path, const std::vector<KanaSource>& kana) {
    const TableFile table(path, {"Code", "Word", "Kana", "Chinese"});
    std::vector<KanaExampleSource> examples;
    for (const TableFile::Row& row : table.rows()) {
        KanaExampleSource e{requiredCell(table, row, "Code"), requiredCell(table, row, "Word"),
                            requiredCell(table, row, "Kana"), requiredCell(table, row, "Chinese")};
        // Each example's code must name a kana read above; several examples may share one code.
        const bool known =
            std::any_of(kana.begin(), kana.end(), [&](const KanaSource& k) { return k.code == e.code; });
        if (!known) {
            row.where.fail(QStringLiteral("no kana has the code \"%1\"").arg(e.code));
        }
        examples.push_back(e);
    }
    return examples;
}

// Checks that the picture file `info` (of `format`) decodes and is no larger than pictures may be; returns
// its size.
QSize checkPicture(const SourceLocation& where, const QFileInfo& info, const QString& name,
                   const char* format = "png") {
    if (info.size() > kMaxPictureBytes) {
        where.fail(
            QStringLiteral("the picture \"%1\" is larger than %2 bytes").arg(name).arg(kMaxPictureBytes));
    }
    // Bound to the given format, the reader fails on a file whose content is another format
    // instead of reading it as that one. size() comes from the header, so a picture too wide or
    // tall is refused before decoding; an unreadable header is left for read() to report.
    QImageReader reader(info.filePath(), format);
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) {
        where.fail(QStringLiteral("the picture \"%1\" is larger than %2 × %2 pixels")
                       .arg(name)
                       .arg(kMaxPictureSide));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        where.fail(
            QStringLiteral("the picture \"%1\" cannot be decoded: %2").arg(name, reader.errorString()));
    }
    return image.size();
}

// The picture paragraph "![caption](file)" of a document at `where`.
DocumentPicture readDocumentPicture(const SourceLocation& where, const QString& root, const QString& name) {
    const QFileInfo info = fileWithin(root, where, name, QStringLiteral("picture"));
    const QString suffix = info.suffix().toLower();
    // .jpg and .jpeg both map to the "jpeg" reader format, and the suffix matches in any case.
    const char* format = suffix == QLatin1String("png")                                      ? "png"
                         : suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") ? "jpeg"
                                                                                             : nullptr;
    if (format == nullptr) {
        where.fail(QStringLiteral("the picture \"%1\" is neither .png nor .jpg").arg(name));
    }
    if (!info.isFile()) {
        where.fail(QStringLiteral("the picture \"%1\" does not exist").arg(name));
    }
    DocumentPicture picture;
    picture.size = checkPicture(where, info, name, format);
    picture.format = format;
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        where.fail(QStringLiteral("the picture \"%1\" cannot be read: %2").arg(name, file.errorString()));
    }
    // The file's own bytes are kept, not the decoded image.
    picture.bytes = file.readAll();
    return picture;
}

std::vector<PictureSource> readPictures(const QString& path, const QString& root) {
    const QStringList lines = readSourceLines(path);
    std::vector<PictureSource> pictures;
    // One item per line, trimmed; blank lines and lines starting with "#" are skipped, and
    // locations use the 1-based line number.
    for (int i = 0; i < lines.size(); ++i) {
        const QString item = lines[i].trimmed();
        if (item.isEmpty() || item.startsWith(u'#')) {
            continue;
        }
        PictureSource p{{path, i + 1}, {}, {}};
        // A name ending in .png, in any case, is a file checked like any picture; anything else
        // must be one of drawingNames().
        if (item.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
            const QFileInfo info = fileWithin(root, p.where, item, QStringLiteral("picture"));
            if (!info.isFile()) {
                p.where.fail(QStringLiteral("the picture \"%1\" does not exist").arg(item));
            }
            checkPicture(p.where, info, item);
            p.file = info.absoluteFilePath();
        } else if (drawingNames().contains(item)) {
            p.drawing = item;
        } else {
            p.where.fail(QStringLiteral("\"%1\" is neither a PNG file nor a drawing (%2)")
                             .arg(item, drawingNames().join(QStringLiteral(", "))));
        }
        pictures.push_back(p);
    }
    if (pictures.empty()) {
        // A list holding only comments or blank lines counts as empty.
        throw SourceError(path, 0, QStringLiteral("the list of pictures is empty"));
    }
    return pictures;
}

QStringList helpFiles(const QString& folder) {
    const QDir help(QDir(folder).filePath("help"));
    QStringList files;
    // Only files directly inside help/, by name; subfolders are left out.
    for (const QString& name : help.entryList(QDir::Files, QDir::Name)) {
        files << help.filePath(name);
    }
    if (files.isEmpty()) {
        throw SourceError(help.path(), 0, QStringLiteral("the help folder holds no page"));
    }
    return files;
}

}  // namespace

QString kanaTypeOfCode(const QString& code) {
    // Exactly three digits: "7" and "0007" get an empty result, "007" falls in 1 to 46, "047" in
    // 47 to 71, and "105" lies past every group.
    static const QRegularExpression threeDigits(QStringLiteral("^\\d{3}$"));
    if (!threeDigits.match(code).hasMatch()) {
        return {};
    }
    const int n = code.toInt();
    if (n >= 1 && n <= 46) {
        return schema::kPlainSounds;
    }
    if (n >= 47 && n <= 71) {
        return schema::kVoicedSounds;
    }
    if (n >= 72 && n <= 104) {
        return schema::kContractedSounds;
    }
    return {};
}

std::vector<DocumentEntry> readDocumentTree(const QString& path, const QString& root) {
    // An empty `root` makes the document's own folder the limit for the files it names.
    const QString sourceRoot = root.isEmpty() ? QFileInfo(path).absoluteDir().canonicalPath() : root;
    static const QRegularExpression pictureLine(QStringLiteral("^!\\[(.*)\\]\\((.+)\\)$"));
    const QStringList lines = readSourceLines(path);
    std::vector<DocumentEntry> entries;
    std::vector<int> open;  // keys of the current entry's ancestors and itself, by level
    QSet<QString> titles;
    QString paragraph;
    const auto endParagraph = [&] {
        if (!paragraph.isEmpty()) {
            entries.back().paragraphs << paragraph;
            paragraph.clear();
        }
    };
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        const SourceLocation where{path, i + 1};
        if (line.startsWith(QLatin1String("//"))) {
            continue;
        }
        if (line.startsWith(u'#')) {
            endParagraph();
            // Counts the "#" marks and subtracts one, so "# A" is level 0 and "### B" level 2; a
            // line of only "#" has no other character, indexOf gives -1, and the level -2 is
            // refused.
            const int level = static_cast<int>(line.indexOf(QRegularExpression(QStringLiteral("[^#]")))) - 1;
            const QString title = line.mid(level + 1).trimmed();
            if (level < 0 || title.isEmpty()) {
                where.fail(QStringLiteral("an entry needs a title after its \"#\" marks"));
            }
            // An entry may go at most one level deeper than the current one: with `open` holding
            // two keys, level 2 is allowed, level 3 is not.
            if (level > static_cast<int>(open.size())) {
                where.fail(QStringLiteral("this entry skips a level of the tree"));
            }
            if (title.contains(u'\'')) {
                where.fail(QStringLiteral("a title may not contain a single quote"));
            }
            // Titles must be unique within one tree.
            if (titles.contains(title)) {
                where.fail(QStringLiteral("the title \"%1\" is used twice").arg(title));
            }
            // The entry being closed must have text if it is of level 2 or deeper; the last entry
            // is checked after the loop.
            if (!entries.empty() && entries.back().level >= 2 && entries.back().paragraphs.isEmpty()) {
                entries.back().where.fail(
                    QStringLiteral("the document \"%1\" has no text").arg(entries.back().title));
            }
            titles.insert(title);
            // Cutting `open` to `level` leaves the new entry's ancestors, so its parent is the
            // last one left, or 0 at level 0; keys are 1-based positions in `entries`.
            open.resize(level);
            DocumentEntry e{
                where, static_cast<int>(entries.size()) + 1, level > 0 ? open.back() : 0, level, title, {}};
            open.push_back(e.key);
            entries.push_back(e);
            continue;
        }
        if (line.isEmpty()) {
            endParagraph();
            continue;
        }
        if (entries.empty()) {
            where.fail(QStringLiteral("text before the first entry"));
        }
        if (entries.back().level < 2) {
            where.fail(QStringLiteral("only entries of level 2 and deeper (\"###\") carry a document"));
        }
        // A whole line of the form ![caption](file) ends the current paragraph; the picture is
        // stored under the index its caption then takes among the paragraphs.
        if (const QRegularExpressionMatch picture = pictureLine.match(line); picture.hasMatch()) {
            endParagraph();
            DocumentEntry& entry = entries.back();
            entry.pictures[static_cast<int>(entry.paragraphs.size())] =
                readDocumentPicture(where, sourceRoot, picture.captured(2).trimmed());
            entry.paragraphs << picture.captured(1).trimmed();
            continue;
        }
        // Consecutive non-blank lines join with single spaces into one paragraph until a blank
        // line, heading or picture line.
        paragraph += paragraph.isEmpty() ? line : u' ' + line;
    }
    endParagraph();
    if (entries.empty()) {
        throw SourceError(path, 0, QStringLiteral("the tree has no entry"));
    }
    // The same rule as at each heading, for the last entry.
    if (entries.back().level >= 2 && entries.back().paragraphs.isEmpty()) {
        entries.back().where.fail(
            QStringLiteral("the document \"%1\" has no text").arg(entries.back().title));
    }
    return entries;
}

CourseSource readCourseSource(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) {
        throw SourceError(folder, 0, QStringLiteral("the source folder does not exist"));
    }
    CourseSource source;
    // The absolute path is kept as the source folder, while the canonical `root`, with links
    // resolved, is what fileWithin compares canonical paths against.
    source.folder = dir.absolutePath();
    const QString root = dir.canonicalPath();
    source.keys = readKeys(dir.filePath("keys.txt"));
    source.units = readUnits(source.folder, root);
    source.kana = readKana(dir.filePath("kana/kana.txt"), root);
    // The examples need the kana read first to check their codes.
    source.kanaExamples = readKanaExamples(dir.filePath("kana/examples.txt"), source.kana);
    source.grammar = readDocumentTree(dir.filePath("documents/grammar.txt"), root);
    source.introduction = readDocumentTree(dir.filePath("documents/introduction.txt"), root);
    source.pictures = readPictures(dir.filePath("pictures.txt"), root);
    source.helpFiles = helpFiles(source.folder);
    return source;
}

}  // namespace yx::content

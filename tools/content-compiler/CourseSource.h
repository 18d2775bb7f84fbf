#pragma once
// The content source as the compiler reads it from a source folder (the layout is described in the folder's
// README-format.md): keys, units and lessons with their words and texts, the kana chart with example words,
// the two document trees, the picture list and the help pages. readCourseSource() checks everything a
// build relies on and throws SourceError with file and line at the first fault, before anything is written.

#include <QSize>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

#include "SourceFile.h"
#include "content/PitchAccent.h"

namespace yx::content {

// What is spoken for a clip when no recording is given, and the recording that replaces speech.
struct ClipSource {
    QString speech;     // Japanese text to synthesise
    QString recording;  // absolute path of an MP3 or WAV file; empty when the clip is synthesised
    // The row asks for its recording to be trimmed to its voice, or brought to the course's loudness, as
    // spoken clips always are.
    bool trim = false;
    bool normalise = false;
};

struct WordSource {
    SourceLocation where;
    QString kanji;  // null when the word is written in kana only
    QString kana;
    QString roman;
    QString partOfSpeech;
    QString chinese;  // null when the word has no meaning given
    QString soundCode;
    ClipSource clip;
    QString handAccent;  // the Accent column as written; empty: from the analysis
    WordAccent accent;   // settled by the build (Accents.h); empty when unknown
};

struct SentenceSource {
    SourceLocation where;
    QString japanese;
    QString chinese;
    QString soundCode;
    ClipSource clip;
};

struct TextSource {
    QString kind;  // "基本课文" or "应用课文"
    std::vector<SentenceSource> sentences;
};

struct LessonSource {
    SourceLocation where;
    QString name;
    int number = 0;  // 1 … 24: characters 6–7 of the lesson's sound codes
    std::vector<WordSource> words;
    std::vector<TextSource> texts;  // basic, then applied
};

struct UnitSource {
    QString title;
    std::vector<LessonSource> lessons;
};

struct KanaSource {
    SourceLocation where;
    QString code;  // "001" … "104"
    QString type;  // schema::kPlainSounds, kVoicedSounds or kContractedSounds
    QString hiragana;
    QString katakana;
    QString roman;
    QString note;  // pronunciation note in Chinese
    ClipSource clip;
};

struct KanaExampleSource {
    QString code;
    QString word;
    QString kana;
    QString chinese;
};

// A picture of a document: the PNG or JPEG file's bytes, its format and size in pixels.
struct DocumentPicture {
    QByteArray bytes;
    QByteArray format;  // "png" or "jpeg"
    QSize size;
};

// One entry of a document tree; entries of level 2 and deeper carry a document.
struct DocumentEntry {
    SourceLocation where;
    int key = 0;     // from 1, in the order of the file
    int parent = 0;  // 0 for a top-level entry
    int level = 0;
    QString title;
    QStringList paragraphs;  // the document's text, with **bold** marks; empty for levels 0 and 1
    // The paragraphs that are pictures, by their index in `paragraphs` (whose text is then the caption).
    std::map<int, DocumentPicture> pictures;
};

struct PictureSource {
    SourceLocation where;
    QString drawing;  // a name of the built-in drawings, or empty
    QString file;     // an absolute PNG path, or empty
};

// The secrets in plain form; the compiler enciphers them into the keys file.
struct KeySource {
    QByteArray wordKey, wordKeyString;
    QByteArray textKey, textKeyString;
    QByteArray password, passwordKeyString;
};

struct CourseSource {
    QString folder;
    KeySource keys;
    std::vector<UnitSource> units;
    std::vector<KanaSource> kana;
    std::vector<KanaExampleSource> kanaExamples;
    std::vector<DocumentEntry> grammar;       // tree VeloraCJ
    std::vector<DocumentEntry> introduction;  // tree Introduction
    std::vector<PictureSource> pictures;
    QStringList helpFiles;  // absolute paths of the help pages, copied to help/
};

CourseSource readCourseSource(const QString& folder);

// The kana group that the code range fixes: 001–046 plain, 047–071 voiced, 072–104 contracted; empty for a
// code outside 001–104.
QString kanaTypeOfCode(const QString& code);

// Parses a document tree file: "#" lines are level 0, "##" level 1, "###" and deeper name documents whose
// text follows; blank lines separate paragraphs. A line "![caption](file)" is a picture paragraph: a PNG or
// JPEG file named relative to the tree file, inside `root` (the source folder; by default the tree file's
// folder), that decodes and is within the size limits of pictures.
std::vector<DocumentEntry> readDocumentTree(const QString& path, const QString& root = {});

}  // namespace yx::content

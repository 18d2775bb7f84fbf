// Feeds arbitrary bytes to the RTF reader and to the format dispatch of the document viewers: whatever the
// bytes, reading ends, without a crash, a sanitizer report or an endless loop.
#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdlib>

#include "ui/RichText.h"
#include "ui/RichTextRtf.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QTextDocument document;
    yx::readRtf(document, bytes);
    yx::loadRichText(document, bytes);
    return 0;
}

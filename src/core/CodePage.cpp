#include "core/CodePage.h"

#include <iconv.h>
#include <QStringDecoder>

#include <cerrno>
#include <vector>

namespace yx {
namespace {

// Runs iconv over the whole input, skipping bytes it cannot convert.
QByteArray convert(const QByteArray& in, const char* to, const char* from) {
    if (in.isEmpty())
        return {};
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    std::vector<char> out(static_cast<size_t>(in.size()) * 4 + 16);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break;  // cannot happen with the size above
        // EILSEQ or EINVAL: skip one byte and go on.
        ++src;
        --srcLeft;
    }
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);
    iconv_close(cd);
    return QByteArray(out.data(), static_cast<qsizetype>(out.size() - dstLeft));
}

}  // namespace

QString decodeCodePage(const QByteArray& bytes, const char* codePage) {
    return QString::fromUtf8(convert(bytes, "UTF-8", codePage));
}

QByteArray encodeCodePage(const QString& text, const char* codePage) {
    return convert(text.toUtf8(), codePage, "UTF-8");
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace yx

#include "core/CodePage.h"

#include <iconv.h>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

namespace yx {
namespace {

// The iconv descriptors of this thread, one per direction, opened at their first use and kept: opening one
// costs more than converting a field, and a lesson load converts hundreds.
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    ~Converters() {
        for (const Open& open : open_)
            iconv_close(open.descriptor);
    }

    // The descriptor from `from` to `to`, in its initial state since every conversion ends by resetting it;
    // (iconv_t)-1 when iconv lacks either.
    iconv_t get(const char* to, const char* from) {
        for (const Open& open : open_) {
            if (std::strcmp(open.to.c_str(), to) == 0 && std::strcmp(open.from.c_str(), from) == 0)
                return open.descriptor;
        }
        const iconv_t descriptor = iconv_open(to, from);
        if (descriptor != kFailed)
            open_.push_back({to, from, descriptor});
        return descriptor;
    }

    // A buffer of at least `size` bytes, kept for the next conversion.
    char* buffer(std::size_t size) {
        if (buffer_.size() < size)
            buffer_.resize(size);
        return buffer_.data();
    }

    static inline const iconv_t kFailed = reinterpret_cast<iconv_t>(-1);

private:
    struct Open {
        std::string to;
        std::string from;
        iconv_t descriptor;
    };
    std::vector<Open> open_;
    std::vector<char> buffer_;
};

// Runs iconv over the whole input, skipping bytes it cannot convert; the result is in the thread's buffer,
// valid until the next conversion.
QByteArrayView convert(QByteArrayView in, const char* to, const char* from) {
    if (in.isEmpty())
        return {};
    thread_local Converters converters;
    const iconv_t cd = converters.get(to, from);
    if (cd == Converters::kFailed)
        return {};
    const std::size_t capacity = static_cast<std::size_t>(in.size()) * 4 + 16;
    char* const out = converters.buffer(capacity);
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = static_cast<size_t>(in.size());
    char* dst = out;
    size_t dstLeft = capacity;
    while (srcLeft > 0) {
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break;  // cannot happen with the size above
        // EILSEQ or EINVAL: skip one byte and go on.
        ++src;
        --srcLeft;
    }
    iconv(cd, nullptr, nullptr, &dst, &dstLeft);  // the shift sequence back to the initial state, if any
    return QByteArrayView(out, static_cast<qsizetype>(capacity - dstLeft));
}

}  // namespace

QString decodeCodePage(QByteArrayView bytes, const char* codePage) {
    // Straight into the QString's own encoding (UTF-16 in the byte order of this machine).
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
    const QByteArrayView utf16 = convert(bytes, "UTF-16LE", codePage);
    return QString(reinterpret_cast<const QChar*>(utf16.data()), utf16.size() / 2);
}

std::vector<QString> decodeCodePageTexts(QByteArrayView texts, const char* codePage) {
    std::vector<QString> decoded;
    const QByteArrayView utf16 = convert(texts, "UTF-16LE", codePage);
    const auto* out = reinterpret_cast<const QChar*>(utf16.data());
    const qsizetype outSize = utf16.size() / 2;
    qsizetype in = 0;
    qsizetype at = 0;
    while (in < texts.size()) {
        const qsizetype inEnd = texts.indexOf('\0', in);
        if (inEnd < 0)
            break;
        qsizetype outEnd = at;
        while (outEnd < outSize && out[outEnd] != QChar(0))
            ++outEnd;
        // No bytes give a null text, as decodeCodePage does; bytes that are all skipped an empty one.
        decoded.push_back(inEnd == in ? QString() : QString(out + at, outEnd - at));
        in = inEnd + 1;
        at = std::min(outEnd + 1, outSize);
    }
    return decoded;
}

QByteArray encodeCodePage(const QString& text, const char* codePage) {
    return convert(text.toUtf8(), codePage, "UTF-8").toByteArray();
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString ignored = decoder.decode(bytes);
    return !decoder.hasError();
}

}  // namespace yx

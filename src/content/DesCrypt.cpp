#include "content/DesCrypt.h"

#include "core/HexDigit.h"

#include <bit>
#include <cstring>

namespace yx {
namespace {

// The standard's tables; bit positions count from 1 at the most significant bit.
constexpr int kIp[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                         62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                         57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                         61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr int kFp[64] = {40, 8, 48, 16, 56, 24, 64, 32, 39, 7, 47, 15, 55, 23, 63, 31,
                         38, 6, 46, 14, 54, 22, 62, 30, 37, 5, 45, 13, 53, 21, 61, 29,
                         36, 4, 44, 12, 52, 20, 60, 28, 35, 3, 43, 11, 51, 19, 59, 27,
                         34, 2, 42, 10, 50, 18, 58, 26, 33, 1, 41, 9,  49, 17, 57, 25};
constexpr int kP[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                        2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr int kPc1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                          35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                          46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr int kPc2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                          26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                          51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr int kShifts[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
constexpr std::uint8_t kSBox[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8,  14, 6,  11, 3,  4, 9,  7,  2, 13, 12, 0,  5,  10, 3,  13, 4,  7, 15, 2,
     8,  14, 12, 0,  1,  10, 6,  9, 11, 5,  0, 14, 7,  11, 10, 4,  13, 1,  5,  8, 12, 6,
     9,  3,  2,  15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6,  7,  12, 0,  5,  14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0,  8,  13, 3, 12, 9,  7, 5,  10, 6,  1,  13, 0,  11, 7,  4, 9,
     1, 10, 14, 3,  5,  12, 2,  15, 8, 6,  1,  4, 11, 13, 12, 3,  7,  14, 10, 15, 6, 8,
     0, 5,  9,  2,  6,  11, 13, 8,  1, 4,  10, 7, 9,  5,  0,  15, 14, 2,  3,  12},
    {13, 2, 8,  4, 6, 15, 11, 1,  10, 9,  3, 14, 5,  0,  12, 7,  1,  15, 13, 8, 10, 3,
     7,  4, 12, 5, 6, 11, 0,  14, 9,  2,  7, 11, 4,  1,  9,  12, 14, 2,  0,  6, 10, 13,
     15, 3, 5,  8, 2, 1,  14, 7,  4,  10, 8, 13, 15, 12, 9,  0,  3,  5,  6,  11}};

// A bit permutation as byte-wise lookups: table[p][v] is the output contributed by input byte p holding v.
// `map[i]` names the input bit (from 1, most significant first) of output bit i of the `outBits` outputs.
template <std::size_t InBytes>
using ByteTable = std::array<std::array<std::uint64_t, 256>, InBytes>;

template <std::size_t InBytes>
constexpr ByteTable<InBytes> byteTable(const int* map, int outBits) {
    ByteTable<InBytes> table{};
    for (int i = 0; i < outBits; ++i) {
        const int in = map[i] - 1;
        const int byte = in / 8;
        const int bitInByte = 7 - in % 8;
        const std::uint64_t outBit = std::uint64_t{1} << (outBits - 1 - i);
        for (int v = 0; v < 256; ++v) {
            if (v & (1 << bitInByte))
                table[byte][v] |= outBit;
        }
    }
    return table;
}

constexpr auto kIpTable = byteTable<8>(kIp, 64);
constexpr auto kFpTable = byteTable<8>(kFp, 64);
constexpr auto kPc1Table = byteTable<8>(kPc1, 56);
constexpr auto kPc2Table = byteTable<7>(kPc2, 48);

// S-box j followed by the P permutation, indexed by a byte whose low six bits are the S-box input (the two
// high bits are left over from the neighbouring groups and ignored), so a round needs no masking.
constexpr std::array<std::array<std::uint32_t, 256>, 8> makeSp() {
    std::array<std::array<std::uint32_t, 256>, 8> sp{};
    for (int j = 0; j < 8; ++j) {
        for (int six = 0; six < 64; ++six) {
            const int row = ((six >> 4) & 2) | (six & 1);
            const int col = (six >> 1) & 15;
            const std::uint32_t s = std::uint32_t{kSBox[j][row * 16 + col]} << (28 - 4 * j);
            std::uint32_t p = 0;
            for (int i = 0; i < 32; ++i) {
                if (s & (std::uint32_t{1} << (32 - kP[i])))
                    p |= std::uint32_t{1} << (31 - i);
            }
            for (int high = 0; high < 4; ++high)
                sp[j][static_cast<std::size_t>(high << 6 | six)] = p;
        }
    }
    return sp;
}
constexpr auto kSp = makeSp();

template <std::size_t InBytes>
inline std::uint64_t permute(const ByteTable<InBytes>& table, std::uint64_t in) {
    std::uint64_t out = 0;
    for (std::size_t p = 0; p < InBytes; ++p)
        out |= table[p][(in >> (8 * (InBytes - 1 - p))) & 0xFF];
    return out;
}

inline std::uint32_t rotl28(std::uint32_t x, int n) {
    return ((x << n) | (x >> (28 - n))) & 0x0FFFFFFFu;
}

inline std::uint64_t loadBlock(const std::uint8_t* in) {
    std::uint64_t v = 0;
    for (int i = 0; i < 8; ++i)
        v = (v << 8) | in[i];
    return v;
}

inline void storeBlock(std::uint64_t v, std::uint8_t* out) {
    for (int i = 7; i >= 0; --i) {
        out[i] = static_cast<std::uint8_t>(v);
        v >>= 8;
    }
}

using Subkeys = std::array<std::array<std::uint32_t, 2>, 16>;

// The expansion of a round: S-box j reads the six bits of rotl(right, 5 + 4j) that end at its lowest bit.
// The even boxes' inputs are the bytes of rotl(right, 5) (box 0 in byte 0, box 2 in byte 3, box 4 in byte 2,
// box 6 in byte 1), the odd boxes' those of rotl(right, 9), each already combined with its subkey word.
inline std::uint32_t roundFunction(std::uint32_t right, const std::array<std::uint32_t, 2>& key) {
    const std::uint32_t even = std::rotl(right, 5) ^ key[0];
    const std::uint32_t odd = std::rotl(right, 9) ^ key[1];
    return kSp[0][even & 0xFF] ^ kSp[2][even >> 24] ^ kSp[4][(even >> 16) & 0xFF] ^
           kSp[6][(even >> 8) & 0xFF] ^ kSp[1][odd & 0xFF] ^ kSp[3][odd >> 24] ^ kSp[5][(odd >> 16) & 0xFF] ^
           kSp[7][(odd >> 8) & 0xFF];
}

// The 16 rounds; deciphering takes the subkeys in reverse order.
template <bool Decrypt>
inline void crypt(const Subkeys& keys, const std::uint8_t* in, std::uint8_t* out) {
    const std::uint64_t x = permute(kIpTable, loadBlock(in));
    std::uint32_t left = static_cast<std::uint32_t>(x >> 32);
    std::uint32_t right = static_cast<std::uint32_t>(x);
    for (int round = 0; round < 16; round += 2) {
        left ^= roundFunction(right, keys[static_cast<std::size_t>(Decrypt ? 15 - round : round)]);
        right ^= roundFunction(left, keys[static_cast<std::size_t>(Decrypt ? 14 - round : round + 1)]);
    }
    storeBlock(permute(kFpTable, (std::uint64_t{right} << 32) | left), out);
}

}  // namespace

DesKey FoldKey(QByteArrayView keyString) {
    DesKey key{};
    for (qsizetype i = 0; i < keyString.size(); ++i)
        key[(i + 1) % 8] =
            static_cast<std::uint8_t>(key[(i + 1) % 8] + static_cast<std::uint8_t>(keyString[i]));
    return key;
}

DesCipher::DesCipher(const DesKey& key) {
    const std::uint64_t cd = permute(kPc1Table, loadBlock(key.data()));
    std::uint32_t c = static_cast<std::uint32_t>(cd >> 28) & 0x0FFFFFFFu;
    std::uint32_t d = static_cast<std::uint32_t>(cd) & 0x0FFFFFFFu;
    for (int round = 0; round < 16; ++round) {
        c = rotl28(c, kShifts[round]);
        d = rotl28(d, kShifts[round]);
        const std::uint64_t sub = permute(kPc2Table, (std::uint64_t{c} << 28) | d);
        // Group j (six bits, group 0 the highest) goes to the byte of its round-function word.
        const auto group = [sub](int j) { return static_cast<std::uint32_t>((sub >> (42 - 6 * j)) & 0x3F); };
        subkeys_[round] = {group(0) | group(2) << 24 | group(4) << 16 | group(6) << 8,
                           group(1) | group(3) << 24 | group(5) << 16 | group(7) << 8};
    }
}

void DesCipher::encryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    crypt<false>(subkeys_, in, out);
}

void DesCipher::decryptBlock(const std::uint8_t* in, std::uint8_t* out) const {
    crypt<true>(subkeys_, in, out);
}

namespace {

// The values of the hex digits by character; -1 for any other byte.
constexpr std::array<std::int8_t, 256> kHexValues = [] {
    std::array<std::int8_t, 256> values{};
    for (int c = 0; c < 256; ++c)
        values[static_cast<std::size_t>(c)] = static_cast<std::int8_t>(hexDigitValue(static_cast<char>(c)));
    return values;
}();

// The value of one hex digit of `hex`; a UTF-16 unit outside ASCII is no hex digit.
int digitAt(QByteArrayView hex, qsizetype i) {
    return kHexValues[static_cast<std::uint8_t>(hex[i])];
}

int digitAt(QStringView hex, qsizetype i) {
    const char16_t c = hex[i].unicode();
    return c < 0x80 ? kHexValues[c] : -1;
}

// The bytes written as hex digits in `hex` (an odd last digit is a byte of its own), zero-filled to whole
// blocks in `buffer` and deciphered there; read straight from the text, whichever its character type.
// Returns the length up to the first zero byte, 0 for malformed ciphertext.
template <typename HexText>
qsizetype decipherHex(HexText hex, const DesCipher& cipher, std::uint8_t* buffer) {
    const qsizetype digits = hex.size();
    if (digits == 0)
        return 0;
    const qsizetype padded = DecipheredBufferSize(digits);
    std::memset(buffer + padded - 8, 0, 8);
    const qsizetype pairs = digits / 2;
    for (qsizetype i = 0; i < pairs; ++i) {
        const int high = digitAt(hex, 2 * i);
        const int low = digitAt(hex, 2 * i + 1);
        if ((high | low) < 0)
            return 0;
        buffer[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    if (digits % 2 != 0) {
        const int last = digitAt(hex, digits - 1);
        if (last < 0)
            return 0;
        buffer[pairs] = static_cast<std::uint8_t>(last);
    }
    for (qsizetype block = 0; block < padded; block += 8)
        cipher.decryptBlock(buffer + block, buffer + block);
    const void* zero = std::memchr(buffer, 0, static_cast<size_t>(padded));
    return zero != nullptr ? static_cast<const std::uint8_t*>(zero) - buffer : padded;
}

template <typename HexText>
QByteArray decipherHexToBytes(HexText hex, const DesCipher& cipher) {
    if (hex.isEmpty())
        return {};
    QByteArray data(DecipheredBufferSize(hex.size()), Qt::Uninitialized);
    data.truncate(decipherHex(hex, cipher, reinterpret_cast<std::uint8_t*>(data.data())));
    return data;
}

}  // namespace

qsizetype DecryptHexInto(QByteArrayView hex, const DesCipher& cipher, std::uint8_t* buffer) {
    return decipherHex(hex, cipher, buffer);
}

qsizetype DecryptHexInto(QStringView hex, const DesCipher& cipher, std::uint8_t* buffer) {
    return decipherHex(hex, cipher, buffer);
}

QByteArray DecryptHexStr(QByteArrayView hex, QByteArrayView keyString) {
    if (hex.isEmpty())
        return {};
    return decipherHexToBytes(hex, DesCipher(FoldKey(keyString)));
}

QByteArray DecryptHexStr(QByteArrayView hex, const DesCipher& cipher) {
    return decipherHexToBytes(hex, cipher);
}

QByteArray DecryptHexStr(const QString& hex, QByteArrayView keyString) {
    if (hex.isEmpty())
        return {};
    return decipherHexToBytes(QStringView(hex), DesCipher(FoldKey(keyString)));
}

QByteArray DecryptHexStr(const QString& hex, const DesCipher& cipher) {
    return decipherHexToBytes(QStringView(hex), cipher);
}

QString EncryptToHexStr(QByteArrayView plain, QByteArrayView keyString) {
    if (plain.isEmpty())
        return {};
    const qsizetype padded = (plain.size() + 7) / 8 * 8;
    QByteArray data(padded, '\0');
    std::memcpy(data.data(), plain.data(), static_cast<size_t>(plain.size()));
    auto* buffer = reinterpret_cast<std::uint8_t*>(data.data());
    const DesCipher cipher(FoldKey(keyString));
    for (qsizetype block = 0; block < padded; block += 8)
        cipher.encryptBlock(buffer + block, buffer + block);
    return QString::fromLatin1(data.toHex().toUpper());
}

}  // namespace yx

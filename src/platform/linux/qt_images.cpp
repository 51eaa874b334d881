/*
 * Loads BMP and JPEG files into pixel buffers and refuses those that are too large or cut short.
 * Both loader methods go through load(), which reads the file into memory, takes the size from its
 * header, runs the format's own completeness check and only then decodes. Every refusal gives an
 * empty optional.
 */
#include "platform/linux/paths.h"
#include "platform/linux/services.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtEndian>

#include <cstring>

// Qt makes up the missing rest of a file that was cut short, so that is checked here.

namespace zomi::platform {
namespace {

/// More than any image of a sensible size takes.
constexpr qint64 kLargestFile = qint64{160} << 20;

// Works out where the pixels end and compares that with the file's length. At 24 bits, a 3 by 2
// image takes (72 + 31) / 32 * 4 = 12 bytes a row, so with pixels at offset 54 the file needs 78
// bytes.
bool isWholeBitmap(const QByteArray& bytes, Size size) {
    constexpr qsizetype kPixelsOffsetAt = 10;
    constexpr qsizetype kHeaderSizeAt = 14;
    constexpr qsizetype kCompressionAt = 30;
    constexpr qsizetype kPackedSizeAt = 34;
    constexpr quint32 kOldHeaderSize = 12;
    // A field that lies beyond the end of the file reads as 0.
    const auto number = [&](qsizetype at) {
        return at + 4 <= bytes.size() ? qFromLittleEndian<quint32>(bytes.constData() + at) : 0;
    };

    const bool old = number(kHeaderSizeAt) == kOldHeaderSize;
    const Wide bitsPerPixel = number(old ? 24 : 28) & 0xFFFF;
    // The length of run-length data does not follow from the image's size, so the header's own
    // figure is used.
    const bool runLength = !old && (number(kCompressionAt) == 1 || number(kCompressionAt) == 2);
    const Wide pixelBytes =
        runLength ? number(kPackedSizeAt) : (size.width * bitsPerPixel + 31) / 32 * 4 * size.height;
    return number(kPixelsOffsetAt) + pixelBytes <= bytes.size();
}

// Searching for the end marker from the back allows other bytes to follow it.
bool isWholeJpeg(const QByteArray& bytes, Size /*size*/) {
    const qsizetype scan = bytes.indexOf("\xFF\xDA");
    return scan >= 0 && bytes.lastIndexOf("\xFF\xD9") > scan;
}

std::optional<PixelBuffer> load(std::string_view path, const char* format,
                                bool (*isWhole)(const QByteArray&, Size)) {
    QFile file(QString::fromStdString(resolvePath(path)));
    if (!QFileInfo(file).isFile() || file.size() > kLargestFile || !file.open(QFile::ReadOnly))
        return std::nullopt;
    QBuffer bytes;
    bytes.setData(file.readAll());

    QImageReader reader(&bytes, format);
    reader.setAutoDetectImageFormat(false);
    // A bitmap that is stored from the top down has a negative height.
    const Size size{reader.size().width(), saturate(std::abs(Wide{reader.size().height()}))};
    if (!PixelBuffer::isSensible(size) || !isWhole(bytes.data(), size))
        return std::nullopt;
    const QImage image = reader.read().convertToFormat(QImage::Format_RGB32);
    // A failed read gives a null image, whose size of 0 by 0 is caught here.
    if (image.size() != QSize(size.width, size.height))
        return std::nullopt;

    PixelBuffer pixels(size);
    for (Long y = 0; y < size.height; ++y)
        std::memcpy(pixels.row(y), image.constScanLine(y), size.width * sizeof(Pixel));
    return pixels;
}

class QtImageLoader final : public ImageLoader {
public:
    std::optional<PixelBuffer> LoadRGBBitmap(std::string_view path) override {
        return load(path, "bmp", isWholeBitmap);
    }

    std::optional<PixelBuffer> LoadRGBJPEG(std::string_view path) override {
        return load(path, "jpeg", isWholeJpeg);
    }
};

} // namespace

std::unique_ptr<ImageLoader> createImageLoader() {
    return std::make_unique<QtImageLoader>();
}

} // namespace zomi::platform

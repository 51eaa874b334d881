#include "platform/windows/com.h"
#include "platform/windows/file_access.h"
#include "platform/windows/services.h"

#include <wincodec.h>

#include <span>

namespace zomi::platform::win32 {
namespace {

std::optional<PixelBuffer> decode(IWICImagingFactory& factory, HANDLE file, const GUID& format) {
    ComPtr<IWICBitmapDecoder> decoder;
    GUID found;
    ComPtr<IWICBitmapFrameDecode> frame;
    UINT width = 0;
    UINT height = 0;
    if (FAILED(factory.CreateDecoderFromFileHandle(reinterpret_cast<ULONG_PTR>(file), nullptr,
                                                   WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetContainerFormat(&found)) || found != format ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(frame->GetSize(&width, &height)))
        return std::nullopt;

    PixelBuffer image({saturate(width), saturate(height)});
    const UINT rowBytes = width * sizeof(Pixel);
    ComPtr<IWICFormatConverter> converter;
    if (image.empty() || FAILED(factory.CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA,
                                     WICBitmapDitherTypeNone, nullptr, 0,
                                     WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->CopyPixels(nullptr, rowBytes, rowBytes * height,
                                     reinterpret_cast<BYTE*>(image.row(0)))))
        return std::nullopt;

    // Skins are opaque, whatever a 32-bit file has in its fourth byte.
    for (Pixel& pixel : std::span(image.row(0), width * height))
        pixel |= Color{}.pixel();
    return image;
}

class WicImageLoader final : public ImageLoader {
public:
    std::optional<PixelBuffer> LoadRGBBitmap(std::string_view path) override {
        return load(path, GUID_ContainerFormatBmp);
    }

    std::optional<PixelBuffer> LoadRGBJPEG(std::string_view path) override {
        return load(path, GUID_ContainerFormatJpeg);
    }

private:
    static std::optional<PixelBuffer> load(std::string_view path, const GUID& format) {
        const auto file = openFile(systemPath(path), GENERIC_READ);
        if (!file)
            return std::nullopt;
        const Apartment apartment;
        const auto factory = createObject<IWICImagingFactory>(CLSID_WICImagingFactory);
        return factory ? decode(*factory.Get(), file.get(), format) : std::nullopt;
    }
};

} // namespace

std::unique_ptr<ImageLoader> createImageLoader() {
    return std::make_unique<WicImageLoader>();
}

} // namespace zomi::platform::win32

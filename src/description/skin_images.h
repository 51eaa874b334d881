#pragma once

#include "base/trace.h"
#include "description/settings.h"
#include "description/tables.h"
#include "platform/images.h"

namespace zomi {

/// Gives bitmap records their images. A file is loaded once, however many records name it.
class Sourcen {
public:
    Sourcen(Tables& tables, const Settings& settings, platform::ImageLoader& loader,
            const Trace& trace)
        : tables_(tables), settings_(settings), loader_(loader), trace_(trace) {}

    void LoadAllBitmaps(std::string_view sceneName);

    /// Makes the copies that rollovers fade in. Call it after LoadAllBitmaps().
    void LoadAllTargetBitmaps(std::string_view sceneName);

    /// A record without a size of its own takes that of the record which loaded the file.
    void LoadSource(BitmapInfo& bitmap);

    /// Frees the scene's images and their copies, and takes its bitmaps out of the name index.
    void UnLoadBitmaps(std::string_view sceneName);

private:
    struct Source {
        std::shared_ptr<PixelBuffer> image;
        Size size;
    };

    void LoadBitmaps(std::string_view sceneName);
    void MakeTargetBitmaps(std::string_view sceneName);
    void LoadTargetBitmaps();
    void LoadTargetSource(BitmapInfo& copy);
    void UnLoadSource(BitmapInfo& bitmap);
    std::shared_ptr<PixelBuffer> loadFile(const std::string& path);

    Tables& tables_;
    const Settings& settings_;
    platform::ImageLoader& loader_;
    const Trace& trace_;

    NameMap<Source> SourceIndex;
    NameMap<std::shared_ptr<PixelBuffer>> TargetSourceIndex;
};

} // namespace zomi

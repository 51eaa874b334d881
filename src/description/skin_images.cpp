/*
 * Loads the images of one scene and shares them between records through two indexes keyed by path,
 * one for originals and one for writable copies. Loading fills the original index record by
 * record. The target pass then appends rollover records that already hold an original, and
 * replaces that image with a copy. Unloading drops the image references of the records and empties
 * both indexes together, so the next scene starts from the files again.
 */
#include "description/skin_images.h"

namespace zomi {
namespace {

// Each side is filled on its own: a record with Width 50 and Height 0 keeps 50 and takes only the
// height.
void fillInSize(BitmapInfo& bitmap, Size size) {
    if (bitmap.Width == 0)
        bitmap.Width = size.width;
    if (bitmap.Height == 0)
        bitmap.Height = size.height;
}

} // namespace

void Sourcen::LoadAllBitmaps(std::string_view sceneName) {
    const TraceScope scope(trace_, "LoadAllBitmaps");
    LoadBitmaps(sceneName);
}

void Sourcen::LoadBitmaps(std::string_view sceneName) {
    const TraceScope scope(trace_, "LoadBitmaps");
    for (BitmapInfo& bitmap : tables_.Bitmaps)
        if (equalsNoCase(bitmap.Scene, sceneName))
            LoadSource(bitmap);
}

void Sourcen::LoadSource(BitmapInfo& bitmap) {
    const TraceScope scope(trace_, "LoadSource");
    // The index is asked before Loaded, so a record that is already loaded just gets the same
    // image again.
    if (const Source* shared = SourceIndex.find(bitmap.Path)) {
        bitmap.SourceDC = shared->image;
        fillInSize(bitmap, shared->size);
        bitmap.Loaded = true;
    } else if (!bitmap.Loaded && !bitmap.Path.empty()) {
        bitmap.SourceDC = loadFile(settings_.SkinRoot + bitmap.Path);
        fillInSize(bitmap, bitmap.SourceDC ? bitmap.SourceDC->size() : Size{});
        // The size stored is the record's, not the file's: if this record says Width 50 for an
        // image 64 wide, a later record with Width 0 gets 50. A failed load is stored too, with a
        // null image, so the file is not tried again until the index is cleared.
        SourceIndex.add(bitmap.Path, {bitmap.SourceDC, {bitmap.Width, bitmap.Height}});
        bitmap.Loaded = true;
    }
}

std::shared_ptr<PixelBuffer> Sourcen::loadFile(const std::string& path) {
    std::optional<PixelBuffer> image;
    if (endsWithNoCase(path, "bmp"))
        image = loader_.LoadRGBBitmap(path);
    else if (endsWithNoCase(path, "jpg"))
        image = loader_.LoadRGBJPEG(path);
    return image ? std::make_shared<PixelBuffer>(std::move(*image)) : nullptr;
}

void Sourcen::LoadAllTargetBitmaps(std::string_view sceneName) {
    const TraceScope scope(trace_, "LoadAllTargetBitmaps");
    MakeTargetBitmaps(sceneName);
    // Without this, a path seen in an earlier pass would hand out that pass's copy, whose pixels
    // may already have been blended.
    TargetSourceIndex.clear();
    LoadTargetBitmaps();
}

void Sourcen::MakeTargetBitmaps(std::string_view sceneName) {
    const TraceScope scope(trace_, "MakeTargetBitmaps");
    for (const ButtonInfo& element : tables_.Buttons) {
        const BitmapInfo* rollover = tables_.Bitmaps.find(element.PassiveRollover);
        // A "+" before the extension is the skin author's way of asking for no fade.
        if (rollover && equalsNoCase(rollover->Scene, sceneName) &&
            !containsNoCase(rollover->Path, "+.bmp"))
            tables_.TargetBitmaps.append(*rollover);
    }
}

void Sourcen::LoadTargetBitmaps() {
    const TraceScope scope(trace_, "LoadTargetBitmaps");
    for (BitmapInfo& copy : tables_.TargetBitmaps)
        LoadTargetSource(copy);
}

void Sourcen::LoadTargetSource(BitmapInfo& copy) {
    const TraceScope scope(trace_, "LoadTargetSource");
    if (const auto* shared = TargetSourceIndex.find(copy.Path)) {
        copy.SourceDC = *shared;
    } else if (copy.SourceDC) {
        // Until here the appended record points to the same pixels as the original, and blending
        // would change both. Records with the same path share this one copy.
        copy.SourceDC = std::make_shared<PixelBuffer>(*copy.SourceDC);
        TargetSourceIndex.add(copy.Path, copy.SourceDC);
    }
}

void Sourcen::UnLoadBitmaps(std::string_view sceneName) {
    const TraceScope scope(trace_, "UnLoadBitmaps");
    for (BitmapInfo& bitmap : tables_.Bitmaps) {
        // Loaded records of other scenes were borrowed by this one.
        if (bitmap.Loaded || equalsNoCase(bitmap.Scene, sceneName))
            UnLoadSource(bitmap);
    }
    SourceIndex.clear();
    tables_.TargetBitmaps.clear();
    TargetSourceIndex.clear();
}

void Sourcen::UnLoadSource(BitmapInfo& bitmap) {
    const TraceScope scope(trace_, "UnLoadSource");
    if (!bitmap.Loaded)
        return;
    bitmap.Loaded = false;
    bitmap.SourceDC = nullptr;
    // Only a record that was loaded loses its name in the index. It keeps its number, and
    // completeIndex() makes it findable by name again.
    tables_.Bitmaps.removeFromIndex(bitmap.Name);
}

} // namespace zomi

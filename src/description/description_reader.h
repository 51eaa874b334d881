#pragma once

#include "description/caches.h"
#include "description/store_files.h"
#include "platform/xml.h"

namespace zomi {

/// Makes elements that were just read ready for use. It hands control to the host.
class ElementSetUp : public Interface {
public:
    virtual void setUp(Long index) = 0;

    /// Sets all elements up.
    virtual void InitButtons() = 0;
};

/// Fills the tables, from the caches when they are current and else from the XML files.
class DescriptionReader {
public:
    DescriptionReader(Tables& tables, const Settings& settings, StoreFiles& storeFiles,
                      platform::Files& files, platform::XmlParser& xml, const Trace& trace);

    /// The application record, the scene records, their persistence files and the texts.
    void ReadApplication(const std::string& xmlPath);

    /// Replaces the bitmap and element records of all scenes. False when the host, from inside an
    /// event, has ended the scene or begun another reading.
    [[nodiscard]] bool ReadXmlFile(ElementSetUp& setUp);

    /// Enters the names that a closing scene took out of the bitmap index again.
    void FillUpBitmapColl();

private:
    void LoadApplicationFile(const std::string& xmlPath);
    void ReadXmlApplicationFile(const std::string& xmlPath);
    /// False when the cache is damaged or comes from another folder, and the XML can stand in.
    [[nodiscard]] bool ReadRawApplicationFile(const std::string& cachePath, bool hasXml);
    std::string movedHere(std::string_view path);
    void finishApplication(const std::string& reference);
    void readIniFiles();

    void dropSceneRecords();
    [[nodiscard]] bool ReadBinToBitmaps();
    [[nodiscard]] bool ReadBinToButtons(ElementSetUp& setUp);
    void fillBitmapCollection(std::vector<BitmapInfo> bitmaps);
    void fillButtonCollection(std::vector<ButtonInfo> elements);

    void parseScenes(ElementSetUp& setUp);
    void ReadBitmaps(const platform::XmlElement& root, std::string_view sceneName,
                     std::string_view group);
    void ReadButtons(const platform::XmlElement& root, std::string_view sceneName,
                     std::string_view group, ElementSetUp& setUp);
    std::optional<platform::XmlElement> loadXml(std::string_view path);

    Tables& tables_;
    const Settings& settings_;
    StoreFiles& storeFiles_;
    platform::Files& files_;
    platform::XmlParser& xml_;
    const Trace& trace_;
    Caches caches_;

    /// The file that the application was read from, and whose stamp marks the caches as current.
    std::string AppXmlPath;
    /// Whether the scene XML files have to be parsed.
    bool DbLesen = false;
    /// The template of the bitmap group that is being read.
    BitmapInfo defaultBitmap_;
};

} // namespace zomi

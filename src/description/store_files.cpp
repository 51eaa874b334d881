/*
 * Moves stores between memory and text files by position: a layout lists pointers to members of
 * Stores, and line i of a file belongs to entry i of the layout. Reading and writing share the
 * same two layouts, which keeps both directions in step. The lines carry no names, so nothing in a
 * file tells which layout it was written with.
 */
#include "description/store_files.h"

#include "platform/text_files.h"

#include <span>

namespace zomi {
namespace {

using Layout = std::span<Store Stores::*const>;

// The order is the file format. Moving or inserting an entry would make existing files load into
// the wrong stores; a new one can only go at the end.
constexpr Store Stores::*kIniLines[] = {
    &Stores::PersistGlobal,        &Stores::PersistMix,     &Stores::PersistPreset,
    &Stores::PersistGruppe1,       &Stores::PersistGruppe2, &Stores::PersistGruppe3,
    &Stores::PersistPresetSpecial, &Stores::EqPreset1,      &Stores::EqPreset2,
    &Stores::PersistPlixa,
};

constexpr Store Stores::*kPresetLines[] = {&Stores::PersistPreset, &Stores::PersistPlixa,
                                           &Stores::EqPreset1, &Stores::EqPreset2};

void read(platform::Files& files, std::string_view path, Stores& stores, Layout layout) {
    auto lines = platform::readLines(files, path);
    // The shorter of file and layout ends the loop: a preset of three lines leaves EqPreset2
    // alone, and a fifth line is ignored.
    for (std::size_t i = 0; lines && i < lines->size() && i < layout.size(); ++i)
        (stores.*layout[i]).assign(std::move((*lines)[i]));
}

void write(platform::Files& files, std::string_view path, const Stores& stores, Layout layout) {
    std::vector<std::string> lines;
    // An empty store still gets its line, or the stores after it would move up by one.
    for (const auto store : layout)
        lines.push_back((stores.*store).text());
    // There is nobody to tell of a failure, and the old file is still whole after one.
    static_cast<void>(platform::writeLines(files, path, lines));
}

} // namespace

void StoreFiles::ReadIniFile(std::string_view path) {
    const TraceScope scope(trace_, "ReadIniFile");
    read(files_, path, stores_, kIniLines);
}

void StoreFiles::WriteIniFile(std::string_view path) {
    const TraceScope scope(trace_, "WriteIniFile");
    write(files_, path, stores_, kIniLines);
}

void StoreFiles::readPreset(std::string_view path) {
    read(files_, path, stores_, kPresetLines);
}

void StoreFiles::writePreset(std::string_view path) {
    write(files_, path, stores_, kPresetLines);
}

} // namespace zomi

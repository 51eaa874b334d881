#include "description/cache_format.h"

#include "base/encoding.h"

#include <bit>
#include <concepts>

namespace zomi {
namespace {

template <typename Given, typename Record>
concept RecordOf = std::same_as<std::remove_const_t<Given>, Record>;

// One list of fields for each record serves both directions.

void transfer(auto& file, RecordOf<AppInfo> auto& a) {
    file(a.Title, a.TextPath, a.AppFile, a.QuickTipFont, a.QuickTipFontSize, a.QuickTipBackColor,
         a.QuickTipForeColor);
}

void transfer(auto& file, RecordOf<SzeneInfo> auto& s) {
    file(s.Name, s.Path, s.Status, s.FirstElements, s.SecondElements, s.LastElements, s.WindowName,
         s.Mask, s.Width, s.Top, s.Height, s.Left, s.IniFile);
}

void transfer(auto& file, RecordOf<BitmapInfo> auto& b) {
    file(b.Scene, b.SubTyp, b.Name, b.Font, b.FontSize, b.Color, b.Alignment, b.Style,
         b.Orientation, b.Text, b.Left, b.Top, b.Width, b.Height, b.Path);
    // The places of Loaded and of three image handles, which mean nothing in another run.
    Long unused = 0;
    file(unused, unused, unused, unused);
}

void transfer(auto& file, RecordOf<ButtonInfo> auto& e) {
    file(e.Name, e.Scene, e.SubTyp, e.QuickTip, e.QuickTipWait, e.Cursor, e.State, e.ResizeLeft,
         e.ResizeTop, e.PatternX, e.PatternY, e.ClickMask, e.Active, e.Passive, e.PassiveRollover,
         e.ActiveRollover, e.Left, e.Top, e.Width, e.Height, e.FunctionName, e.FunctionValue,
         e.Shortcut, e.PointerPosition, e.Phases, e.DefaultPhase, e.Min, e.Max, e.Med, e.PointerMin,
         e.PointerMax, e.PointerMed, e.Orientation, e.PointerWidth, e.PointerHeight, e.UpperCurve,
         e.LowerCurve, e.Values, e.RadioGroup, e.Direction, e.StartWert, e.Persistent, e.Behave,
         e.Order, e.DragPosition, e.Reserved1, e.Reserved2, e.FadeStartTime, e.ScrollerCornerLT,
         e.ScrollerCornerRB, e.ScrollerBackground, e.ScrollerHeadLT, e.ScrollerHeadRB,
         e.ScrollerHead, e.DragOffset, e.ScrollHeadMinSize, e.FormIndex);
}

// In the file, tables and arrays count from 0 and leave place 0 empty. An array begins with its
// number of dimensions, then gives a count and a lower bound for each; the first index varies
// fastest. A table of pairs has three rows, of which the first is empty.
constexpr std::uint32_t kPairRows = 3;
constexpr std::size_t kLongestText = 0xFFFF;

class Writer {
public:
    explicit Writer(const CodePage& page) : page_(page) {}

    void operator()(const auto&... fields) { (put(fields), ...); }

    template <typename Record>
    void table(const std::vector<Record>& records) {
        number(records.size(), 4);
        const Record empty;
        arraysHaveSize_ = false;
        transfer(*this, empty);
        arraysHaveSize_ = true;
        for (const Record& record : records)
            transfer(*this, record);
    }

    std::optional<std::string> finish() {
        return faithful_ ? std::optional(std::move(bytes_)) : std::nullopt;
    }

private:
    void number(std::size_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes_ += static_cast<char>(value >> (8 * i));
    }

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void put(Number value) { number(std::bit_cast<std::uint32_t>(value), 4); }

    void put(std::string_view text) {
        const std::string ansi = toAnsi(text, page_);
        if (ansi.size() > kLongestText || (ansi != text && fromAnsi(ansi, page_) != text))
            faithful_ = false;
        number(ansi.size(), 2);
        bytes_ += ansi;
    }

    bool beginArray(std::initializer_list<std::size_t> counts) {
        number(arraysHaveSize_ ? counts.size() : 0, 2);
        if (!arraysHaveSize_)
            return false;
        for (const std::size_t count : counts) {
            number(count, 4);
            number(0, 4);
        }
        return true;
    }

    void put(const ElementList& list) {
        if (!beginArray({list.own.size() + 1}))
            return;
        put("");
        for (const std::string& name : list.own)
            put(name);
    }

    void put(const std::vector<TextPair>& pairs) {
        if (!beginArray({kPairRows, pairs.size() + 1}))
            return;
        (*this)("", "", "");
        for (const TextPair& pair : pairs)
            (*this)("", pair.first, pair.second);
    }

    const CodePage& page_;
    std::string bytes_;
    bool faithful_ = true;
    bool arraysHaveSize_ = true;
};

/// Nothing is allocated on the word of a count: records are added only as their bytes are found.
class Reader {
public:
    Reader(std::string_view bytes, const CodePage& page) : page_(page), rest_(bytes) {}

    void operator()(auto&... fields) { (get(fields), ...); }

    template <typename Record>
    std::optional<std::vector<Record>> table() {
        const std::uint32_t count = number(4);
        Record empty;
        transfer(*this, empty);
        expect(count > 0 && empty.Name.empty());

        std::vector<Record> records;
        while (sound_ && records.size() < count) {
            transfer(*this, records.emplace_back());
            expect(!records.back().Name.empty());
        }
        return sound_ ? std::optional(std::move(records)) : std::nullopt;
    }

private:
    void expect(bool condition) { sound_ = sound_ && condition; }

    std::string_view take(std::size_t length) {
        expect(length <= rest_.size());
        const std::string_view taken = rest_.substr(0, length);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t number(std::size_t width) {
        std::uint32_t value = 0;
        int shift = 0;
        for (const unsigned char byte : take(width)) {
            value |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return value;
    }

    template <typename Number>
    requires std::is_arithmetic_v<Number>
    void get(Number& value) { value = std::bit_cast<Number>(number(4)); }

    void get(std::string& text) { text = fromAnsi(take(number(2)), page_); }

    void skipEmptyText() { expect(number(2) == 0); }

    bool beginArray(std::uint32_t dimensions) {
        const std::uint32_t found = number(2);
        expect(found == 0 || found == dimensions);
        return found == dimensions;
    }

    std::uint32_t dimension() {
        const std::uint32_t count = number(4);
        expect(number(4) == 0 && count > 0);
        return count;
    }

    void get(ElementList& list) {
        if (!beginArray(1))
            return;
        const std::uint32_t count = dimension();
        skipEmptyText();
        for (std::uint32_t i = 1; sound_ && i < count; ++i)
            get(list.own.emplace_back());
    }

    void get(std::vector<TextPair>& pairs) {
        if (!beginArray(2))
            return;
        expect(dimension() == kPairRows);
        const std::uint32_t count = dimension();
        for (std::uint32_t i = 0; sound_ && i < count; ++i) {
            TextPair pair;
            skipEmptyText();
            (*this)(pair.first, pair.second);
            if (i > 0)
                pairs.push_back(std::move(pair));
        }
    }

    const CodePage& page_;
    std::string_view rest_;
    bool sound_ = true;
};

template <typename Record>
std::optional<std::string> encodeTable(const std::vector<Record>& records, const CodePage& page) {
    Writer writer(page);
    writer.table(records);
    return writer.finish();
}

} // namespace

std::optional<std::string> encodeCache(const ApplicationCache& cache, const CodePage& page) {
    Writer writer(page);
    const AppInfo empty;
    transfer(writer, empty);
    transfer(writer, cache.application);
    writer.table(cache.scenes);
    return writer.finish();
}

std::optional<std::string> encodeCache(const std::vector<BitmapInfo>& bitmaps,
                                       const CodePage& page) {
    return encodeTable(bitmaps, page);
}

std::optional<std::string> encodeCache(const std::vector<ButtonInfo>& elements,
                                       const CodePage& page) {
    return encodeTable(elements, page);
}

std::optional<ApplicationCache> decodeApplicationCache(std::string_view bytes,
                                                       const CodePage& page) {
    Reader reader(bytes, page);
    AppInfo empty;
    AppInfo application;
    transfer(reader, empty);
    transfer(reader, application);
    auto scenes = reader.table<SzeneInfo>();
    if (!scenes)
        return std::nullopt;
    return ApplicationCache{std::move(application), std::move(*scenes)};
}

std::optional<std::vector<BitmapInfo>> decodeBitmapCache(std::string_view bytes,
                                                         const CodePage& page) {
    return Reader(bytes, page).table<BitmapInfo>();
}

std::optional<std::vector<ButtonInfo>> decodeElementCache(std::string_view bytes,
                                                          const CodePage& page) {
    return Reader(bytes, page).table<ButtonInfo>();
}

} // namespace zomi

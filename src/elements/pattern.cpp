#include "elements/pattern.h"

#include "base/encoding.h"

#include <algorithm>

namespace zomi {
namespace {

template <typename Visitor>
void forEachStoredCell(Visitor visit) {
    for (Long column = 0; column < Pattern::kColumns; ++column)
        for (Long row = 0; row < Pattern::kRows; ++row)
            for (Long page = 1; page <= Pattern::kPages; ++page)
                visit(column, row, page);
}

} // namespace

std::size_t Pattern::offset(Long column, Long row, Long page) {
    return (static_cast<std::size_t>(page) * kColumns + column) * kRows + row;
}

std::uint8_t& Pattern::cell(Long column, Long row, Long page) {
    return MatrixCells.at(offset(column, row, page));
}

std::uint8_t Pattern::cell(Long column, Long row, Long page) const {
    return MatrixCells.at(offset(column, row, page));
}

std::optional<Long> Pattern::topRow(Long column, Long page) const {
    for (Long row = 0; row < kRows; ++row)
        if (cell(column, row, page) != 0)
            return row;
    return std::nullopt;
}

std::string Pattern::MatrixToString() const {
    std::string text;
    forEachStoredCell([&](Long column, Long row, Long page) {
        text += static_cast<char>('0' + cell(column, row, page));
    });
    return text;
}

void Pattern::StringToMatrix(std::string_view text) {
    // One byte for each character, so that a stray umlaut does not shift the cells behind it.
    const std::string digits = toAnsi(text);
    std::size_t next = 0;
    forEachStoredCell([&](Long column, Long row, Long page) {
        const char digit = next < digits.size() ? digits[next++] : ' ';
        if (digit >= '0' && digit <= '9')
            cell(column, row, page) = static_cast<std::uint8_t>(digit - '0');
    });
}

Long PlayingPages::steps() const {
    return Pattern::kColumns *
           static_cast<Long>(std::count(ActiveMatrix.begin(), ActiveMatrix.end(), true));
}

Long PlayingPages::at(Long place) const {
    Long found = 0;
    for (Long page = 1; page <= Pattern::kPages; ++page)
        if (ActiveMatrix.at(static_cast<std::size_t>(page)) && place-- >= 0)
            found = page;
    return found;
}

} // namespace zomi

#pragma once

#include "base/numbers.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace zomi {

/// The cells of the step matrix: four pages of 16 steps by 25 rows, row 0 at the top.
class Pattern {
public:
    static constexpr Long kColumns = 16;
    static constexpr Long kRows = 25;
    /// Pages count from 1. Page 0 takes the edits made before a view is chosen, and never plays.
    static constexpr Long kPages = 4;

    /// 1 for a set cell and 0 for a clear one; a stored text may hold other digits.
    std::uint8_t& cell(Long column, Long row, Long page);
    std::uint8_t cell(Long column, Long row, Long page) const;

    /// The topmost row that is not clear.
    std::optional<Long> topRow(Long column, Long page) const;

    /// One digit for each cell; the page runs fastest, then the row.
    std::string MatrixToString() const;

    /// A cell for which the text has no digit stays as it is.
    void StringToMatrix(std::string_view text);

private:
    static std::size_t offset(Long column, Long row, Long page);

    std::array<std::uint8_t, std::size_t{kColumns} * kRows*(kPages + 1)> MatrixCells{};
};

/// Which pages play, one after the other in their order.
class PlayingPages {
public:
    void set(Long page, bool plays) { ActiveMatrix.at(static_cast<std::size_t>(page)) = plays; }

    /// The length of the whole pattern.
    Long steps() const;

    /// The page at a place among the playing ones, counted from 0; beyond them, the last. 0 when
    /// none plays.
    Long at(Long place) const;

private:
    std::array<bool, Pattern::kPages + 1> ActiveMatrix{};
};

} // namespace zomi

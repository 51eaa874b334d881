#pragma once

#include "description/named_values.h"
#include "description/persistence.h"
#include "elements/painter.h"
#include "elements/pattern.h"
#include "elements/user_input.h"

namespace zomi {

/// The pattern field: shows one page of the pattern, and lets the pointer set at most one cell in
/// each of its columns.
class StepMatrix {
public:
    StepMatrix(Tables& tables, const Settings& settings, NamedValues& values, Stores& stores,
               Persistence& persistence, Painter& painter, UserInput& input, Commands& commands)
        : tables_(tables), settings_(settings), values_(values), stores_(stores),
          persistence_(persistence), painter_(painter), input_(input), commands_(commands) {}

    PlayingPages playingPages;

    const Pattern& pattern() const { return pattern_; }

    /// 0 until a page is chosen.
    Long view() const { return MatrixView; }

    /// A page outside 1 to 4 is not taken.
    void setView(Long page);

    /// Takes the pattern from its store and shows it.
    void restore();
    void ResetMatrix();
    void clearMarks() { PlixaMatrix = {}; }

    /// From the stored states of the page switches.
    void ReadViewMatrix();
    void ReadActiveMatrices();

    void ShowMatrixView();

    /// Paints the set cell of a column of the shown page as it looks in a state; false when the
    /// column has none.
    bool PaintMatrixColumn(Long column, std::string_view state);

    /// Decides whether the press that begins now sets or clears cells.
    void MatrixPointerMove(Long index);

    /// One tick of a press.
    void MatrixClick(Long index);

    /// Works a press that ends before any tick has seen it.
    void finishPress(Long index);

private:
    struct Grid {
        /// In pixels of the scene window.
        Rect area;
        Point elementOrigin;

        /// Its column as x and its row as y; nothing outside the grid.
        std::optional<Point> cellAt(Long x, Long y) const;

        /// From the element's origin.
        Rect rectOf(Long column, Long row) const;
    };

    /// The set cell of a column, and where it is drawn.
    struct Mark {
        Long row = 0;
        Rect area;
    };

    Grid gridOf(std::string_view fieldName);
    void InitMatrixField(std::string_view fieldName);
    void changeCell(std::string_view fieldName, const Grid& grid, Long column, Long row);
    std::optional<Mark>& markOf(Long column, Long page);

    Tables& tables_;
    const Settings& settings_;
    NamedValues& values_;
    Stores& stores_;
    Persistence& persistence_;
    Painter& painter_;
    UserInput& input_;
    Commands& commands_;

    Pattern pattern_;
    std::array<std::array<std::optional<Mark>, Pattern::kColumns>, Pattern::kPages + 1> PlixaMatrix;
    Long MatrixView = 0;
    std::uint8_t MatrixPaintValue = 0;
    bool pressWorked_ = true;
};

} // namespace zomi

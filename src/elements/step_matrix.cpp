/*
 * Keeps three things in step: the pattern, the marks that say where each column's set cell is
 * drawn, and the painted field. A press starts in MatrixPointerMove(), which settles the value to
 * paint. MatrixClick() then writes that value to the cell under the pointer, stores the pattern as
 * text and issues a command. On restore, the text is read first, then the marks are built, then
 * the field is painted, because the painting of columns goes by the marks alone. Pages count from
 * 1, columns and rows from 0.
 */
#include "elements/step_matrix.h"

namespace zomi {
namespace {

constexpr std::string_view kField = "Plixafeld";

} // namespace

std::optional<Point> StepMatrix::Grid::cellAt(Long x, Long y) const {
    // Flooring matters left of and above the grid: with cells 10 pixels long, offset 35 gives 3,
    // while offset -1 gives -1 and is refused. Truncation would turn it into cell 0.
    const auto place = [](double offset, double length, Long count) {
        const auto found = floorToLong(offset / (length / count));
        return found && *found >= 0 && *found < count ? found : std::nullopt;
    };
    const auto column = place(static_cast<double>(x) - area.left, area.width, Pattern::kColumns);
    const auto row = place(static_cast<double>(y) - area.top, area.height, Pattern::kRows);
    return column && row ? std::optional(Point{*column, *row}) : std::nullopt;
}

// Each edge is rounded from the exact cell size, so errors do not add up. If 16 columns shared 100
// pixels, column 3 would start at 18.75, thus 19, and not at 3 times a rounded 6.
Rect StepMatrix::Grid::rectOf(Long column, Long row) const {
    const auto whole = [](double value) { return roundToLong(value).value_or(0); };
    const double width = static_cast<double>(area.width) / Pattern::kColumns;
    const double height = static_cast<double>(area.height) / Pattern::kRows;
    return {whole(width * column + (static_cast<double>(area.left) - elementOrigin.x)),
            whole(height * row + (static_cast<double>(area.top) - elementOrigin.y)), whole(width),
            whole(height)};
}

StepMatrix::Grid StepMatrix::gridOf(std::string_view fieldName) {
    const auto plain = [&](std::string_view name) {
        return values_.number(fieldName, name).value_or(0);
    };
    const auto scaled = [&](std::string_view name) {
        return settings_.scaled(plain(name)).value_or(0);
    };
    return {
        {scaled("matrixleft"), scaled("matrixtop"), scaled("matrixwidth"), scaled("matrixheight")},
        {plain("left"), plain("top")}};
}

// Both at() calls throw on a page or column out of range. The array has a slot for page 0, so the
// lookup also works before a page is chosen.
std::optional<StepMatrix::Mark>& StepMatrix::markOf(Long column, Long page) {
    return PlixaMatrix.at(static_cast<std::size_t>(page)).at(static_cast<std::size_t>(column));
}

void StepMatrix::setView(Long page) {
    if (page >= 1 && page <= Pattern::kPages)
        MatrixView = page;
}

void StepMatrix::restore() {
    pattern_.StringToMatrix(stores_.PersistPlixa.text());
    InitMatrixField(kField);
    ShowMatrixView();
}

void StepMatrix::InitMatrixField(std::string_view fieldName) {
    clearMarks();
    const Grid grid = gridOf(fieldName);
    // A column has room for one mark. Should the pattern hold several set cells in it, the one
    // with the highest row is marked.
    for (Long page = 1; page <= Pattern::kPages; ++page)
        for (Long column = 0; column < Pattern::kColumns; ++column)
            for (Long row = 0; row < Pattern::kRows; ++row)
                if (pattern_.cell(column, row, page) == 1)
                    markOf(column, page) = Mark{row, grid.rectOf(column, row)};
}

// Leaves the shown page as it is and, unlike MatrixClick(), issues no command.
void StepMatrix::ResetMatrix() {
    pattern_ = {};
    clearMarks();
    stores_.PersistPlixa.assign(pattern_.MatrixToString());
    painter_.PaintButton(kField);
}

void StepMatrix::ReadViewMatrix() {
    // If several switches are stored as active, the highest page wins; if none is, the view stays.
    for (Long page = 1; page <= Pattern::kPages; ++page)
        if (equalsNoCase(persistence_.GetPersistentValue("view" + std::to_string(page)), kActive))
            MatrixView = page;
}

void StepMatrix::ReadActiveMatrices() {
    for (Long page = 1; page <= Pattern::kPages; ++page) {
        const std::string state = persistence_.GetPersistentValue("active" + std::to_string(page));
        playingPages.set(page, equalsNoCase(state, kActive));
    }
}

void StepMatrix::ShowMatrixView() {
    painter_.PaintButton(kField);
    for (Long column = 0; column < Pattern::kColumns; ++column)
        PaintMatrixColumn(column, kActive);
}

bool StepMatrix::PaintMatrixColumn(Long column, std::string_view state) {
    const auto& mark = markOf(column, MatrixView);
    if (mark)
        painter_.PaintElementPart(kField, state, mark->area);
    return mark.has_value();
}

void StepMatrix::MatrixPointerMove(Long index) {
    const ButtonInfo* field = tables_.Buttons.find(index);
    if (!field)
        return;
    pressWorked_ = false;
    const auto cell = gridOf(field->Name).cellAt(input_.PointerX, input_.PointerY);
    const int found = cell ? pattern_.cell(cell->x, cell->y, MatrixView) : 0;
    // A press on an empty cell or outside the grid sets cells, one on a set cell clears them. For
    // a cell value above 1, the choice of the previous press stands.
    if (found <= 1)
        MatrixPaintValue = found == 0 ? 1 : 0;
}

void StepMatrix::MatrixClick(Long index) {
    // Noted before the early returns, so that finishPress() does not repeat a press that a tick
    // has already handled.
    pressWorked_ = true;
    const ButtonInfo* field = tables_.Buttons.find(index);
    if (!field)
        return;
    const Grid grid = gridOf(field->Name);
    const auto cell = grid.cellAt(input_.PointerX, input_.PointerY);
    if (!cell || !grid.area.surrounds(input_.PointerX, input_.PointerY))
        return;

    // A pointer held still repaints nothing, yet the store and the command below are served on
    // each tick that finds it on a cell.
    if (pattern_.cell(cell->x, cell->y, MatrixView) != MatrixPaintValue)
        changeCell(field->Name, grid, cell->x, cell->y);
    stores_.PersistPlixa.assign(pattern_.MatrixToString());
    commands_.ExecuteBefehl("Matrixänderung", "", {});
}

void StepMatrix::finishPress(Long index) {
    if (!pressWorked_)
        MatrixClick(index);
}

void StepMatrix::changeCell(std::string_view fieldName, const Grid& grid, Long column, Long row) {
    const bool setting = MatrixPaintValue == 1;
    const Rect area = grid.rectOf(column, row);
    auto& mark = markOf(column, MatrixView);
    // Keeps the column to one set cell. With row 2 marked and row 5 being set, row 2 is zeroed and
    // painted passive before row 5 is painted active.
    if (mark && mark->row != row) {
        pattern_.cell(column, mark->row, MatrixView) = 0;
        painter_.PaintElementPart(fieldName, kPassive, mark->area);
    }
    pattern_.cell(column, row, MatrixView) = MatrixPaintValue;
    painter_.PaintElementPart(fieldName, setting ? kActive : kPassive, area);
    // Replaced last, since the steps above still need the old mark's row and area.
    mark = setting ? std::optional(Mark{row, area}) : std::nullopt;
}

} // namespace zomi

/*
 * Implements the ElementSetUp interface over references to the tables, the stored values and the
 * controls; it owns none of them, so they must outlive it.
 */
#pragma once

#include "description/description_reader.h"
#include "elements/step_matrix.h"
#include "elements/stored_values.h"

namespace zomi {

/// Gives elements that were just read their stored values and their geometry.
class ElementPreparation final : public ElementSetUp {
public:
    ElementPreparation(Tables& tables, WorkLists& work, StoredValues& stored, Sliders& sliders,
                       StepMatrix& matrix, const Trace& trace)
        : tables_(tables), work_(work), stored_(stored), sliders_(sliders), matrix_(matrix),
          trace_(trace) {}

    // index must name an existing element, as it is used without a check.
    void setUp(Long index) override;
    void InitButtons() override;

private:
    // Chosen by the element's Persistent text; other texts restore nothing.
    void restoreValue(Long index);

    Tables& tables_;
    WorkLists& work_;
    StoredValues& stored_;
    Sliders& sliders_;
    StepMatrix& matrix_;
    const Trace& trace_;
};

} // namespace zomi

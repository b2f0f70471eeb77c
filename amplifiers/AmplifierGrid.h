// The layout the transistor and tube amplifier windows share: a grid of cells, each holding a field
// centred under its label (two rows high, so long Russian labels wrap rather than cut), with the
// Start buttons standing at the height of the fields. Inputs fill the rows above the thick line,
// results the rows below it, in the order of the control table.
#pragma once

#include "framework/Form.h"
#include "framework/calculator_description.h"

#include <functional>
#include <vector>

class QComboBox;

namespace kelvra {

struct AmplifierGrid {
    static constexpr int kLeft = 240;
    static constexpr int kLabelHeight = 480;
    static constexpr int kRowPitch = 870;
    static constexpr int kFieldWidth = 1575;
    static constexpr int kButtonWidth = 1455;
    static constexpr int kButtonHeight = 375;
    static constexpr int kFieldHeight = 285;

    int cellWidth; // twips
    int top;       // the top of the first row's labels

    constexpr int cellLeft(int column) const { return kLeft + column * cellWidth; }
    constexpr int rowTop(int row) const { return top + row * kRowPitch; }
    // The bottom of the last control in `rows` rows.
    constexpr int bottom(int rows) const { return rowTop(rows - 1) + kLabelHeight + kButtonHeight; }
    constexpr int width(int columns) const { return 2 * kLeft + columns * cellWidth; }

    // A field (text box, list or result) centred in its cell under its label.
    constexpr Control labelled(Control field, const char* text, int column, int row) const {
        field.at = {cellLeft(column) + (cellWidth - kFieldWidth) / 2, rowTop(row) + kLabelHeight, kFieldWidth};
        return field.label("", text, TwipsRect{cellLeft(column) + 30, rowTop(row), cellWidth - 60, kLabelHeight},
                           Qt::AlignHCenter | Qt::AlignBottom);
    }
    // A button in its cell, centred on the height of the fields of its row.
    constexpr Control placed(Control button, int column, int row) const {
        button.at = {cellLeft(column) + (cellWidth - kButtonWidth) / 2,
                     rowTop(row) + kLabelHeight + kFieldHeight / 2 - kButtonHeight / 2, kButtonWidth, kButtonHeight};
        return button;
    }
};

// The list texts of a described choice input, in its order, kept for the life of the program.
const std::vector<const char*>& choiceItems(const InputDescription& input);

// Runs `lookup` on every change of the list's text, typed or chosen, and on every click on an item
// (choosing the item already shown changes no text but is looked up all the same).
void lookUpOnEveryChange(QComboBox* list, std::function<void()> lookup);

} // namespace kelvra

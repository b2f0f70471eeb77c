// The result memory of the windows that collect several result sets before writing them all to
// one report: a fixed number of cells filled in order, drained into report lines and emptied only
// once the report has been written, so a failed write loses nothing.
#pragma once

#include "framework/translatable.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvra {

// The messages are shown translated under this context.
inline constexpr char kMemoryMessagesContext[] = "kelvra::Messages";

inline constexpr std::string_view kMemoryFullMessage =
    QT_TRANSLATE_NOOP("kelvra::Messages", "Все ячейки памяти заполнены!  Сохраните файл "
                                          "и пересчитайте результаты снова! ");

// "Сохранить" with an empty memory: no file is written.
inline constexpr std::string_view kNothingStoredMessage =
    QT_TRANSLATE_NOOP("kelvra::Messages", "Сохранять пока нечего: в памяти нет ни одного "
                                          "результата. Сначала нажмите \"Запомнить\".");

// The line written after every stored set in a report.
inline constexpr std::string_view kStoredSetSeparator = "__________________________________________________";

enum class StoreOutcome {
    Stored,     // the set went into the cell `cellNumber`
    MemoryFull, // every cell is taken; nothing was stored
};

struct StoreResult {
    StoreOutcome outcome;
    int cellNumber; // the cell filled; -1 when the memory is full
};

// CellTotal cells numbered 0 .. CellTotal - 1 holding ResultSet values.
template <typename ResultSet, int CellTotal>
class ResultMemory {
    static_assert(CellTotal > 0);

public:
    static constexpr int kLastCell = CellTotal - 1;

    int cellcount() const { return cellcount_; } // number of stored sets; the next cell to fill
    int cellindex() const { return cellindex_; } // the cell being rendered during reportLines
    bool full() const { return cellcount_ > kLastCell; }
    const ResultSet& cell(int number) const { return cells_.at(static_cast<std::size_t>(number)); }

    StoreResult store(const ResultSet& set) {
        if (full())
            return {StoreOutcome::MemoryFull, -1};
        const int number = cellcount_;
        cells_[static_cast<std::size_t>(number)] = set;
        ++cellcount_;
        return {StoreOutcome::Stored, number};
    }

    // The report of every stored set in cell order: the set's own lines (linesOfSet(const
    // ResultSet&) -> std::vector<std::string>) followed by the separator line. The memory keeps
    // its sets; call empty() once the report has been written.
    template <typename LinesOfSet>
    std::vector<std::string> reportLines(LinesOfSet&& linesOfSet) {
        std::vector<std::string> lines;
        for (cellindex_ = 0; cellindex_ < cellcount_; ++cellindex_) {
            for (auto& line : linesOfSet(cells_[static_cast<std::size_t>(cellindex_)]))
                lines.push_back(std::move(line));
            lines.emplace_back(kStoredSetSeparator);
        }
        cellindex_ = 0;
        return lines;
    }

    // After a written report: the next set goes into cell 0 again.
    void empty() {
        cellcount_ = 0;
        cellindex_ = 0;
    }

private:
    std::array<ResultSet, CellTotal> cells_{};
    int cellcount_ = 0;
    int cellindex_ = 0;
};

} // namespace kelvra

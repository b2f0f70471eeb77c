// The two commands of a window with a result memory: storing the current result set ("Запомнить")
// and writing every stored set to the report file chosen in the file-name dialog ("Сохранить").
#pragma once

#include "framework/Dialog.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/ReportFile.h"
#include "framework/number_rules.h"
#include "framework/result_memory.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QString>
#include <utility>

namespace kelvra {

// clearsound; then either the warning that every cell is taken (nothing stored) or the set stored
// in the next cell, whose number `writt` shows as sign-position text. True when stored.
template <typename ResultSet, int CellTotal>
bool storeResultSet(ResultMemory<ResultSet, CellTotal>& memory, const ResultSet& set, QLineEdit* writt) {
    Modul1::clearsound();
    const StoreResult result = memory.store(set);
    if (result.outcome == StoreOutcome::MemoryFull) {
        platform().showMessage(QCoreApplication::translate(kMemoryMessagesContext, kMemoryFullMessage.data()),
                               MessageIcon::Warning, QString());
        return false;
    }
    writt->setText(QString::fromStdString(signPositionText(result.cellNumber)));
    return true;
}

// Writes the lines of every stored set (linesOfSet(const ResultSet&) -> std::vector<std::string>),
// each block followed by the line of underscores, to path. The memory is emptied only once the file
// is written; a file that cannot be written is reported and every set stays stored.
template <typename ResultSet, int CellTotal, typename LinesOfSet>
bool writeStoredSets(ResultMemory<ResultSet, CellTotal>& memory, LinesOfSet&& linesOfSet, const QString& path) {
    if (memory.cellcount() == 0)
        return false;
    if (!writeReport(path, memory.reportLines(std::forward<LinesOfSet>(linesOfSet))))
        return false;
    memory.empty();
    return true;
}

// "Сохранить": with nothing stored yet, errsound and a warning that says so, and neither the
// file-name dialog nor a file; otherwise the dialog, and unless it is cancelled `filewrite`.
template <typename ResultSet, int CellTotal, typename FileWrite>
void saveStoredSets(const ResultMemory<ResultSet, CellTotal>& memory, QWidget* owner, FileWrite&& filewrite) {
    if (memory.cellcount() == 0) {
        Modul1::errsound();
        platform().showMessage(QCoreApplication::translate(kMemoryMessagesContext, kNothingStoredMessage.data()),
                               MessageIcon::Warning, QString());
        return;
    }
    if (runSaveDialog(owner))
        filewrite();
}

} // namespace kelvra

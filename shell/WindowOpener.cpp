/*
 * Maps command objectNames to window factories and keeps at most one live window per command.
 * suiteWindows builds the suite's table once, on first call. A WindowOpener copies a table and
 * finds entries by linear search. It remembers each window it builds in a QPointer keyed by
 * command. A window destroyed elsewhere therefore reads as null and is rebuilt on the next open,
 * while one that is merely hidden or minimised is reused as it stands. bringToFront restores and
 * activates whatever open() shows.
 */
#include "shell/WindowOpener.h"

#include "amplifiers/Lampk.h"
#include "amplifiers/Lamps.h"
#include "amplifiers/Pkontur.h"
#include "amplifiers/Tranbi.h"
#include "amplifiers/Tranpo.h"
#include "components/Cplan.h"
#include "components/Cplos.h"
#include "components/Katbron.h"
#include "components/Kattor.h"
#include "components/Katusod.h"
#include "components/LCpar.h"
#include "filters/Aktivfnv.h"
#include "filters/Aktivpf.h"
#include "filters/Passfil.h"
#include "filters/Polosk.h"
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "power/AC.h"
#include "power/DCA.h"
#include "power/Trans.h"
#include "power/Tvch.h"
#include "power/Vyprjam.h"

namespace kelvra {

namespace {

// Default-constructs the calculator; each instantiation is stored in the table as the entry's
// Factory.
template <class Window>
QWidget* build() {
    return new Window();
}

} // namespace

// Adding a calculator: include its header above and add one line here with the objectName of the
// button or menu item that opens it. Commands missing from this table stay disabled.
const std::vector<WindowOpener::Entry>& WindowOpener::suiteWindows() {
    // Function-local static: built once on the first call and shared by every opener made from it
    // afterwards.
    static const std::vector<Entry> table = {
        {QStringLiteral("Pik"), build<Pkontur>},
        {QStringLiteral("trnb"), build<Tranbi>},
        {QStringLiteral("trnp"), build<Tranpo>},
        {QStringLiteral("lmpk"), build<Lampk>},
        {QStringLiteral("lmps"), build<Lamps>},
        {QStringLiteral("akpolfil"), build<Aktivpf>},
        {QStringLiteral("pasnivfil"), build<Passfil>},
        {QStringLiteral("aknivfil"), build<Aktivfnv>},
        {QStringLiteral("plf"), build<Polosk>},
        {QStringLiteral("kor"), build<Kattor>},
        {QStringLiteral("dc"), build<DCA>},
        {QStringLiteral("acp"), build<AC>},
        {QStringLiteral("trvch"), build<Tvch>},
        {QStringLiteral("Wyprjam"), build<Vyprjam>},
        {QStringLiteral("tnch"), build<Trans>},
        {QStringLiteral("kbr"), build<Katbron>},
        {QStringLiteral("koleb"), build<LCpar>},
        {QStringLiteral("kod"), build<Katusod>},
        {QStringLiteral("Cpl"), build<Cplan>},
        {QStringLiteral("Ckom"), build<Cplos>},
        {QStringLiteral("r1"), build<Razn1>},
        {QStringLiteral("r2"), build<Razn2>},
        {QStringLiteral("Command4"), build<Komb>},
    };
    return table;
}

WindowOpener::WindowOpener(std::vector<Entry> table) : table_(std::move(table)) {}

const WindowOpener::Entry* WindowOpener::find(const QString& command) const {
    // Linear scan in table order, so if a command appeared twice the earlier entry would win.
    for (const Entry& entry : table_) {
        if (entry.command == command)
            return &entry;
    }
    return nullptr;
}

bool WindowOpener::canOpen(const QString& command) const { return find(command) != nullptr; }

QWidget* WindowOpener::open(const QString& command) {
    const Entry* entry = find(command);
    if (!entry)
        return nullptr;
    // operator[] inserts a null QPointer for a command not seen before. A window deleted on close
    // turns its pointer back to null, so the next open builds a fresh one.
    QPointer<QWidget>& window = openWindows_[command];
    if (!window)
        window = entry->create();
    // For a reused window this also clears minimisation, so it comes back in the state it was left
    // in.
    bringToFront(window);
    return window;
}

QWidget* WindowOpener::openWindow(const QString& command) const {
    // Uses find, not operator[], so a const lookup never adds an entry.
    const auto it = openWindows_.find(command);
    return it == openWindows_.end() ? nullptr : it->second.data();
}

void WindowOpener::closeAll() {
    // Entries stay in the map; pointers to windows that delete themselves on close become null
    // afterwards.
    for (auto& [command, window] : openWindows_) {
        if (window)
            window->close();
    }
}

void bringToFront(QWidget* window) {
    if (!window)
        return;
    // Clears only the minimised bit. For example, Minimized|Maximized becomes Maximized, so a
    // maximised window is restored maximised.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    // Raised before activation so the active window is also the top one.
    window->activateWindow();
}

} // namespace kelvra

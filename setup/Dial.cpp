/*
 * A folder picker dialog with a drive box, a folder list and a file list. The folder list shows
 * the path from the root down to the open folder, followed by that folder's subfolders. The
 * constructor, an activated folder item and a drive choice all go through openFolder, which
 * rebuilds both lists and sets the drive box to match. accept copies the shown folder into
 * installpath and emits folderChosen. The dialog starts at installpath if that folder exists,
 * otherwise at the current folder.
 */
#include "setup/Dial.h"

#include "setup/Installer.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace kelvra::setup {

namespace {

// Each folder item keeps its full path under this role, because its text is only the indented
// name.
constexpr int kPathRole = Qt::UserRole;

} // namespace

Dial::Dial(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Dial"));
    setWindowTitle(QString::fromUtf8(kSetupCaption));
    setWindowModality(Qt::WindowModal);
    // The dialog deletes itself when closed, so no pointer to it may be used after that.
    setAttribute(Qt::WA_DeleteOnClose);

    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->addItems(driveRoots());
    dir1_ = new QListWidget(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    // The file list is only for viewing; clicking a file changes nothing.
    file1_->setSelectionMode(QAbstractItemView::NoSelection);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("savafile"));
    auto* cancelButton = new QPushButton(tr("Отмена"), this);
    cancelButton->setObjectName(QStringLiteral("otmena"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(drive1_, 0, 0);
    grid->addWidget(dir1_, 1, 0);
    grid->addWidget(file1_, 0, 1, 2, 1);
    grid->addWidget(ok, 2, 0);
    grid->addWidget(cancelButton, 2, 1);
    // The file list shares the width evenly with the folders, so names such as KelvraHelp.chm show
    // whole; the preferred width of a long volume name in the drive list would leave it a strip.
    drive1_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    for (QWidget* list : {static_cast<QWidget*>(dir1_), static_cast<QWidget*>(file1_)})
        list->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Expanding);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    setFixedSize(420, 300);

    // Only user choices reach chooseDrive; selectDriveOf blocks this signal when it moves the box.
    connect(drive1_, &QComboBox::currentIndexChanged, this, &Dial::chooseDrive);
    // Activating an item, by double-click or Enter, opens its stored path. This works both for
    // folders above in the chain and for subfolders below.
    connect(dir1_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openFolder(item->data(kPathRole).toString()); });
    connect(ok, &QPushButton::clicked, this, &Dial::accept);
    connect(cancelButton, &QPushButton::clicked, this, &Dial::reject);

    const QString start = QDir(installpath).exists() ? installpath : QDir::currentPath();
    openFolder(start);
}

bool Dial::openFolder(const QString& path) {
    const QDir folder(path);
    // A refused path leaves folder_ and both lists as they were.
    if (path.isEmpty() || !folder.exists() || !folder.isReadable())
        return false;
    // accept copies this native-separator form into installpath.
    folder_ = QDir::toNativeSeparators(folder.absolutePath());

    // The folder list shows the way down from the root, then the subfolders of the folder.
    dir1_->clear();
    QStringList chain;
    // cdUp fails at the root, which ends the loop, and prepending puts the root first. For
    // example, /home/user gives /, /home, /home/user.
    for (QDir up = folder;;) {
        chain.prepend(up.absolutePath());
        if (!up.cdUp())
            break;
    }
    int depth = 0;
    for (const QString& step : chain) {
        // A root shows its full native path; every other step shows only its last name.
        const QString name = QDir(step).isRoot() ? QDir::toNativeSeparators(step) : QDir(step).dirName();
        // Each level adds two spaces of indent.
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + name, dir1_);
        item->setData(kPathRole, step);
        ++depth;
    }
    // The last chain item is the opened folder itself.
    dir1_->setCurrentRow(dir1_->count() - 1);
    // After the loop, depth equals the chain length, so subfolders sit one level below the opened
    // folder. They are sorted by name, ignoring case.
    for (const QString& sub : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase)) {
        auto* item = new QListWidgetItem(QString(depth * 2, QLatin1Char(' ')) + sub, dir1_);
        item->setData(kPathRole, folder.filePath(sub));
    }

    file1_->clear();
    // Hidden files are left out because QDir::Hidden is not given.
    file1_->addItems(folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
    // Navigating onto another volume moves the drive box along with it.
    selectDriveOf(folder_);
    return true;
}

// The drive text is a root path and is opened as a folder. If the index is negative or opening
// fails, the box goes back to the drive of the folder still shown.
void Dial::chooseDrive(int index) {
    // A drive that cannot be opened (no medium) leaves the lists where they were.
    if (index < 0 || !openFolder(drive1_->itemText(index)))
        selectDriveOf(folder_);
}

void Dial::selectDriveOf(const QString& path) {
    // driveOf gives the same form as driveRoots, so findText can match it. A root not in the list
    // leaves the box unchanged.
    const int index = drive1_->findText(driveOf(path));
    if (index < 0 || index == drive1_->currentIndex())
        return;
    // Without the blocker, chooseDrive would run and reopen the drive root, losing the folder
    // shown.
    const QSignalBlocker quiet(drive1_);
    drive1_->setCurrentIndex(index);
}

void Dial::accept() {
    // installpath is set before the signal, so receivers read the new folder.
    installpath = folder_;
    emit folderChosen();
    QDialog::accept();
}

} // namespace kelvra::setup

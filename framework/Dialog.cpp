/*
 * Runs a modal save-file chooser made of a drive combo, a folder tree filled as it is opened, the
 * file list of the open folder and a name box, all at fixed twips positions. Choosing a drive goes
 * through chooseDrive to setFolder, which selects the drive entry, rebuilds the tree down to the
 * folder and lists its files through showFolder; choosing a tree item calls showFolder directly.
 * lastFolderOnDrive_ remembers the last folder shown per drive root, so going back to a drive
 * reopens it. Confirming joins folder_ and the typed name into reportpath and accepts; leaving
 * without a name ends with cancelflag set. runSaveDialog resets cancelflag, runs one dialog and
 * deletes it.
 */
#include "framework/Dialog.h"

#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QTreeWidget>

namespace kelvra {

QString reportpath;
int cancelflag = 0;

namespace {

// Item data role holding a tree item's folder path in Qt form (or the drive root), read when the
// item is expanded or chosen.
constexpr int kPathRole = Qt::UserRole;
// Set once an item's subfolders have been read, so fillChildren lists each folder at most once per
// tree build.
constexpr int kFilledRole = Qt::UserRole + 1;

// The drives of the drive list: drive letters where the system has them, mounted volumes elsewhere.
QStringList driveRoots() {
    QStringList roots;
#ifdef Q_OS_WIN
    for (const QFileInfo& drive : QDir::drives())
        roots << drive.absolutePath();
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid())
            roots << volume.rootPath();
#endif
    // Two volumes with the same root path would otherwise give two identical combo rows.
    roots.removeDuplicates();
    roots.sort(Qt::CaseInsensitive);
    return roots;
}

// Root of the volume holding path; when QStorageInfo cannot resolve it, QDir's static rootPath
// (the filesystem root) is used instead.
QString driveRootOf(const QString& path) {
    const QStorageInfo volume(path);
    return volume.isValid() ? volume.rootPath() : QDir(path).rootPath();
}

// A drive is opened only when it is mounted and ready and its root can be listed.
bool isReadableDrive(const QString& root) {
    const QStorageInfo volume(root);
    return volume.isValid() && volume.isReady() && QDir(root).isReadable();
}

} // namespace

Dialog::Dialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("Dialog"));
    setWindowTitle(QString::fromUtf8(kCommonCaption));
    // The client area: tall enough for the lowest button with the margin the controls keep at the top.
    setFixedSize(twips(4335), twips(3480));
    buildControls();
    fillDrives();
    // An unreadable current directory falls back to the home folder, then to the root.
    for (const QString& start : {QDir::currentPath(), QDir::homePath(), QDir::rootPath()}) {
        // setFolder leaves folder_ empty when it refuses a directory, so the first start it
        // accepts stops the later tries.
        if (folder_.isEmpty())
            setFolder(start);
    }
    imf_->setFocus(Qt::OtherFocusReason);
    // Centred on the primary screen's work area; with no screen the window stays where Qt puts it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // The dialog sees Enter and Esc before whichever of its controls has the focus.
    qApp->installEventFilter(this);
}

Dialog::~Dialog() {
    // The check skips the removal when no application object exists any more.
    if (qApp)
        qApp->removeEventFilter(this);
}

void Dialog::buildControls() {
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(QStringLiteral("Drive1"));
    drive1_->setGeometry(twips(240), twips(240), twips(2055), twips(315));

    dir1_ = new QTreeWidget(this);
    dir1_->setObjectName(QStringLiteral("Dir1"));
    dir1_->setGeometry(twips(240), twips(600), twips(2055), twips(1665));
    dir1_->setHeaderHidden(true);
    dir1_->setIndentation(10);
    // The list is narrow and deep folders are indented far: long names scroll sideways rather
    // than being cut short.
    dir1_->header()->setStretchLastSection(false);
    dir1_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    file1_->setGeometry(twips(2400), twips(240), twips(1815), twips(2040));

    imft_ = new QLabel(tr("Имя файла"), this);
    imft_->setObjectName(QStringLiteral("imft"));
    // As wide as the name box below it, so the caption fits in larger system fonts.
    imft_->setGeometry(twips(240), twips(2520), twips(2055), twips(255));

    imf_ = new QLineEdit(this);
    imf_->setObjectName(QStringLiteral("imf"));
    imf_->setGeometry(twips(240), twips(2880), twips(2055), twips(285));

    savafile_ = new QPushButton(tr("Сохранить"), this);
    savafile_->setObjectName(QStringLiteral("savafile"));
    savafile_->setGeometry(twips(2400), twips(2400), twips(1815), twips(375));

    otmena_ = new QPushButton(tr("Отмена"), this);
    otmena_->setObjectName(QStringLiteral("otmena"));
    otmena_->setGeometry(twips(2400), twips(2880), twips(1815), twips(375));

    // Enter moves on like Tab, so no button may take it as the default.
    for (QPushButton* button : {savafile_, otmena_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, file1_);
    setTabOrder(file1_, imf_);
    setTabOrder(imf_, savafile_);
    setTabOrder(savafile_, otmena_);

    // activated fires only on a user's pick, not on setCurrentIndex from selectDriveOf, so
    // selecting the drive from code does not reopen it.
    connect(drive1_, &QComboBox::activated, this,
            [this](int index) { chooseDrive(drive1_->itemData(index).toString()); });
    connect(dir1_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { fillChildren(item); });
    // fillingTree_ silences this while fillTree clears and rebuilds the tree, since clear() and
    // setCurrentItem both emit this signal.
    connect(dir1_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (fillingTree_ || !item)
            return;
        fillChildren(item);
        item->setExpanded(true);
        showFolder(item->data(0, kPathRole).toString());
    });
    connect(file1_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { imf_->setText(item->text()); });
    // Copies only while the list has focus: arrow keys fill the name box, but refilling the list
    // on a folder change leaves the typed name alone.
    connect(file1_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item && file1_->hasFocus())
            imf_->setText(item->text());
    });
    // A double click takes the name and confirms in one step.
    connect(file1_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        imf_->setText(item->text());
        confirm();
    });
    connect(savafile_, &QPushButton::clicked, this, [this] { confirm(); });
    connect(otmena_, &QPushButton::clicked, this, [this] { reject(); });
}

void Dialog::fillDrives() {
    // Each entry shows the root with native separators and keeps the Qt-form root as its data,
    // which findData and chooseDrive compare against.
    drive1_->clear();
    for (const QString& root : driveRoots())
        drive1_->addItem(QDir::toNativeSeparators(root), root);
}

void Dialog::selectDriveOf(const QString& path) {
    const QString root = driveRootOf(path);
    int index = drive1_->findData(root);
    // A root not among the entries is appended, so the combo always shows the drive of the open
    // folder.
    if (index < 0) {
        drive1_->addItem(QDir::toNativeSeparators(root), root);
        index = drive1_->count() - 1;
    }
    drive1_->setCurrentIndex(index);
    // driveRoot_ is the tree's top item and the key under which showFolder records the last
    // folder.
    driveRoot_ = root;
}

void Dialog::chooseDrive(const QString& rootPath) {
    if (!isReadableDrive(rootPath)) {
        // The user's pick already moved the combo, so it is put back on the open folder's drive.
        selectDriveOf(folder_);
        return;
    }
    // Reopens the folder last shown on that drive, or its root on a first visit; e.g. picking D:/
    // after browsing D:/data opens D:/data.
    setFolder(lastFolderOnDrive_.value(rootPath, rootPath));
}

void Dialog::setFolder(const QString& path) {
    const QDir dir(path);
    // A missing or unreadable folder changes nothing, which the constructor's fallback loop relies
    // on.
    if (!dir.exists() || !dir.isReadable())
        return;
    // absolutePath drops redundant ".", ".." and doubled separators, so the drive lookup and the
    // tree walk get a clean absolute path.
    const QString absolute = dir.absolutePath();
    selectDriveOf(absolute);
    fillTree(driveRoot_, absolute);
    showFolder(absolute);
}

// Shared end of every folder change: records folder_ and the drive's last folder, then relists the
// files.
void Dialog::showFolder(const QString& path) {
    folder_ = path;
    lastFolderOnDrive_[driveRoot_] = path;
    fillFiles();
}

// The tree shows the drive's root, the folders on the way down to the open one, and the folders
// inside it; other branches fill in when they are expanded.
void Dialog::fillTree(const QString& driveRoot, const QString& path) {
    // Set before clear(), which also emits currentItemChanged.
    fillingTree_ = true;
    dir1_->clear();
    auto* item = new QTreeWidgetItem(dir1_, {QDir::toNativeSeparators(driveRoot)});
    item->setData(0, kPathRole, driveRoot);
    // E.g. root C:/ and path C:/Users/me give "Users/me"; a path outside this root gives one
    // starting with "..", and only the root is shown.
    const QString relative = QDir(driveRoot).relativeFilePath(path);
    if (!relative.startsWith(QLatin1String(".."))) {
        for (const QString& name : relative.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            // relativeFilePath gives "." when path is the root itself.
            if (name == QLatin1String("."))
                continue;
            fillChildren(item);
            item->setExpanded(true);
            QTreeWidgetItem* next = nullptr;
            for (int i = 0; i < item->childCount() && !next; ++i)
                if (item->child(i)->text(0) == name)
                    next = item->child(i);
            // A name not found among the children ends the walk, and the deepest folder matched so
            // far becomes current.
            if (!next)
                break;
            item = next;
        }
    }
    fillChildren(item);
    item->setExpanded(true);
    dir1_->setCurrentItem(item);
    dir1_->scrollToItem(item);
    fillingTree_ = false;
}

void Dialog::fillChildren(QTreeWidgetItem* item) {
    // Already read for this build; fillTree's clear() discards the flag along with the items.
    if (item->data(0, kFilledRole).toBool())
        return;
    item->setData(0, kFilledRole, true);
    const QDir dir(item->data(0, kPathRole).toString());
    // Folders only, without "." and "..", sorted by name ignoring case.
    const QFileInfoList folders = dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : folders) {
        auto* child = new QTreeWidgetItem(item, {info.fileName()});
        child->setData(0, kPathRole, info.absoluteFilePath());
        // A new child shows an expand arrow before its contents are known; once read, a parent
        // with no subfolders loses it.
        child->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    }
    item->setChildIndicatorPolicy(QTreeWidgetItem::DontShowIndicatorWhenChildless);
}

void Dialog::fillFiles() {
    file1_->clear();
    // Lists plain files only, sorted by name ignoring case; folders stay in the tree.
    file1_->addItems(QDir(folder_).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

QString Dialog::joinedPath(const QString& folder, const QString& name) {
    // Users paste or type whole paths; joined to the folder an absolute one would name nothing.
    if (QDir::isAbsolutePath(name))
        return QDir::toNativeSeparators(name);
    // E.g. folder C:/data and name r.txt give C:\data\r.txt; a root such as C:/ already ends in a
    // separator and gives C:\r.txt.
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path + name;
}

void Dialog::meser() {
    platform().showMessage(tr("Введите имя файла!"), MessageIcon::None, QString::fromUtf8(kApplicationTitle));
}

void Dialog::confirm() {
    // dre acts only while this flag is 1, so a confirming action must set it first.
    confirmflag = 1;
    dre();
}

// Takes a confirmation: an empty name is refused and the dialog stays as it was.
void Dialog::dre() {
    if (confirmflag != 1)
        return;
    const QString name = imf_->text();
    // The message is shown and the flag cleared, so the next confirming action starts from 0.
    if (name.isEmpty()) {
        Modul1::errsound();
        meser();
        confirmflag = 0;
        return;
    }
    reportpath = joinedPath(folder_, name);
    accept();
}

void Dialog::reject() {
    // The cancel button, Esc and the window's close button all end here, since QDialog closes
    // through reject().
    cancelflag = 1;
    QDialog::reject();
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter sees the whole application, so only key presses on widgets inside this dialog's
    // window are taken; other windows' keys pass on.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter moves the focus on as Tab does and never confirms, not even from the name box.
        focusNextChild();
        return true;
    case Qt::Key_Escape:
        reject();
        return true;
    default:
        return false;
    }
}

bool runSaveDialog(QWidget* parent) {
    cancelflag = 0;
    // QPointer becomes null if the dialog is destroyed during exec(), so the test and the delete
    // below stay valid.
    QPointer<Dialog> dialog = new Dialog(parent);
    dialog->setModal(true);
    const bool named = dialog->exec() == QDialog::Accepted && dialog;
    delete dialog.data();
    // Also covers endings that did not pass through reject().
    if (!named)
        cancelflag = 1;
    return named;
}

} // namespace kelvra

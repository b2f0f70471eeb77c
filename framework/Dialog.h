// The file-name dialog of the save command: a drive list, a folder tree and the files of the chosen
// folder, a name box and the buttons "Сохранить" and "Отмена". It ends with the chosen path in
// reportpath, or cancelled with cancelflag = 1. The program's current directory is never changed.
#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace kelvra {

// Shared by the reporting windows: the full path of the report file last chosen in the dialog,
// and 1 when the last dialog was cancelled (0 while it is open or after it ended with a name).
extern QString reportpath;
extern int cancelflag;

class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(QWidget* parent = nullptr);
    ~Dialog() override;

    // 1 once a confirming action ("Сохранить", double click on a file) is to be taken.
    int confirmflag = 0;

    // The folder whose files File1 lists.
    QString folder() const { return folder_; }
    // Opens a folder as choosing it in Dir1 does.
    void setFolder(const QString& path);
    // Chooses a drive as Drive1 does; an unreadable one leaves everything as it was.
    void chooseDrive(const QString& rootPath);

    // The path the dialog ends with for the given folder and name: the two joined by one platform
    // separator, the name as typed. A name that is a path names the file itself: an absolute one
    // stands alone, one with folders ("sub/report.txt") is taken from the given folder.
    static QString joinedPath(const QString& folder, const QString& name);

    // The box shown for an empty name.
    static void meser();

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillDrives();
    void showFolder(const QString& path);
    void fillTree(const QString& driveRoot, const QString& path);
    void fillChildren(QTreeWidgetItem* item);
    void fillFiles();
    void selectDriveOf(const QString& path);
    void confirm();
    void dre();

    QComboBox* drive1_ = nullptr;
    QTreeWidget* dir1_ = nullptr;
    QListWidget* file1_ = nullptr;
    QLabel* imft_ = nullptr;
    QLineEdit* imf_ = nullptr;
    QPushButton* savafile_ = nullptr;
    QPushButton* otmena_ = nullptr;

    QString folder_;
    QString driveRoot_;
    QHash<QString, QString> lastFolderOnDrive_;
    bool fillingTree_ = false;
};

// The save command of a reporting window: opens a new Dialog and waits for it. Returns true with
// reportpath set when it ended with a name, false (cancelflag = 1, reportpath unchanged) otherwise.
bool runSaveDialog(QWidget* parent = nullptr);

} // namespace kelvra

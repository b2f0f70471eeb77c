// The installer's folder picker: drive list, folder list and the files of the folder shown.
// "OK" makes the shown folder the installation folder.
#pragma once

#include <QDialog>

class QComboBox;
class QListWidget;

namespace kelvra::setup {

class Dial : public QDialog {
    Q_OBJECT
public:
    explicit Dial(QWidget* parent = nullptr);

    QString folder() const { return folder_; }
    // Shows a folder in the folder list and its files in the file list; false if it cannot be read.
    bool openFolder(const QString& path);
    void chooseDrive(int index);
    void accept() override;

signals:
    void folderChosen();

private:
    void selectDriveOf(const QString& path);

    QComboBox* drive1_;
    QListWidget* dir1_;
    QListWidget* file1_;
    QString folder_;
};

} // namespace kelvra::setup

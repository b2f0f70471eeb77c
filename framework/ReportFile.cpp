#include "framework/ReportFile.h"

#include "framework/Modul1.h"
#include "framework/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QSaveFile>
#include <QStringEncoder>

namespace kelvra {

namespace {

QString failureMessage(const QString& path, const QString& reason) {
    return QCoreApplication::translate(
               "kelvra::ReportFile",
               "Не удалось записать файл отчета\n%1\n(%2)\nПроверьте имя файла, папку и права доступа.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

std::string reportDecimalSeparator() { return QLocale().decimalPoint().toStdString(); }

QByteArray encodeReportText(const QString& text) {
#ifdef Q_OS_WIN
    // Readers of these reports on Windows expect the ANSI code page of the Russian texts.
    QStringEncoder cp1251("windows-1251");
    if (cp1251.isValid())
        return cp1251.encode(text);
    return QStringEncoder(QStringConverter::System).encode(text);
#else
    return QStringEncoder(QStringConverter::Utf8).encode(text);
#endif
}

QString writeReportFile(const QString& path, const std::vector<std::string>& lines) {
    QByteArray content;
    for (const std::string& line : lines) {
        content += encodeReportText(QString::fromStdString(line));
        content += "\r\n";
    }

    // Written beside the old file and put in its place only when whole: a full disk, a folder
    // that refuses new files or a removed folder leaves an earlier report as it was. Unbuffered,
    // so that a write the disk cannot take fails here, not unseen when the file is closed.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failureMessage(path, file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failureMessage(path, reason);
    }
    if (!file.commit())
        return failureMessage(path, file.errorString());
    return {};
}

bool writeReport(const QString& path, const std::vector<std::string>& lines) {
    const QString error = writeReportFile(path, lines);
    if (error.isEmpty())
        return true;
    Modul1::errsound();
    platform().showMessage(error, MessageIcon::Stop, QString::fromUtf8(kApplicationTitle));
    return false;
}

} // namespace kelvra

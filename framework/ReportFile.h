// Report files: the rendered lines of a report written to a file in one go, each ended by CR LF,
// in the report encoding (Windows-1251 on Windows, UTF-8 elsewhere). A file that cannot be written
// is reported by a message naming its path; the caller's data and an earlier file of that name stay
// untouched.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

namespace kelvra {

// The decimal separator that report numbers use: the user's locale's.
std::string reportDecimalSeparator();

// One line of text in the report encoding, without its end of line.
QByteArray encodeReportText(const QString& text);

// Writes every line followed by CR LF to a new file that then takes the place of any file at path,
// so a failed write leaves an earlier file whole. Returns an empty string on success, otherwise a message that names the path and says
// what went wrong.
QString writeReportFile(const QString& path, const std::vector<std::string>& lines);

// writeReportFile for a window's filewrite: on failure plays errsound and shows the message.
// Returns true when the file was written.
bool writeReport(const QString& path, const std::vector<std::string>& lines);

} // namespace kelvra

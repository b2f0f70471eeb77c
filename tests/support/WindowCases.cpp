#include "support/WindowCases.h"

#include "framework/Modul1.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

namespace kelvra::testing {

Entries typed(const QStringList& fields, const QStringList& texts) {
    Entries entries;
    for (qsizetype i = 0; i < fields.size() && i < texts.size(); ++i)
        entries.append({fields[i], texts[i]});
    return entries;
}

Entry chosen(const QString& field, const QString& entry) { return {field, entry, Entry::Step::Choose}; }

Entry focusOn(const QString& field) { return {field, QString(), Entry::Step::Focus}; }

Entry pressed(const QString& button) { return {button, QString(), Entry::Step::Press}; }

void enter(WindowDriver& driver, const Entries& entries) {
    for (const Entry& entry : entries) {
        switch (entry.step) {
        case Entry::Step::Type:
            driver.type(qPrintable(entry.field), entry.text);
            break;
        case Entry::Step::Choose:
            driver.choose(qPrintable(entry.field), entry.text);
            break;
        case Entry::Step::Focus:
            if (QWidget* field = driver.find(qPrintable(entry.field)))
                field->setFocus();
            else
                qFatal("No control named %s", qPrintable(entry.field));
            break;
        case Entry::Step::Press:
            driver.press(qPrintable(entry.field));
            break;
        }
    }
}

void setTexts(WindowDriver& driver, const Entries& entries) {
    for (const Entry& entry : entries) {
        QWidget* field = driver.find(qPrintable(entry.field));
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            edit->setText(entry.text);
        else if (auto* label = qobject_cast<QLabel*>(field))
            label->setText(entry.text);
        else if (auto* area = qobject_cast<QPlainTextEdit*>(field))
            area->setPlainText(entry.text);
        else
            qFatal("No text box, text area or label named %s", qPrintable(entry.field));
    }
}

void pressStart(WindowDriver& driver, const CaseForm& form, const QString& start) {
    const QString button = start.isEmpty() ? form.start : start;
    if (form.startKeepsFocus) {
        auto* command = qobject_cast<QAbstractButton*>(driver.find(qPrintable(button)));
        if (!command)
            qFatal("No button named %s", qPrintable(button));
        command->click();
        return;
    }
    driver.press(qPrintable(button));
}

QStringList texts(const WindowDriver& driver, const QStringList& fields) {
    QStringList all;
    for (const QString& field : fields)
        all << driver.text(qPrintable(field));
    return all;
}

void checkWorkedExample(WindowDriver& driver, const CaseForm& form, const WorkedExample& example) {
    QCOMPARE(example.shown.size(), example.results.size());
    QLocale::setDefault(QLocale(example.locale));
    ScriptedPlatform& scripted = driver.platform();
    scripted.clear();
    enter(driver, example.inputs);
    if (example.silentEntry) {
        QVERIFY(scripted.cues.isEmpty());
        QVERIFY(scripted.messages.isEmpty());
    }
    setTexts(driver, example.earlier);
    scripted.clear();
    pressStart(driver, form, example.start);
    for (qsizetype i = 0; i < example.results.size(); ++i)
        QCOMPARE(driver.text(qPrintable(example.results[i])), example.shown[i]);
    QCOMPARE(scripted.cues, QList<Cue>{example.cue});
    QVERIFY(scripted.messages.isEmpty());
    if (!example.focus.isEmpty())
        QCOMPARE(driver.focused(), example.focus);
    QVERIFY(driver.window()->isWaiting());
}

namespace {

void checkMessage(const ShownMessage& shown, const RefusalCase& refusal) {
    const auto common = Modul1::messageFor(refusal.code);
    switch (refusal.says) {
    case RefusalCase::Says::Exactly:
        if (refusal.message.isEmpty()) {
            QVERIFY(common);
            QCOMPARE(shown.text, common->text);
            QCOMPARE(shown.icon, common->icon);
            QCOMPARE(shown.title, common->title);
            QCOMPARE(Modul1::msgcode, refusal.code);
            return;
        }
        QCOMPARE(shown.text, refusal.message);
        break;
    case RefusalCase::Says::Part:
        QVERIFY2(shown.text.contains(refusal.message), qPrintable(shown.text));
        QCOMPARE(Modul1::msgcode, 0);
        break;
    case RefusalCase::Says::OwnMessage:
        QVERIFY2(shown.text != Modul1::messageFor(100)->text, qPrintable(shown.text));
        QCOMPARE(Modul1::msgcode, 0);
        break;
    case RefusalCase::Says::NoMessage:
        break;
    }
    QCOMPARE(shown.title, QStringLiteral("Kelvra"));
    QCOMPARE(shown.icon, MessageIcon::None);
}

} // namespace

void checkRefusal(WindowDriver& driver, const CaseForm& form, const RefusalCase& refusal) {
    QCOMPARE(refusal.firstShown.size(), refusal.firstResults.size());
    ScriptedPlatform& scripted = driver.platform();
    if (!refusal.computedFirst.isEmpty() || !refusal.firstResults.isEmpty()) {
        enter(driver, refusal.computedFirst);
        pressStart(driver, form, refusal.start);
    }
    scripted.clear();
    enter(driver, refusal.inputs);
    if (refusal.silentEntry) {
        QVERIFY(scripted.cues.isEmpty());
        QVERIFY(scripted.messages.isEmpty());
    }
    setTexts(driver, refusal.kept);
    scripted.clear();
    Modul1::msgcode = 0;
    pressStart(driver, form, refusal.start);
    for (const Entry& entry : refusal.inputs) {
        if (entry.step == Entry::Step::Type)
            QCOMPARE(driver.text(qPrintable(entry.field)),
                     refusal.emptied.contains(entry.field) ? QString() : entry.text);
    }
    for (const QString& emptied : refusal.emptied)
        QVERIFY2(driver.text(qPrintable(emptied)).isEmpty(), qPrintable(emptied));
    for (const Entry& entry : refusal.kept)
        QCOMPARE(driver.text(qPrintable(entry.field)), entry.text);
    for (qsizetype i = 0; i < refusal.firstResults.size(); ++i)
        QCOMPARE(driver.text(qPrintable(refusal.firstResults[i])), refusal.firstShown[i]);
    QCOMPARE(scripted.cues, QList<Cue>{Cue::Error});
    if (refusal.says == RefusalCase::Says::NoMessage) {
        QVERIFY(scripted.messages.isEmpty());
    } else {
        QCOMPARE(scripted.messages.size(), 1);
        checkMessage(scripted.messages[0], refusal);
        if (QTest::currentTestFailed())
            return;
    }
    if (!refusal.focus.isEmpty())
        QCOMPARE(driver.focused(), refusal.focus);
    QVERIFY(driver.window()->isWaiting());
}

void checkReport(WindowDriver& driver, const CaseForm& form, const ReportCase& report) {
    enter(driver, report.inputs);
    pressStart(driver, form, report.start);
    QFile::remove(report.path);
    driver.platform().clear();
    QCOMPARE(saveAndRead(driver, report.save, report.path), crlfLines(report.lines));
    QVERIFY(driver.platform().messages.isEmpty());
}

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray crlfLines(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QByteArray saveAndRead(WindowDriver& driver, const QString& save, const QString& path) {
    if (QFileInfo(path).isRelative())
        whenSaveDialogOpens([path](Dialog* dialog) { nameAndSave(dialog, path); });
    else
        answerSaveDialog(path);
    driver.press(qPrintable(save));
    return readAll(path);
}

} // namespace kelvra::testing

// A platform for tests: records every message box and cue in order, answers input boxes and save
// dialogs from queues of texts (an empty queue answers like Cancel) and records documents it was asked
// to open (and the help file's topics), answering as a desktop that can or cannot open them.
#pragma once

#include "framework/Platform.h"

#include <QList>
#include <QStringList>
#include <functional>

namespace kelvra {

struct ShownMessage {
    QString text;
    MessageIcon icon = MessageIcon::None;
    QString title;
};

struct AskedFile {
    QString caption;
    QString folder;
    QString filter;
};

struct AskedInput {
    QString prompt;
    QString title;
    QString defaultText;
};

class ScriptedPlatform : public Platform {
public:
    void showMessage(const QString& text, MessageIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void playCue(Cue cue) override;
    QString saveFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) override;
    QString openFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) override;
    bool openDocument(const QUrl& url) override;
    bool openHelp(const QUrl& file, int topic) override;

    QList<ShownMessage> messages;
    QList<AskedInput> inputs;
    QList<Cue> cues;
    QList<QUrl> documents;    // the help file too, when asked for at a topic
    QList<int> helpTopics;    // the topics the help file was asked for at
    QStringList inputAnswers; // taken from the front, one per input box
    QList<AskedFile> files;
    QStringList fileAnswers; // taken from the front, one per save or open dialog; none left answers Cancel
    bool openResult = true;   // what openDocument answers, as a desktop with or without a viewer

    // Called while a message box would be open, e.g. to act as the user would at that moment.
    std::function<void(const ShownMessage&)> onMessage;

    void clear();
};

// Installs a fresh ScriptedPlatform and returns it (the platform owns it).
ScriptedPlatform& installScriptedPlatform();

} // namespace kelvra

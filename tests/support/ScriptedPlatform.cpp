#include "support/ScriptedPlatform.h"

#include <QFile>
#include <QTemporaryDir>

namespace kelvra {

void ScriptedPlatform::showMessage(const QString& text, MessageIcon icon, const QString& title) {
    messages.append({text, icon, title});
    if (onMessage)
        onMessage(messages.last());
}

QString ScriptedPlatform::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    inputs.append({prompt, title, defaultText});
    return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
}

QString ScriptedPlatform::saveFileName(QWidget*, const QString& caption, const QString& folder, const QString& filter) {
    files.append({caption, folder, filter});
    return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
}

QString ScriptedPlatform::openFileName(QWidget* owner, const QString& caption, const QString& folder,
                                       const QString& filter) {
    return saveFileName(owner, caption, folder, filter);
}

void ScriptedPlatform::playCue(Cue cue) { cues.append(cue); }

bool ScriptedPlatform::openDocument(const QUrl& url) {
    documents.append(url);
    return openResult;
}

bool ScriptedPlatform::openHelp(const QUrl& file, int topic) {
    helpTopics.append(topic);
    return openDocument(file);
}

void ScriptedPlatform::clear() {
    messages.clear();
    inputs.clear();
    cues.clear();
    documents.clear();
    helpTopics.clear();
    inputAnswers.clear();
    files.clear();
    fileAnswers.clear();
    openResult = true;
}

ScriptedPlatform& installScriptedPlatform() {
    // The settings a test writes (recent designs) go to a configuration folder of this test
    // process alone: not the user's, and not one shared with tests running beside it, which
    // would change the lists under each other.
    static const QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path()));
    auto scripted = std::make_unique<ScriptedPlatform>();
    ScriptedPlatform& result = *scripted;
    installPlatform(std::move(scripted));
    return result;
}

} // namespace kelvra

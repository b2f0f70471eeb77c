// The built-in help viewer: the help pages compiled into the program, with the contents of the
// help project on the left and back/forward buttons, for desktops that cannot open the help file.
// There is one viewer; it is modeless and closes on its own, or with Esc or Ctrl+W. Its title
// names the page it shows: "Справка — " and the page's title.
#pragma once

#include <QMainWindow>

class QTextBrowser;
class QTreeWidget;

namespace kelvra {

class HelpViewer : public QMainWindow {
    Q_OBJECT
public:
    // Shows the viewer at page, creating it first when it is not open; an empty page or one that the
    // help does not hold shows the contents page.
    static HelpViewer* showPage(const QString& page);
    // The open viewer, or nullptr.
    static HelpViewer* instance();

    // The resource URL of a page, e.g. qrc:/help/kattor.htm.
    static QUrl pageUrl(const QString& page);

    QTextBrowser* browser() const { return browser_; }
    QTreeWidget* contents() const { return contents_; }

private:
    HelpViewer();
    void buildToolBar();
    void fillContents();
    void markCurrentPage(const QUrl& source);

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* contents_ = nullptr;
};

} // namespace kelvra

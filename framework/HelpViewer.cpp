/*
 * Shows the help pages compiled into the resources in one modeless window, with a contents tree
 * built from the help project's KelvraHelp.hhc and a browser beside it. showPage creates the
 * window when none is open and reuses it otherwise; the window deletes itself on close, which
 * clears the static pointer that tracks it. Contents clicks, link clicks and the back and forward
 * buttons all go through the browser's setSource, and every source change marks the matching
 * contents entry and retitles the window. pageUrl and pageFolder fall back to the Russian pages
 * and to index.htm when a page or its translation is missing.
 */
#include "framework/HelpViewer.h"

#include "framework/Language.h"
#include "framework/Platform.h"

#include <QAction>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeySequence>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace kelvra {
namespace {

// The item data that holds an entry's page file name; an empty value marks an entry with no page
// of its own.
constexpr int kPageRole = Qt::UserRole;

// The pages are kept in UTF-8 although they declare the code page of the compiled help file; read
// as bytes, the browser would decode them by that declaration.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl& name) override {
        const QVariant data = QTextBrowser::loadResource(type, name);
        // Only HTML arrives as UTF-8 text; images and other resources pass through as bytes.
        if (type == QTextDocument::HtmlResource && data.userType() == QMetaType::QByteArray)
            return QString::fromUtf8(data.toByteArray());
        return data;
    }
};

QPointer<HelpViewer>& openViewer() {
    // A QPointer turns null once the viewer is deleted, so the next showPage builds a new one.
    static QPointer<HelpViewer> viewer;
    return viewer;
}

} // namespace

HelpViewer::HelpViewer() {
    setObjectName(QStringLiteral("HelpViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Справка"));
    // Esc and Ctrl+W close the viewer, as they close the other windows the help and plots open.
    auto* close = new QAction(tr("Закрыть"), this);
    close->setObjectName(QStringLiteral("closeHelp"));
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    // The shortcuts act only while this window is active.
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    contents_ = new QTreeWidget;
    contents_->setObjectName(QStringLiteral("contents"));
    contents_->setHeaderHidden(true);
    // Long titles scroll sideways rather than being cut short.
    contents_->setTextElideMode(Qt::ElideNone);
    // The column takes the width of its widest title, which is what makes the sideways scroll bar
    // appear.
    contents_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    contents_->header()->setStretchLastSection(false);
    browser_ = new PageBrowser;
    browser_->setObjectName(QStringLiteral("page"));
    // Links are followed here: pages of the help stay in the viewer, anything else goes to the desktop.
    browser_->setOpenLinks(false);

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    // Only the page side grows when the window is resized.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 580});
    setCentralWidget(splitter);
    // Both builders need the widgets above: the tool bar connects to browser_, and the contents
    // fill contents_.
    buildToolBar();
    fillContents();

    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::markCurrentPage);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        // A relative link such as kattor.htm on qrc:/help/index.htm resolves to
        // qrc:/help/kattor.htm and stays in the viewer.
        const QUrl target = browser_->source().resolved(link);
        if (target.scheme() == QLatin1String("qrc"))
            browser_->setSource(target);
        else
            platform().openDocument(link);
    });
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Heading entries with no page leave the shown page as it is.
        if (item && !item->data(0, kPageRole).toString().isEmpty())
            browser_->setSource(pageUrl(item->data(0, kPageRole).toString()));
    });

    resize(880, 620);
    // With no screen the window keeps its default place.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

HelpViewer* HelpViewer::instance() { return openViewer(); }

HelpViewer* HelpViewer::showPage(const QString& page) {
    QPointer<HelpViewer>& viewer = openViewer();
    if (!viewer)
        viewer = new HelpViewer;
    viewer->browser_->setSource(pageUrl(page));
    // Only the minimised bit is cleared, so a maximised viewer stays maximised.
    viewer->setWindowState(viewer->windowState() & ~Qt::WindowMinimized);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

namespace {
// The pages of the language installed; a page not yet translated is shown in Russian.
QString pageFolder(const QString& page) {
    const QString russian = QStringLiteral(":/help/");
    if (currentLanguage() == QLatin1String(kRussian))
        return russian;
    const QString translated = russian + currentLanguage() + QLatin1Char('/');
    // For language en and page kattor.htm, this checks :/help/en/kattor.htm and falls back to
    // :/help/ when that file is missing; an empty page checks index.htm instead.
    return QFile::exists(translated + (page.isEmpty() ? QStringLiteral("index.htm") : page)) ? translated : russian;
}
} // namespace

QUrl HelpViewer::pageUrl(const QString& page) {
    const QString folder = pageFolder(page);
    const bool held = !page.isEmpty() && QFile::exists(folder + page);
    // The folder starts with a colon, so prefixing qrc gives qrc:/help/...; a page the folder
    // lacks becomes its index.htm.
    return QUrl(QStringLiteral("qrc") + folder + (held ? page : QStringLiteral("index.htm")));
}

void HelpViewer::buildToolBar() {
    QToolBar* bar = addToolBar(QString());
    bar->setObjectName(QStringLiteral("navigation"));
    bar->setMovable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto* back = new QAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Назад"), bar);
    back->setObjectName(QStringLiteral("back"));
    auto* forward = new QAction(style()->standardIcon(QStyle::SP_ArrowForward), tr("Вперед"), bar);
    forward->setObjectName(QStringLiteral("forward"));
    for (QAction* action : {back, forward}) {
        action->setEnabled(false);
        bar->addAction(action);
    }
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

// The contents are read from the help project's KelvraHelp.hhc, so the viewer lists the pages in
// the order and nesting of the compiled help: each <UL> opens a level under the entry before it.
void HelpViewer::fillContents() {
    // The .hhc is read from the folder chosen for index.htm; when it cannot be opened, the
    // contents stay empty.
    QFile file(pageFolder(QString()) + QStringLiteral("KelvraHelp.hhc"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // Group 1 is the slash of a closing UL, group 2 the param name, group 3 its value.
    static const QRegularExpression token(
        QStringLiteral(R"re(<(/?)UL>|<param\s+name="(Name|Local)"\s+value="([^"]*)")re"),
        QRegularExpression::CaseInsensitiveOption);
    // A stack of parents; the first UL pushes nullptr because no entry exists yet, so top-level
    // entries go to the tree's root.
    QList<QTreeWidgetItem*> levels;
    QTreeWidgetItem* last = nullptr;
    for (const QRegularExpressionMatch& match : token.globalMatch(QString::fromUtf8(file.readAll()))) {
        const QString param = match.captured(2).toLower();
        if (param.isEmpty() && match.captured(1).isEmpty())
            levels.append(last);
        else if (param.isEmpty() && !levels.isEmpty())
            levels.removeLast();
        else if (param == QLatin1String("name")) {
            QTreeWidgetItem* parent = levels.isEmpty() ? nullptr : levels.last();
            last = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
            last->setText(0, match.captured(3));
        } else if (param == QLatin1String("local") && last)
            last->setData(0, kPageRole, match.captured(3));
    }
    contents_->expandAll();
}

void HelpViewer::markCurrentPage(const QUrl& source) {
    // The title is the document's own title element.
    const QString page = browser_->documentTitle();
    setWindowTitle(page.isEmpty() ? tr("Справка") : tr("Справка — ") + page);
    // Without the blocker, setting the current item would fire currentItemChanged and load the
    // page again.
    const QSignalBlocker quiet(contents_);
    // Cleared first, so a page that is not in the contents leaves no entry marked.
    contents_->setCurrentItem(nullptr);
    for (QTreeWidgetItemIterator it(contents_); *it; ++it) {
        // Only file names are compared, so translated and Russian copies match the same entry;
        // when names repeat, the last entry wins.
        if ((*it)->data(0, kPageRole).toString() == source.fileName())
            contents_->setCurrentItem(*it);
    }
}

} // namespace kelvra

// The frequency-response window of a filter window, as the filter window sees it. The window itself
// is drawn with Qt Charts and lives in the module kelvra_plot, loaded when "АЧХ" is first chosen,
// so the chart libraries cost the program's start nothing. The module has none of the suite's
// framework: the filter window gives it its help page, its file-name dialog and its error report.
#pragma once

#include "filters/frequency_response.h"
#include "filters/standard_values.h"

#include <QString>
#include <functional>
#include <optional>

class QMainWindow;
class QWidget;

namespace kelvra {

struct ResponseViewServices {
    std::function<void()> showHelp;
    // The file to write the curve or the picture to, asked in the desktop's save dialog with this
    // caption and file-type filter; nothing when the user cancelled.
    std::function<std::optional<QString>(QWidget* dialogOwner, const QString& caption, const QString& filter)>
        askFileName;
    // A file that could not be written, with the reason.
    std::function<void(const QString& path, const QString& reason)> refuseWrite;
    // The series of standard values the plot starts with, and who is told when the user chooses
    // another (the filter window's report lists the parts in it).
    std::optional<ESeries> series = std::nullopt;
    std::function<void(std::optional<ESeries>)> seriesChosen = nullptr;
};

class ResponseView {
public:
    virtual ~ResponseView() = default;
    // The plot's top-level window; it deletes itself when closed.
    virtual QMainWindow* window() = 0;
    // Draws the response of the design in place of what was drawn.
    virtual void setDesign(const ResponseDesign& design) = 0;
};

} // namespace kelvra

// The module's one entry point: a new plot window owned by `owner`.
using CreateResponseViewFunction = kelvra::ResponseView* (*)(bool showsGroupDelay,
                                                             kelvra::ResponseViewServices services, QWidget* owner);
inline constexpr char kCreateResponseViewSymbol[] = "kelvraCreateResponseView";

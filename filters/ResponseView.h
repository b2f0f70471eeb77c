// The frequency-response window of a filter window, as the filter window sees it. The window itself
// is drawn with Qt Charts and lives in the module kelvra_plot, loaded when "АЧХ" is first chosen,
// so the chart libraries cost the program's start nothing. The module has none of the suite's
// framework: the filter window gives it its help page, its file-name dialog and its error report.
#pragma once

#include "filters/frequency_response.h"
#include "filters/standard_values.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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

// A curve that a window other than a filter's computes of its own circuit (a transmitter's
// pi-network, a resonant circuit), for the same plot: one or more curves over frequency, each
// named, the first on the left axis in dB, others there too or on a second axis of their own;
// vertical markers with their labels; a reference level; and a small table of figures under the
// plot. The texts are the window's, ready to show.
struct ResponseCurve {
    struct Line {
        QString name;      // in the legend and the readout
        QString unit;      // of its values, for the readout ("дБ", "Ом")
        QString csvColumn; // header of its column in the saved table
        bool onSecondAxis = false;
    };
    struct Marker {
        enum class Kind { Main, Harmonic, BandEdge };
        double frequency_Hz = 0;
        QString label; // written at the top of the marker; may be empty
        Kind kind = Kind::Main;
    };
    QString title; // what the curve is, after "АЧХ — "
    QString levelAxisTitle;
    QString secondAxisTitle; // empty: no second axis
    std::vector<Line> lines;
    // The value of each line at a frequency, in the order of `lines`.
    std::function<std::vector<double>(double frequency_Hz)> valuesAt;
    double from_Hz = 0, to_Hz = 0;
    bool linearFrequency = false;   // points and axis evenly spaced in frequency rather than its logarithm
    double unitFrequency_Hz = 0;    // the frequency whose size picks the axis unit (Гц, кГц, МГц)
    std::vector<Marker> markers;
    std::optional<double> referenceLevel_dB; // a horizontal line across the plot
    QString referenceName;
    QStringList figureColumns; // the table of figures under the plot: its header ...
    QList<QStringList> figureRows; // ... and its rows; none: no table
    // The circuit as its parts, for the standard-parts panel beside the plot, whose curves go with
    // the first line; none for a circuit without parts to buy.
    std::shared_ptr<const PartsDesign> parts = nullptr;
    std::string netlist; // the circuit as a SPICE netlist (UTF-8); empty: the curve has none to save
};

class ResponseView {
public:
    virtual ~ResponseView() = default;
    // The plot's top-level window; it deletes itself when closed.
    virtual QMainWindow* window() = 0;
    // Draws the response of the design in place of what was drawn.
    virtual void setDesign(const ResponseDesign& design) = 0;
    // Draws a window's own curve in place of what was drawn.
    virtual void setCurve(const ResponseCurve& curve) = 0;
};

} // namespace kelvra

// The module's one entry point: a new plot window owned by `owner`.
using CreateResponseViewFunction = kelvra::ResponseView* (*)(bool showsGroupDelay,
                                                             kelvra::ResponseViewServices services, QWidget* owner);
inline constexpr char kCreateResponseViewSymbol[] = "kelvraCreateResponseView";

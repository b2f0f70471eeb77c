// The module kelvra_plot: the frequency-response plot window on Qt Charts.
#include "filters/ResponsePlot.h"

extern "C" Q_DECL_EXPORT kelvra::ResponseView*
kelvraCreateResponseView(bool showsGroupDelay, kelvra::ResponseViewServices services, QWidget* owner) {
    return new kelvra::ResponsePlot(showsGroupDelay, std::move(services), owner);
}

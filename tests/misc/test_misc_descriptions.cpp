// The miscellaneous calculators' descriptions against their windows: the controls each names
// exist, and every result field of a window is described.
#include "misc/Komb.h"
#include "misc/Razn1.h"
#include "misc/Razn2.h"
#include "misc/misc_descriptions.h"
#include "support/DescribedWindow.h"

#include <QTest>

using namespace kelvra;

namespace {

using testing::DescribedWindowRow;

const std::vector<DescribedWindowRow>& rows() {
    using testing::outcomeFields;
    static const std::vector<DescribedWindowRow> list{
        {"Komb",
         [] { return new Komb; },
         {&describe::kCombinationFrequencies},
         [] { return outcomeFields<CombinationOutcome>(describe::kCombinationFrequenciesOutcomes); }},
        {"Razn1",
         [] { return new Razn1; },
         {&describe::kStabiliser, &describe::kReactance},
         [] {
             return outcomeFields<ZenerStabiliserOutcome>(describe::kStabiliserOutcomes) +
                    outcomeFields<ReactanceOutcome>(describe::kReactanceOutcomes);
         }},
        {"Razn2",
         [] { return new Razn2; },
         {&describe::kVoltageDivider},
         [] { return outcomeFields<DividerOutcome>(describe::kVoltageDividerOutcomes); }},
    };
    return list;
}

} // namespace

class TestMiscDescriptions : public QObject {
    Q_OBJECT
private slots:
    void windowHoldsWhatItsDescriptionsName_data();
    void windowHoldsWhatItsDescriptionsName();
};

void TestMiscDescriptions::windowHoldsWhatItsDescriptionsName_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(rows().size()); ++i)
        QTest::newRow(rows()[i].name) << i;
}

void TestMiscDescriptions::windowHoldsWhatItsDescriptionsName() {
    QFETCH(int, row);
    testing::checkDescribedWindow(rows()[row]);
}

QTEST_MAIN(TestMiscDescriptions)
#include "test_misc_descriptions.moc"

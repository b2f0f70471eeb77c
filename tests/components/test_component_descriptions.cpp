// The component calculators' descriptions against their windows: the controls each names exist,
// and every result field of a window is described.
#include "components/Cplan.h"
#include "components/Cplos.h"
#include "components/Katbron.h"
#include "components/Kattor.h"
#include "components/Katusod.h"
#include "components/component_descriptions.h"
#include "support/DescribedWindow.h"

#include <QTest>

using namespace kelvra;

namespace {

using testing::DescribedWindowRow;

const std::vector<DescribedWindowRow>& rows() {
    using testing::outcomeFields;
    static const std::vector<DescribedWindowRow> list{
        {"Kattor",
         [] { return new Kattor; },
         {&describe::kToroid},
         [] { return outcomeFields<ToroidOutcome>(describe::kToroidOutcomes); }},
        {"Katbron",
         [] { return new Katbron; },
         {&describe::kPotCore},
         [] { return outcomeFields<PotCoreOutcome>(describe::kPotCoreOutcomes); }},
        {"Katusod",
         [] { return new Katusod; },
         {&describe::kCoil},
         [] { return outcomeFields<CoilOutcome>(describe::kCoilOutcomes); }},
        {"Cplan",
         [] { return new Cplan; },
         {&describe::kPlanarCapacitor},
         [] { return outcomeFields<PlanarCapacitorOutcome>(describe::kPlanarCapacitorOutcomes); }},
        {"Cplos",
         [] { return new Cplos; },
         {&describe::kFlatCapacitor, &describe::kCylindricalCapacitor},
         [] {
             return outcomeFields<FlatCapacitorOutcome>(describe::kFlatCapacitorOutcomes) +
                    outcomeFields<CylindricalCapacitorOutcome>(describe::kCylindricalCapacitorOutcomes);
         }},
    };
    return list;
}

} // namespace

class TestComponentDescriptions : public QObject {
    Q_OBJECT
private slots:
    void windowHoldsWhatItsDescriptionsName_data();
    void windowHoldsWhatItsDescriptionsName();
};

void TestComponentDescriptions::windowHoldsWhatItsDescriptionsName_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(rows().size()); ++i)
        QTest::newRow(rows()[i].name) << i;
}

void TestComponentDescriptions::windowHoldsWhatItsDescriptionsName() {
    QFETCH(int, row);
    testing::checkDescribedWindow(rows()[row]);
}

QTEST_MAIN(TestComponentDescriptions)
#include "test_component_descriptions.moc"

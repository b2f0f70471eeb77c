#include "amplifiers/AmplifierGrid.h"

#include <QComboBox>

namespace kelvra {

void lookUpOnEveryChange(QComboBox* list, std::function<void()> lookup) {
    QObject::connect(list, &QComboBox::editTextChanged, list, [lookup] { lookup(); });
    QObject::connect(list, &QComboBox::activated, list, [lookup] { lookup(); });
}

} // namespace kelvra

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>kelvra::AC</name>
    <message>
        <source>Расчет выходного каскада преобразователя типа AC-DC</source>
        <translation>Output stage of an AC-DC converter</translation>
    </message>
    <message>
        <source>Напряжение питания, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <source>Выходное напряжение, В</source>
        <translation>Output voltage, V</translation>
    </message>
    <message>
        <source>Ток нагрузки, А</source>
        <translation>Load current, A</translation>
    </message>
    <message>
        <source>Частота преобразования, кГц</source>
        <translation>Conversion frequency, kHz</translation>
    </message>
    <message>
        <source>Индукция сердечника, Вm</source>
        <translation>Core induction Bm, T</translation>
    </message>
    <message>
        <source>Напряжение насыщения коллектор-эмиттер, В</source>
        <translation>Collector-emitter saturation voltage, V</translation>
    </message>
    <message>
        <source>Старт 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Расчетная габаритная мощность трансформатора, Вт</source>
        <translation>Calculated overall power of the transformer, W</translation>
    </message>
    <message>
        <source>Площадь окна сердечника So, см</source>
        <translation>Core window area So, cm²</translation>
    </message>
    <message>
        <source>Площадь сечения сердечника Sc, см</source>
        <translation>Core cross-section Sc, cm²</translation>
    </message>
    <message>
        <source>Старт 2</source>
        <translation>Start 2</translation>
    </message>
    <message>
        <source>W1, вит.</source>
        <translation>W1, turns</translation>
    </message>
    <message>
        <source>W1 диам., мм</source>
        <translation>W1 dia., mm</translation>
    </message>
    <message>
        <source>W2, вит.</source>
        <translation>W2, turns</translation>
    </message>
    <message>
        <source>W2 диам., мм</source>
        <translation>W2 dia., mm</translation>
    </message>
    <message>
        <source>Половина напряжения питания должна быть больше напряжения насыщения коллектор-эмиттер: иначе на первичной обмотке не остается напряжения. Увеличьте напряжение питания !</source>
        <translation>Half the supply voltage must be above the collector-emitter saturation voltage: otherwise no voltage is left across the primary winding. Increase the supply voltage!</translation>
    </message>
</context>
<context>
    <name>kelvra::DCA</name>
    <message>
        <source>Расчет преобразователей типа DC-DC / DC-AC.</source>
        <translation>DC-DC / DC-AC converter design.</translation>
    </message>
    <message>
        <source>Выходное напряжение, В</source>
        <translation>Output voltage, V</translation>
    </message>
    <message>
        <source>Ток нагрузки, А</source>
        <translation>Load current, A</translation>
    </message>
    <message>
        <source>Индукция насыщения сердечника,  Вm</source>
        <translation>Core saturation induction Bm, T</translation>
    </message>
    <message>
        <source>Частота преобразования, кГц</source>
        <translation>Conversion frequency, kHz</translation>
    </message>
    <message>
        <source>Статический коэффициент передачи тока,  h21э</source>
        <translation>Static current gain h21e</translation>
    </message>
    <message>
        <source>Напряжение питания, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <source>КПД преобразователя</source>
        <translation>Converter efficiency</translation>
    </message>
    <message>
        <source>Старт 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Расчетная площадь сечения сердечника, см</source>
        <translation>Calculated core cross-section, cm²</translation>
    </message>
    <message>
        <source>Ток коллектора , максимальный, А</source>
        <translation>Peak collector current, A</translation>
    </message>
    <message>
        <source>Напряжение транзистора, Uкэ максимальное, В</source>
        <translation>Peak transistor voltage Uce, V</translation>
    </message>
    <message>
        <source>Введите площадь сердечника, см (не менее расчетной!)</source>
        <translation>Core cross-section, cm² (not below calculated!)</translation>
    </message>
    <message>
        <source>Напряжение насыщения база-эмиттер , В</source>
        <translation>Base-emitter saturation voltage, V</translation>
    </message>
    <message>
        <source>Старт 2</source>
        <translation>Start 2</translation>
    </message>
    <message>
        <source>R1, Ом</source>
        <translation>R1, Ω</translation>
    </message>
    <message>
        <source>R2, Ом</source>
        <translation>R2, Ω</translation>
    </message>
    <message>
        <source>W1, вит. х 2</source>
        <translation>W1, turns x 2</translation>
    </message>
    <message>
        <source>W1, диам. провода, мм</source>
        <translation>W1, wire dia., mm</translation>
    </message>
    <message>
        <source>W2, вит.</source>
        <translation>W2, turns</translation>
    </message>
    <message>
        <source>W2, диам. провода, мм</source>
        <translation>W2, wire dia., mm</translation>
    </message>
    <message>
        <source>W3, вит. х 2</source>
        <translation>W3, turns x 2</translation>
    </message>
    <message>
        <source>W3, диам. провода, мм</source>
        <translation>W3, wire dia., mm</translation>
    </message>
    <message>
        <source>Напряжение питания должно быть больше 2 В: около 2 В падает на транзисторе в насыщении. Увеличьте напряжение питания !</source>
        <translation>The supply voltage must be above 2 V: about 2 V drops across the saturated transistor. Increase the supply voltage!</translation>
    </message>
    <message>
        <source>Расчет преобразователя напряжения</source>
        <translation>Voltage converter design</translation>
    </message>
    <message>
        <source>Напряжение питания, В - </source>
        <translation>Supply voltage, V - </translation>
    </message>
    <message>
        <source>Выходное напряжение, В - </source>
        <translation>Output voltage, V - </translation>
    </message>
    <message>
        <source>Ток нагрузки, А - </source>
        <translation>Load current, A - </translation>
    </message>
    <message>
        <source>Частота преобразования, кГц - </source>
        <translation>Conversion frequency, kHz - </translation>
    </message>
    <message>
        <source>Ток коллектора максимальный, А - </source>
        <translation>Peak collector current, A - </translation>
    </message>
    <message>
        <source>Напряжение эмиттер-база, максимальное, В - </source>
        <translation>Peak emitter-base voltage, V - </translation>
    </message>
    <message>
        <source>Сечение сердечника, см. - </source>
        <translation>Core cross-section, cm2 - </translation>
    </message>
    <message>
        <source>Индукция насыщения Bm, Т - </source>
        <translation>Saturation induction, T - </translation>
    </message>
    <message>
        <source>Резистор R1, Ом - </source>
        <translation>Resistor R1, Ohm - </translation>
    </message>
    <message>
        <source>Резистор R2, Ом - </source>
        <translation>Resistor R2, Ohm - </translation>
    </message>
    <message>
        <source>Обмотка W1, вит. - </source>
        <translation>Winding W1, turns - </translation>
    </message>
    <message>
        <source>Диаметр провода W1, мм. - </source>
        <translation>Wire diameter W1, mm - </translation>
    </message>
    <message>
        <source>Обмотка W2, вит. - </source>
        <translation>Winding W2, turns - </translation>
    </message>
    <message>
        <source>Диаметр провода W2, мм. - </source>
        <translation>Wire diameter W2, mm - </translation>
    </message>
    <message>
        <source>Обмотка W3, вит. - </source>
        <translation>Winding W3, turns - </translation>
    </message>
    <message>
        <source>Диаметр провода W3, мм. - </source>
        <translation>Wire diameter W3, mm - </translation>
    </message>
</context>
<context>
    <name>kelvra::Komb</name>
    <message>
        <source> [8-порядка 2F2-6F1]</source>
        <translation> [8th order 2F2-6F1]</translation>
    </message>
    <message>
        <source> [7-го порядка 2F2-5F1]</source>
        <translation> [7th order 2F2-5F1]</translation>
    </message>
    <message>
        <source> [6-го порядка 6F1, 2F2-4F1]</source>
        <translation> [6th order 6F1, 2F2-4F1]</translation>
    </message>
    <message>
        <source> [5-го порядка 5F1, 2F2-3F1]</source>
        <translation> [5th order 5F1, 2F2-3F1]</translation>
    </message>
    <message>
        <source> [9-го порядка 3F2-6F1]</source>
        <translation> [9th order 3F2-6F1]</translation>
    </message>
    <message>
        <source> [4-го порядка 4F1, 2F-2F1] [8-го порядка 3F2-5F1]</source>
        <translation> [4th order 4F1, 2F-2F1] [8th order 3F2-5F1]</translation>
    </message>
    <message>
        <source> [7-го порядка 3F2-4F1, 6F1-F2]</source>
        <translation> [7th order 3F2-4F1, 6F1-F2]</translation>
    </message>
    <message>
        <source> [10-го порядка 4F2-6F1]</source>
        <translation> [10th order 4F2-6F1]</translation>
    </message>
    <message>
        <source> [3-го порядка 3F1, 2F2-F1] [6-го порядка 5F1-F2, 3F2-3F1] [9-го порядка 4F2-5F1]</source>
        <translation> [3rd order 3F1, 2F2-F1] [6th order 5F1-F2, 3F2-3F1] [9th order 4F2-5F1]</translation>
    </message>
    <message>
        <source> [11-го порядка 5F2-6F1]</source>
        <translation> [11th order 5F2-6F1]</translation>
    </message>
    <message>
        <source> [8-го порядка 6F1-2F2, 4F2-4F1]</source>
        <translation> [8th order 6F1-2F2, 4F2-4F1]</translation>
    </message>
    <message>
        <source> [5-го порядка 4F1-F2, 3F2-2F1] [10-го порядка 5F2-5F1]</source>
        <translation> [5th order 4F1-F2, 3F2-2F1] [10th order 5F2-5F1]</translation>
    </message>
    <message>
        <source> [12-го порядка 6F2-6F1]</source>
        <translation> [12th order 6F2-6F1]</translation>
    </message>
    <message>
        <source> [7-го порядка 5F1-2F2, 4F2-3F1]</source>
        <translation> [7th order 5F1-2F2, 4F2-3F1]</translation>
    </message>
    <message>
        <source> [9-го порядка 5F2-4F1, 6F1-3F2]</source>
        <translation> [9th order 5F2-4F1, 6F1-3F2]</translation>
    </message>
    <message>
        <source> [11-го порядка 6F2-5F1]</source>
        <translation> [11th order 6F2-5F1]</translation>
    </message>
    <message>
        <source> [2-го порядка 2F1, 2F2] [4-го порядка 3F1-f2, 3F2-F1] [5-го порядка 4F2-F1] [6-го пордка 4F1-2F2] [8-го порядка 5F1-3F2, 5F2-3F1]</source>
        <translation> [2nd order 2F1, 2F2] [4th order 3F1-f2, 3F2-F1] [5th order 4F2-F1] [6th order 4F1-2F2] [8th order 5F1-3F2, 5F2-3F1]</translation>
    </message>
    <message>
        <source> [6-го порядка 6F1]</source>
        <translation> [6th order 6F1]</translation>
    </message>
    <message>
        <source> [5-го порядка 5F1]</source>
        <translation> [5th order 5F1]</translation>
    </message>
    <message>
        <source>[4-го порядка 4F1] [8-го порядка 2F2-6F1]</source>
        <translation>[4th order 4F1] [8th order 2F2-6F1]</translation>
    </message>
    <message>
        <source> [3-го порядка 3F1] [7-го порядка 2F2-5F1]</source>
        <translation> [3rd order 3F1] [7th order 2F2-5F1]</translation>
    </message>
    <message>
        <source> [2-го порядка 2F1] [6-го порядка 5F1-F2, 2F2-4F1]</source>
        <translation> [2nd order 2F1] [6th order 5F1-F2, 2F2-4F1]</translation>
    </message>
    <message>
        <source> [5-го порядка 4F1-F2] [9-го порядка 3F2-6F1]</source>
        <translation> [5th order 4F1-F2] [9th order 3F2-6F1]</translation>
    </message>
    <message>
        <source> [7-го порядка 6F1-2F2]</source>
        <translation> [7th order 6F1-2F2]</translation>
    </message>
    <message>
        <source> [4-го порядка 3F1-F2] [5-го порядка 2F2-3F1] [7-го порядка 5F1-2F2] [8-го порядка 3F2-5F1]</source>
        <translation> [4th order 3F1-F2] [5th order 2F2-3F1] [7th order 5F1-2F2] [8th order 3F2-5F1]</translation>
    </message>
    <message>
        <source> [9-го порядка 6F1-3F2]</source>
        <translation> [9th order 6F1-3F2]</translation>
    </message>
    <message>
        <source> [6-го порядка 4F1-2F2] [10-го порядка 4F2-6F1]</source>
        <translation> [6th order 4F1-2F2] [10th order 4F2-6F1]</translation>
    </message>
    <message>
        <source> [3-го порядка 2F1-F2] [7-го порядка 3F2-4F1] [8-го порядка 5F1-3F2]</source>
        <translation> [3rd order 2F1-F2] [7th order 3F2-4F1] [8th order 5F1-3F2]</translation>
    </message>
    <message>
        <source> [10-го порядка 6F1-4F2]</source>
        <translation> [10th order 6F1-4F2]</translation>
    </message>
    <message>
        <source> [5-го порядка 3F1-2F2] [9-го порядка 4F2-5F1]</source>
        <translation> [5th order 3F1-2F2] [9th order 4F2-5F1]</translation>
    </message>
    <message>
        <source> [7-го порядка 4F1-3F2] [11-го порядка 5F2-6F1]</source>
        <translation> [7th order 4F1-3F2] [11th order 5F2-6F1]</translation>
    </message>
    <message>
        <source> [9-го порядка 5F1-4F2]</source>
        <translation> [9th order 5F1-4F2]</translation>
    </message>
    <message>
        <source> [11-го порядка 6F1-5F2]</source>
        <translation> [11th order 6F1-5F2]</translation>
    </message>
    <message>
        <source> [4-го порядка 2F2-2F1] [6-го порядка 3F2-3F1] [8-го порядка 4F2-4F1] [10-го порядка 5F2-5F1]</source>
        <translation> [4th order 2F2-2F1] [6th order 3F2-3F1] [8th order 4F2-4F1] [10th order 5F2-5F1]</translation>
    </message>
    <message>
        <source>Расчет комбинационных частот преобразования</source>
        <translation>Mixer combination frequencies</translation>
    </message>
    <message>
        <source>ВНИМАНИЕ ! Частота F2 должна быть больше частоты F1 !</source>
        <translation>NOTE! Frequency F2 must be above frequency F1!</translation>
    </message>
    <message>
        <source>Частота F1, кГц начальная</source>
        <translation>Frequency F1, kHz, from</translation>
    </message>
    <message>
        <source>Частота F1, кГц конечная</source>
        <translation>Frequency F1, kHz, to</translation>
    </message>
    <message>
        <source>Частота F2, кГц</source>
        <translation>Frequency F2, kHz</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Сложение частот</source>
        <translation>Sum F1 + F2</translation>
    </message>
    <message>
        <source>Вычитание частот</source>
        <translation>Difference F2 - F1</translation>
    </message>
    <message>
        <source>Частоты</source>
        <translation>Frequencies</translation>
    </message>
    <message>
        <source>F1 переменная</source>
        <translation>F1 variable</translation>
    </message>
    <message>
        <source>F2 переменная</source>
        <translation>F2 variable</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Выходная частота, кГц</source>
        <translation>Output frequency, kHz</translation>
    </message>
    <message>
        <source>Комбинационные составляющие взаимодействия частот F1 и F2</source>
        <translation>Combination products of frequencies F1 and F2</translation>
    </message>
    <message>
        <source>Частота F1, кГц</source>
        <translation>Frequency F1, kHz</translation>
    </message>
    <message>
        <source>Частота F2, кГц начальная</source>
        <translation>Frequency F2, kHz, from</translation>
    </message>
    <message>
        <source>Частота F2, кГц конечная</source>
        <translation>Frequency F2, kHz, to</translation>
    </message>
</context>
<context>
    <name>kelvra::Messages</name>
    <message>
        <source>Выберите тип сердечника !</source>
        <translation>Choose the core type!</translation>
    </message>
    <message>
        <source>Укажите количество вторичных обмоток !</source>
        <translation>Enter the number of secondary windings!</translation>
    </message>
    <message>
        <source>Вводимое значение сечения сердечника не может быть меньше чем  рекомендуемое !</source>
        <translation>The core cross-section entered cannot be less than the recommended one!</translation>
    </message>
    <message>
        <source>Напряжение не должно быть меньше или равно нулю !</source>
        <translation>The voltage must be greater than zero!</translation>
    </message>
    <message>
        <source>Пульсации не должны быть менее одного процента !</source>
        <translation>The ripple must not be less than one percent!</translation>
    </message>
    <message>
        <source>Ток не должен быть меньше или равен нулю !</source>
        <translation>The current must be greater than zero!</translation>
    </message>
    <message>
        <source>Ток не должен быть меньше чем  0.1*Iн  и больше чем  2*Iн  !</source>
        <translation>The current must be no less than 0.1*Inom and no more than 2*Inom!</translation>
    </message>
    <message>
        <source>Фильтр Чебышева должен быть не менее чем 3-го порядка !</source>
        <translation>A Chebyshev filter must be of the 3rd order or higher!</translation>
    </message>
    <message>
        <source>Фильтр Кауэра должен быть не менее чем 5-го порядка !</source>
        <translation>A Cauer filter must be of the 5th order or higher!</translation>
    </message>
    <message>
        <source>Габаритная мощность сердечника недостаточна! Необходимо увеличить площадь сечения сердечника.</source>
        <translation>The core&apos;s power rating is too low! Increase the core cross-section area.</translation>
    </message>
    <message>
        <source>Вводимое значение не является числом, либо его значение выходит за допустимые пределы ! Проверьте правильность ввода !</source>
        <translation>The value entered is not a number or is out of the permitted range! Check your input!</translation>
    </message>
</context>
<context>
    <name>kelvra::Razn1</name>
    <message>
        <source>Расчет параметрического стабилизатора</source>
        <translation>Zener diode shunt regulator</translation>
    </message>
    <message>
        <source>Входное напряжение, В</source>
        <translation>Input voltage, V</translation>
    </message>
    <message>
        <source>Напряжение стабилизации, В</source>
        <translation>Zener voltage, V</translation>
    </message>
    <message>
        <source>Ток через стабилитрон, мА</source>
        <translation>Zener current, mA</translation>
    </message>
    <message>
        <source>Ток нагрузки ток, мА</source>
        <translation>Load current, mA</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Сопротивление балластного резистора Rб, кОм</source>
        <translation>Ballast resistor Rb, kΩ</translation>
    </message>
    <message>
        <source>Реактивное сопротивление элементов</source>
        <translation>Reactance of components</translation>
    </message>
    <message>
        <source>Элемент</source>
        <translation>Component</translation>
    </message>
    <message>
        <source>Емкость</source>
        <translation>Capacitor</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductor</translation>
    </message>
    <message>
        <source>Единица измерения частоты</source>
        <translation>Frequency unit</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>кГц</source>
        <translation>kHz</translation>
    </message>
    <message>
        <source>МГц</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Емкость, мкФ</source>
        <translation>Capacitance, µF</translation>
    </message>
    <message>
        <source>Частота, Гц</source>
        <translation>Frequency, Hz</translation>
    </message>
    <message>
        <source>Реактивное сопротивление, Ом</source>
        <translation>Reactance, Ω</translation>
    </message>
    <message>
        <source>Частота, кГц</source>
        <translation>Frequency, kHz</translation>
    </message>
    <message>
        <source>Емкость, пФ</source>
        <translation>Capacitance, pF</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>Реактивное сопротивление, кОм</source>
        <translation>Reactance, kΩ</translation>
    </message>
    <message>
        <source>Индуктивность, Гн</source>
        <translation>Inductance, H</translation>
    </message>
    <message>
        <source>Индуктивность, мГн</source>
        <translation>Inductance, mH</translation>
    </message>
    <message>
        <source>Индуктивность, мкГ</source>
        <translation>Inductance, µH</translation>
    </message>
</context>
<context>
    <name>kelvra::Razn2</name>
    <message>
        <source>Расчет делителя напряжения</source>
        <translation>Voltage divider</translation>
    </message>
    <message>
        <source>Тип делителя</source>
        <translation>Divider type</translation>
    </message>
    <message>
        <source>Резистивный</source>
        <translation>Resistive</translation>
    </message>
    <message>
        <source>Емкостной</source>
        <translation>Capacitive</translation>
    </message>
    <message>
        <source>Входное напряжение, В</source>
        <translation>Input voltage, V</translation>
    </message>
    <message>
        <source>Выходное напряжение, В</source>
        <translation>Output voltage, V</translation>
    </message>
    <message>
        <source>Сопротивление общее</source>
        <translation>Total resistance</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Емкость                    общая</source>
        <translation>Total capacitance</translation>
    </message>
    <message>
        <source>Входное напряжение должно быть числом больше нуля !</source>
        <translation>The input voltage must be a number greater than zero!</translation>
    </message>
    <message>
        <source>Выходное напряжение должно быть числом больше нуля !</source>
        <translation>The output voltage must be a number greater than zero!</translation>
    </message>
    <message>
        <source>Выходное напряжение должно быть меньше входного !</source>
        <translation>The output voltage must be below the input voltage!</translation>
    </message>
    <message>
        <source>Общее сопротивление должно быть числом больше нуля !</source>
        <translation>The total resistance must be a number greater than zero!</translation>
    </message>
    <message>
        <source>Общая емкость должна быть числом больше нуля !</source>
        <translation>The total capacitance must be a number greater than zero!</translation>
    </message>
</context>
<context>
    <name>kelvra::Trans</name>
    <message>
        <source>Сетевая обмотка</source>
        <translation>Mains winding</translation>
    </message>
    <message>
        <source>Обмотка 1</source>
        <translation>Winding 1</translation>
    </message>
    <message>
        <source>Обмотка 2</source>
        <translation>Winding 2</translation>
    </message>
    <message>
        <source>Обмотка 3</source>
        <translation>Winding 3</translation>
    </message>
    <message>
        <source>Обмотка 4</source>
        <translation>Winding 4</translation>
    </message>
    <message>
        <source>Обмотка 5</source>
        <translation>Winding 5</translation>
    </message>
    <message>
        <source>Расчет сетевого трансформатора</source>
        <translation>Mains transformer design</translation>
    </message>
    <message>
        <source>Тип сердечника</source>
        <translation>Core type</translation>
    </message>
    <message>
        <source>Количество вторичных обмоток </source>
        <translation>Number of secondary windings</translation>
    </message>
    <message>
        <source>Напряжение  сетевой обмотки, В</source>
        <translation>Mains winding voltage, V</translation>
    </message>
    <message>
        <source>Напряжение обм. №1, В</source>
        <translation>Voltage of winding no. 1, V</translation>
    </message>
    <message>
        <source>Ток обмотки №1, В</source>
        <translation>Current of winding no. 1, A</translation>
    </message>
    <message>
        <source>Ввести данные</source>
        <translation>Enter data</translation>
    </message>
    <message>
        <source>Габаритная мощность трансформатора,  Вт</source>
        <translation>Overall power of the transformer, W</translation>
    </message>
    <message>
        <source>Сечение сердечника (рекомендуемое), кв.см</source>
        <translation>Core cross-section (recommended), cm²</translation>
    </message>
    <message>
        <source>Введите сечение сердечника, кв. см</source>
        <translation>Enter the core cross-section, cm²</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Номер обмотки</source>
        <translation>Winding</translation>
    </message>
    <message>
        <source>Напряжение обмотки, B</source>
        <translation>Winding voltage, V</translation>
    </message>
    <message>
        <source>Ток обмотки, A</source>
        <translation>Winding current, A</translation>
    </message>
    <message>
        <source>Количество витков </source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>Диаметр провода, мм.</source>
        <translation>Wire diameter, mm</translation>
    </message>
    <message>
        <source>Все обмотки уже введены: окно хранит не более шести вторичных обмоток, и эта обмотка не сохранена. Для нового расчета закройте окно и откройте его снова.</source>
        <translation>All windings have been entered: the window keeps no more than six secondary windings, and this winding was not stored. For a new design close the window and open it again.</translation>
    </message>
    <message>
        <source>Сначала введите данные обмоток (кнопка &quot;Ввести данные&quot;) !</source>
        <translation>Enter the windings first (button &quot;Enter data&quot;)!</translation>
    </message>
    <message>
        <source>Напряжение обмотки %1, B</source>
        <translation>Voltage of winding %1, V</translation>
    </message>
    <message>
        <source>Ток обмотки %1, A</source>
        <translation>Current of winding %1, A</translation>
    </message>
    <message>
        <source>Тип сердечника - </source>
        <translation>Type of the core - </translation>
    </message>
    <message>
        <source>Сечение сердечника, см. - </source>
        <translation>Core cross-section, cm2 - </translation>
    </message>
    <message>
        <source>Напряжение сетевой обмотки, В - </source>
        <translation>Voltage of the mains winding, V - </translation>
    </message>
    <message>
        <source>Ток сетевой обмотки, А - </source>
        <translation>Mains winding current, A - </translation>
    </message>
    <message>
        <source>Количество витков - </source>
        <translation>Number of turns - </translation>
    </message>
    <message>
        <source>Диаметр провода, мм. - </source>
        <translation>Wire diameter, mm - </translation>
    </message>
    <message>
        <source>Напряжение обмотки %1, В - </source>
        <translation>Voltage of winding %1, V - </translation>
    </message>
    <message>
        <source>Ток обмотки %1, А -</source>
        <translation>Current of winding %1, A -</translation>
    </message>
    <message>
        <source>Диаметр провода %1, мм. - </source>
        <translation>Wire diameter %1, mm - </translation>
    </message>
    <message>
        <source>1 обм.</source>
        <translation>1 wdg.</translation>
    </message>
    <message>
        <source>2 обм.</source>
        <translation>2 wdg.</translation>
    </message>
    <message>
        <source>3 обм.</source>
        <translation>3 wdg.</translation>
    </message>
    <message>
        <source>4 обм.</source>
        <translation>4 wdg.</translation>
    </message>
    <message>
        <source>5 обм.</source>
        <translation>5 wdg.</translation>
    </message>
</context>
<context>
    <name>kelvra::Tvch</name>
    <message>
        <source>Нет</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Расчет трансформатора на длинных линиях</source>
        <translation>Transmission-line transformer design</translation>
    </message>
    <message>
        <source>Коэффициент трансформации по сопротивлению</source>
        <translation>Impedance transformation ratio</translation>
    </message>
    <message>
        <source>Входное сопротивление, Ом</source>
        <translation>Input impedance, Ω</translation>
    </message>
    <message>
        <source>Низшая рабочая частота, МГц</source>
        <translation>Lowest operating frequency, MHz</translation>
    </message>
    <message>
        <source>Высшая рабочая частота, МГц</source>
        <translation>Highest operating frequency, MHz</translation>
    </message>
    <message>
        <source>Диаметр провода, мм.</source>
        <translation>Wire diameter, mm</translation>
    </message>
    <message>
        <source>Предполагаемая проходная мощность, Вт</source>
        <translation>Expected through power, W</translation>
    </message>
    <message>
        <source>Наружный диаметр кольца D, мм.</source>
        <translation>Ring outer diameter D, mm</translation>
    </message>
    <message>
        <source>Внутренний диаметр кольца d, мм.</source>
        <translation>Ring inner diameter d, mm</translation>
    </message>
    <message>
        <source>Высота кольца Н, мм</source>
        <translation>Ring height H, mm</translation>
    </message>
    <message>
        <source>Магнитная проницаемость </source>
        <translation>Permeability</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Коэффициент трансформации по напряжению</source>
        <translation>Voltage transformation ratio</translation>
    </message>
    <message>
        <source>Число витков обмоток</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>Выходное сопротивление, Ом</source>
        <translation>Output impedance, Ω</translation>
    </message>
    <message>
        <source>Волновое сопротивление линии, Ом</source>
        <translation>Line characteristic impedance, Ω</translation>
    </message>
    <message>
        <source>Применяемое сечение сердечника, кв. см.</source>
        <translation>Cross-section of the core used, cm²</translation>
    </message>
    <message>
        <source>Рекомендуемое сечение сердечника, кв.см.</source>
        <translation>Recommended core cross-section, cm²</translation>
    </message>
    <message>
        <source>Подобрать линию</source>
        <translation>Choose a line</translation>
    </message>
    <message>
        <source>Такого коэффициента трансформации нет в списке. Выберите 1:1, 1:4, 1:9 или 4:9 !</source>
        <translation>There is no such transformation ratio in the list. Choose 1:1, 1:4, 1:9 or 4:9!</translation>
    </message>
    <message>
        <source>Длина линии превышает необходимую величину! Уменьшите верхнюю границу частоты или увеличьте  проницаемость сердечника.</source>
        <translation>The line is longer than allowed! Lower the upper frequency limit or raise the permeability of the core.</translation>
    </message>
</context>
<context>
    <name>kelvra::Tvg</name>
    <message>
        <source>График для определения волнового сопротивления скрученных проводов</source>
        <translation>Chart for the characteristic impedance of twisted wires</translation>
    </message>
    <message>
        <source>1- двухпроводная слабоскрученная ЛСП (менее 1 скрутки/см.)</source>
        <translation>1 - two-wire loosely twisted line (under 1 twist/cm)</translation>
    </message>
    <message>
        <source>2 - двухпроводная (4 скрутки/см.) ЛСП</source>
        <translation>2 - two-wire twisted line (4 twists/cm)</translation>
    </message>
    <message>
        <source>3 - трех/четырехпроводная ЛСП</source>
        <translation>3 - three/four-wire twisted line</translation>
    </message>
    <message>
        <source>Диаметр провода, мм.</source>
        <translation>Wire diameter, mm</translation>
    </message>
</context>
<context>
    <name>kelvra::Vyprjam</name>
    <message>
        <source>Ленточный (ПЛ)</source>
        <translation>Strip-wound (ПЛ)</translation>
    </message>
    <message>
        <source>Ленточный (ШЛ)</source>
        <translation>Strip-wound (ШЛ)</translation>
    </message>
    <message>
        <source>Тороидальный (ОЛ)</source>
        <translation>Toroidal (ОЛ)</translation>
    </message>
    <message>
        <source>Однополупериодный</source>
        <translation>Half-wave</translation>
    </message>
    <message>
        <source>Двухполупериодный</source>
        <translation>Full-wave</translation>
    </message>
    <message>
        <source>Мостовой</source>
        <translation>Bridge</translation>
    </message>
    <message>
        <source>С удвоением</source>
        <translation>Voltage doubler</translation>
    </message>
    <message>
        <source>Расчет выпрямителей</source>
        <translation>Rectifier design</translation>
    </message>
    <message>
        <source>Тип выпрямителя</source>
        <translation>Rectifier type</translation>
    </message>
    <message>
        <source>Выпрямленное напряжение  В</source>
        <translation>Rectified voltage, V</translation>
    </message>
    <message>
        <source>Тип сердечника</source>
        <translation>Core type</translation>
    </message>
    <message>
        <source>Коэффициент   пульсаций %</source>
        <translation>Ripple factor, %</translation>
    </message>
    <message>
        <source>Ток нагрузки  А</source>
        <translation>Load current, A</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Результаты расчета</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Напряжение обмотки,  В</source>
        <translation>Winding voltage, V</translation>
    </message>
    <message>
        <source>Ток обмотки,  А</source>
        <translation>Winding current, A</translation>
    </message>
    <message>
        <source>Ток диода максимльный,  А</source>
        <translation>Peak diode current, A</translation>
    </message>
    <message>
        <source>Ток диода средний,  А</source>
        <translation>Average diode current, A</translation>
    </message>
    <message>
        <source>Ток диода эффективный,  А</source>
        <translation>RMS diode current, A</translation>
    </message>
    <message>
        <source>Емкость конденсатора,  мкФ</source>
        <translation>Capacitance, µF</translation>
    </message>
    <message>
        <source>Мощность отдаваемая трансформатором,  Вт</source>
        <translation>Power delivered by the transformer, W</translation>
    </message>
    <message>
        <source>Введите ток нагрузки ,  А</source>
        <translation>Enter a load current, A</translation>
    </message>
    <message>
        <source>Нагрузочная характеристика</source>
        <translation>Load characteristic</translation>
    </message>
    <message>
        <source>Выходное напряжение ,  В</source>
        <translation>Output voltage, V</translation>
    </message>
    <message>
        <source>№ ячейки</source>
        <translation>Cell no.</translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>Угол отсечки диодов не находится: потери в трансформаторе и диодах слишком велики для такого выпрямленного напряжения при таком токе. Увеличьте значение в поле «Выпрямленное напряжение  В» или уменьшите ток нагрузки !</source>
        <translation>No diode conduction angle can be found: the losses in the transformer and diodes are too high for this rectified voltage at this current. Increase the value in the field &quot;Rectified voltage, V&quot; or reduce the load current!</translation>
    </message>
    <message>
        <source>Нагрузочную характеристику можно построить только после расчета выпрямителя: выполните расчет (кнопка &quot;Старт&quot;) !</source>
        <translation>The load characteristic can only be computed after the rectifier design: run the design (button &quot;Start&quot;)!</translation>
    </message>
    <message>
        <source>При таком токе угол отсечки диодов не находится: потери слишком велики. Уменьшите значение в поле «Введите ток нагрузки ,  А» !</source>
        <translation>No diode conduction angle can be found at this current: the losses are too high. Reduce the value in the field &quot;Enter a load current, A&quot;!</translation>
    </message>
    <message>
        <source>Напряжение, В - </source>
        <translation>Winding voltage, V - </translation>
    </message>
    <message>
        <source>Ток обмотки, А - </source>
        <translation>Winding current, A - </translation>
    </message>
    <message>
        <source>Ток диода максимальный, А - </source>
        <translation>Diode current, maximum, A - </translation>
    </message>
    <message>
        <source>Ток диода средний, А - </source>
        <translation>Average diode current, A - </translation>
    </message>
    <message>
        <source>Ток диода эффективный, А -</source>
        <translation>RMS diode current, A -</translation>
    </message>
    <message>
        <source>Емкость конденсатора, мкФ - </source>
        <translation>Capacitance of the filter, µF - </translation>
    </message>
    <message>
        <source>Отдаваемая мощность, Вт - </source>
        <translation>Power delivered, W - </translation>
    </message>
    <message>
        <source>Ток нагрузки, А - </source>
        <translation>Load current, A - </translation>
    </message>
    <message>
        <source>Напряжение на нагрузке, В - </source>
        <translation>Voltage across the load, V - </translation>
    </message>
</context>
</TS>

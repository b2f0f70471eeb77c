<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>kelvra::Cplan</name>
    <message>
        <source>Стеклотекстолит</source>
        <translation>Glass-epoxy (FR-4)</translation>
    </message>
    <message>
        <source>Расчет планарных (гребенчатых)  конденсаторов)</source>
        <translation>Planar (comb) capacitors</translation>
    </message>
    <message>
        <source>Материал подложки</source>
        <translation>Substrate material</translation>
    </message>
    <message>
        <source>Диэлектрическая проницаемость</source>
        <translation>Relative permittivity</translation>
    </message>
    <message>
        <source>Ширина секции, мм</source>
        <translation>Section width, mm</translation>
    </message>
    <message>
        <source>Ширина зазора, мм</source>
        <translation>Gap width, mm</translation>
    </message>
    <message>
        <source>Длина секции, мм</source>
        <translation>Section length, mm</translation>
    </message>
    <message>
        <source>Число секций</source>
        <translation>Number of sections</translation>
    </message>
    <message>
        <source>Толщина подложки, мм</source>
        <translation>Substrate thickness, mm</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Емкость конденсатора, пф</source>
        <translation>Capacitance, pF</translation>
    </message>
    <message>
        <source>Число секций должно быть не меньше одной ! Увеличьте число секций.</source>
        <translation>The number of sections must be at least one! Increase the number of sections.</translation>
    </message>
    <message>
        <source>Оргстекло</source>
        <translation>Acrylic (PMMA)</translation>
    </message>
    <message>
        <source>Полистирол</source>
        <translation>Polystyrene</translation>
    </message>
    <message>
        <source>Сегнетокерамика</source>
        <translation>Ferroelectric ceramic</translation>
    </message>
    <message>
        <source>Слюда</source>
        <translation>Mica</translation>
    </message>
    <message>
        <source>Стекло</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Тиконд</source>
        <translation>Ticond ceramic</translation>
    </message>
    <message>
        <source>Ультрафарфор</source>
        <translation>Ultra-porcelain</translation>
    </message>
    <message>
        <source>Фторопласт 4</source>
        <translation>PTFE (Fluoroplast-4)</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>kelvra::Cplos</name>
    <message>
        <source>Воздух</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Расчет объемных конденсаторов </source>
        <translation>Plate and cylinder capacitors</translation>
    </message>
    <message>
        <source>Тип диэлектрика</source>
        <translation>Dielectric</translation>
    </message>
    <message>
        <source>Диэлектрическая проницаемость</source>
        <translation>Relative permittivity</translation>
    </message>
    <message>
        <source>Расчет конденсаторов с плоскими обкладками</source>
        <translation>Capacitor with flat plates</translation>
    </message>
    <message>
        <source>Количество обкладок</source>
        <translation>Number of plates</translation>
    </message>
    <message>
        <source>Толщина диэлектрика, мм.</source>
        <translation>Dielectric thickness, mm</translation>
    </message>
    <message>
        <source>Площадь обкладок, кв.см.</source>
        <translation>Plate area, cm²</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Емкость конденсатора, пФ</source>
        <translation>Capacitance, pF</translation>
    </message>
    <message>
        <source>Расчет цилиндрических (коаксиальных) конденсаторов </source>
        <translation>Cylindrical (coaxial) capacitor</translation>
    </message>
    <message>
        <source>Внутренний диаметр внешнего цилиндра, мм</source>
        <translation>Inner diameter of the outer cylinder, mm</translation>
    </message>
    <message>
        <source>Внешний диаметр внутреннего цилиндра, мм</source>
        <translation>Outer diameter of the inner cylinder, mm</translation>
    </message>
    <message>
        <source>Количество цилиндров (обкладок)</source>
        <translation>Number of cylinders (plates)</translation>
    </message>
    <message>
        <source>Длина цилиндров, мм</source>
        <translation>Cylinder length, mm</translation>
    </message>
    <message>
        <source>Внешний диаметр внутреннего цилиндра должен быть меньше внутреннего диаметра внешнего цилиндра ! Уменьшите диаметр внутреннего цилиндра.</source>
        <translation>The outer diameter of the inner cylinder must be less than the inner diameter of the outer cylinder! Reduce the diameter of the inner cylinder.</translation>
    </message>
    <message>
        <source>Бумага конден.</source>
        <translation>Capacitor paper</translation>
    </message>
    <message>
        <source>Капрон</source>
        <translation>Nylon</translation>
    </message>
    <message>
        <source>Оргстекло</source>
        <translation>Acrylic (PMMA)</translation>
    </message>
    <message>
        <source>Полистирол</source>
        <translation>Polystyrene</translation>
    </message>
    <message>
        <source>Полиэтилен</source>
        <translation>Polyethylene</translation>
    </message>
    <message>
        <source>Сегнетокерамика</source>
        <translation>Ferroelectric ceramic</translation>
    </message>
    <message>
        <source>Слюда</source>
        <translation>Mica</translation>
    </message>
    <message>
        <source>Стекло</source>
        <translation>Glass</translation>
    </message>
    <message>
        <source>Стеклотекстолит</source>
        <translation>Glass-epoxy (FR-4)</translation>
    </message>
    <message>
        <source>Тиконд</source>
        <translation>Ticond ceramic</translation>
    </message>
    <message>
        <source>Ультрафарфор</source>
        <translation>Ultra-porcelain</translation>
    </message>
    <message>
        <source>Фторопласт 4</source>
        <translation>PTFE (Fluoroplast-4)</translation>
    </message>
    <message>
        <source>Другой</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>kelvra::Katbron</name>
    <message>
        <source>Расчет катушек на броневых карбонильных сердечниках</source>
        <translation>Coils on carbonyl-iron pot cores</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Витков</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Индуктивности</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Тип сердечника</source>
        <translation>Core type</translation>
    </message>
    <message>
        <source>Индуктивность катушки, мкГ</source>
        <translation>Coil inductance, µH</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Число витков</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>                   Число витков</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>                     Число витков</source>
        <translation>Number of turns</translation>
    </message>
</context>
<context>
    <name>kelvra::Kattor</name>
    <message>
        <source>Расчет параметров катушек на тороидальном сердечнике</source>
        <translation>Coils on a toroidal core</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Число витков</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Проницаемость</source>
        <translation>Permeability</translation>
    </message>
    <message>
        <source>Индуктивность, мкГ</source>
        <translation>Inductance, µH</translation>
    </message>
    <message>
        <source>Наружный диаметр, мм.</source>
        <translation>Outer diameter, mm</translation>
    </message>
    <message>
        <source>Внутренний диаметр, мм.</source>
        <translation>Inner diameter, mm</translation>
    </message>
    <message>
        <source>Высота тора, мм.</source>
        <translation>Ring height, mm</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Число витков катушки</source>
        <translation>Number of coil turns</translation>
    </message>
    <message>
        <source>Индуктивность при 5 витках, мкГ</source>
        <translation>Inductance at 5 turns, µH</translation>
    </message>
</context>
<context>
    <name>kelvra::Katusod</name>
    <message>
        <source>Расчет основных типов  катушек.</source>
        <translation>Basic coil types</translation>
    </message>
    <message>
        <source>Катушка</source>
        <translation>Coil</translation>
    </message>
    <message>
        <source>Однослойная</source>
        <translation>Single-layer</translation>
    </message>
    <message>
        <source>Многослойная</source>
        <translation>Multilayer</translation>
    </message>
    <message>
        <source>Печатная</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>Считать</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Число витков</source>
        <translation>Number of turns</translation>
    </message>
    <message>
        <source>Индуктивность</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>Длина катушки L,         мм.</source>
        <translation>Coil length L, mm</translation>
    </message>
    <message>
        <source>Диаметр катушки наружный Dn, мм.</source>
        <translation>Outer diameter Dn, mm</translation>
    </message>
    <message>
        <source>Диаметр катушки внутренний Dv, мм.</source>
        <translation>Inner diameter Dv, mm</translation>
    </message>
    <message>
        <source>Индуктивность, мкГ</source>
        <translation>Inductance, µH</translation>
    </message>
    <message>
        <source>Диаметр провода, мм.</source>
        <translation>Wire diameter, mm</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Число витков катушки</source>
        <translation>Number of coil turns</translation>
    </message>
    <message>
        <source>Реальная длина катушки, мм.</source>
        <translation>Actual coil length, mm</translation>
    </message>
    <message>
        <source>На частоте, МГц</source>
        <translation>At frequency, MHz</translation>
    </message>
    <message>
        <source>Теоретическая конструктивная добротность катушки </source>
        <translation>Theoretical design Q of the coil</translation>
    </message>
    <message>
        <source>Внутренний диаметр катушки должен быть меньше наружного ! Уменьшите внутренний диаметр.</source>
        <translation>The inner diameter of the coil must be less than the outer one! Reduce the inner diameter.</translation>
    </message>
    <message>
        <source>Для такой индуктивности нужно меньше половины витка ! Увеличьте индуктивность.</source>
        <translation>This inductance needs less than half a turn! Increase the inductance.</translation>
    </message>
    <message>
        <source>Провод слишком тонкий: длина намотки уменьшается до нуля ! Увеличьте диаметр провода.</source>
        <translation>The wire is too thin: the winding length shrinks to zero! Increase the wire diameter.</translation>
    </message>
    <message>
        <source>Расчет не сходится: длина намотки колеблется между двумя значениями ! Измените диаметр провода.</source>
        <translation>The calculation does not converge: the winding length alternates between two values! Change the wire diameter.</translation>
    </message>
    <message>
        <source>Расчет не сходится: длина намотки выходит за все разумные пределы ! Измените индуктивность или размеры катушки.</source>
        <translation>The calculation does not converge: the winding length goes beyond all reasonable limits! Change the inductance or the coil dimensions.</translation>
    </message>
    <message>
        <source>Число витков </source>
        <translation>Number of turns </translation>
    </message>
    <message>
        <source>Индуктивность,       мкГ</source>
        <translation>Inductance, µH</translation>
    </message>
</context>
<context>
    <name>kelvra::LCpar</name>
    <message>
        <source>Расчет  L / C  параметров</source>
        <translation>L / C parameters</translation>
    </message>
    <message>
        <source>Неизвестный компонент</source>
        <translation>Unknown component</translation>
    </message>
    <message>
        <source>   Индуктивность</source>
        <translation>   Inductance</translation>
    </message>
    <message>
        <source>   Емкость</source>
        <translation>   Capacitance</translation>
    </message>
    <message>
        <source>   Частота</source>
        <translation>   Frequency</translation>
    </message>
    <message>
        <source>Параллельный колебательный контур</source>
        <translation>Parallel resonant circuit</translation>
    </message>
    <message>
        <source>Последовательный колебательный контур</source>
        <translation>Series resonant circuit</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Емкость контура,  пФ</source>
        <translation>Capacitance, pF</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>Индуктивность контура, мкГ</source>
        <translation>Inductance, µH</translation>
    </message>
    <message>
        <source>Резонансная частота, МГц</source>
        <translation>Resonant frequency, MHz</translation>
    </message>
    <message>
        <source>Резонансное сопротивление последовательного контура, Ом</source>
        <translation>Resonant resistance of the series circuit, Ω</translation>
    </message>
    <message>
        <source>Резонансное сопротивление параллельного контура, кОм</source>
        <translation>Resonant resistance of the parallel circuit, kΩ</translation>
    </message>
    <message>
        <source>Ненагруженная добротность контура</source>
        <translation>Unloaded Q of the circuit</translation>
    </message>
    <message>
        <source>Характеристическое сопротивление контура, Ом</source>
        <translation>Characteristic impedance, Ω</translation>
    </message>
    <message>
        <source>Селективность контура при расстройке на 10%, дБ</source>
        <translation>Selectivity at 10% detuning, dB</translation>
    </message>
    <message>
        <source>Полоса пропускания контура по уровню 0,7  кГц</source>
        <translation>Bandwidth at the 0.7 level, kHz</translation>
    </message>
    <message>
        <source>Добротность контура получается равной нулю: индуктивность слишком мала для такой емкости. Увеличьте индуктивность или уменьшите емкость !</source>
        <translation>The Q of the circuit comes out as zero: the inductance is too small for this capacitance. Increase the inductance or reduce the capacitance!</translation>
    </message>
    <message>
        <source>Колебательный контур: L %1 мкГ, C %2 пФ, r %3 Ом</source>
        <translation>Resonant circuit: L %1 µH, C %2 pF, r %3 Ω</translation>
    </message>
    <message>
        <source>Уровень, дБ</source>
        <translation>Level, dB</translation>
    </message>
    <message>
        <source>Параллельный контур, |Z|</source>
        <translation>Parallel circuit, |Z|</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Последовательный контур, ток</source>
        <translation>Series circuit, current</translation>
    </message>
    <message>
        <source>fр = %1 МГц</source>
        <translation>fr = %1 MHz</translation>
    </message>
    <message>
        <source>−3 дБ</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>Параллельный контур</source>
        <translation>Parallel circuit</translation>
    </message>
    <message>
        <source>Последовательный контур</source>
        <translation>Series circuit</translation>
    </message>
    <message>
        <source>Нижняя граница полосы −3 дБ, МГц</source>
        <translation>Lower −3 dB band edge, MHz</translation>
    </message>
    <message>
        <source>Верхняя граница полосы −3 дБ, МГц</source>
        <translation>Upper −3 dB band edge, MHz</translation>
    </message>
    <message>
        <source>Полоса пропускания по уровню −3 дБ, кГц</source>
        <translation>−3 dB bandwidth, kHz</translation>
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
</TS>

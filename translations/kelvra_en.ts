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
    <name>kelvra::Aktivfnv</name>
    <message>
        <source>Расчет фильтров ФНЧ / ФВЧ</source>
        <translation>Active low-pass / high-pass filter design</translation>
    </message>
    <message>
        <source>Тип фильтра</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>  ФНЧ</source>
        <translation>  Low-pass</translation>
    </message>
    <message>
        <source>  ФВЧ</source>
        <translation>  High-pass</translation>
    </message>
    <message>
        <source>Характеристика  фильтра</source>
        <translation>Response type</translation>
    </message>
    <message>
        <source>  Бесселя</source>
        <translation>  Bessel</translation>
    </message>
    <message>
        <source>  Баттерворта</source>
        <translation>  Butterworth</translation>
    </message>
    <message>
        <source>  Чебышева</source>
        <translation>  Chebyshev</translation>
    </message>
    <message>
        <source>Задайте номинал резистора, кОм</source>
        <translation>Resistor value, kΩ</translation>
    </message>
    <message>
        <source>Частота среза, Гц</source>
        <translation>Cutoff frequency, Hz</translation>
    </message>
    <message>
        <source>Порядок фильтра</source>
        <translation>Filter order</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>R1 кОм</source>
        <translation>R1 kΩ</translation>
    </message>
    <message>
        <source>R кОм</source>
        <translation>R kΩ</translation>
    </message>
    <message>
        <source>C1 мкФ</source>
        <translation>C1 µF</translation>
    </message>
    <message>
        <source>C2 мкФ</source>
        <translation>C2 µF</translation>
    </message>
    <message>
        <source>C3 мкФ</source>
        <translation>C3 µF</translation>
    </message>
    <message>
        <source>C4 мкФ</source>
        <translation>C4 µF</translation>
    </message>
    <message>
        <source>C5 мкФ</source>
        <translation>C5 µF</translation>
    </message>
    <message>
        <source>C6 мкФ</source>
        <translation>C6 µF</translation>
    </message>
    <message>
        <source> мкФ</source>
        <translation> µF</translation>
    </message>
    <message>
        <source> кОм</source>
        <translation> kΩ</translation>
    </message>
    <message>
        <source>C мкф</source>
        <translation>C µF</translation>
    </message>
    <message>
        <source>Задайте номинал конденсатора, мкФ</source>
        <translation>Capacitor value, µF</translation>
    </message>
    <message>
        <source>Бесселя</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <source>Баттеворта</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>Чебышева</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Данные расчета для ФНЧ %1,%2 порядка</source>
        <translation>Low-pass filter design, %1, order%2</translation>
    </message>
    <message>
        <source>R, кОм - </source>
        <translation>R, kOhm - </translation>
    </message>
    <message>
        <source>R1, кОм - </source>
        <translation>R1, kOhm - </translation>
    </message>
    <message>
        <source>C1, мкФ -  </source>
        <translation>C1, µF -  </translation>
    </message>
    <message>
        <source>C2, мкФ -  </source>
        <translation>C2, µF -  </translation>
    </message>
    <message>
        <source>C%1, мкФ -  </source>
        <translation>C%1, µF -  </translation>
    </message>
    <message>
        <source>Данные расчета для ФВЧ %1 порядка</source>
        <translation>High-pass filter design, order%1</translation>
    </message>
    <message>
        <source>C, мкФ - </source>
        <translation>C, µF - </translation>
    </message>
    <message>
        <source>R2, кОм - </source>
        <translation>R2, kOhm - </translation>
    </message>
    <message>
        <source>R%1, кОм -  </source>
        <translation>R%1, kOhm -  </translation>
    </message>
</context>
<context>
    <name>kelvra::Aktivpf</name>
    <message>
        <source>Расчет полосового фильтра</source>
        <translation>Active band-pass filter design</translation>
    </message>
    <message>
        <source>Центральная частота , кГц</source>
        <translation>Centre frequency, kHz</translation>
    </message>
    <message>
        <source>Ширина полосы пропускания, кГц</source>
        <translation>Bandwidth, kHz</translation>
    </message>
    <message>
        <source>Коэффициент передачи</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Емкость конденсатора, нФ</source>
        <translation>Capacitance, nF</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>R1, кОм</source>
        <translation>R1, kΩ</translation>
    </message>
    <message>
        <source>R2, кОм</source>
        <translation>R2, kΩ</translation>
    </message>
    <message>
        <source>R3, кОм</source>
        <translation>R3, kΩ</translation>
    </message>
    <message>
        <source>Добротность фильтра</source>
        <translation>Filter Q</translation>
    </message>
    <message>
        <source>Такой фильтр построить нельзя: для заданного коэффициента передачи полоса пропускания слишком широка (нужно 2·Q² &gt; K, где Q = частота / полоса). Уменьшите ширину полосы пропускания или коэффициент передачи !</source>
        <translation>Such a filter cannot be built: the bandwidth is too wide for the given gain (2·Q² &gt; K is needed, where Q = frequency / bandwidth). Reduce the bandwidth or the gain!</translation>
    </message>
    <message>
        <source>Сохранять пока нечего: сначала выполните расчет (кнопка &quot;Старт&quot;).</source>
        <translation>Nothing to save yet: compute a design first (the &quot;Start&quot; button).</translation>
    </message>
    <message>
        <source>      Полосовой фильтр</source>
        <translation>      Band-pass filter</translation>
    </message>
    <message>
        <source>R1, кОм - </source>
        <translation>R1, kOhm - </translation>
    </message>
    <message>
        <source>R2, кОм - </source>
        <translation>R2, kOhm - </translation>
    </message>
    <message>
        <source>R3, кОм -</source>
        <translation>R3, kOhm -</translation>
    </message>
    <message>
        <source>Добротность - </source>
        <translation>Q factor - </translation>
    </message>
</context>
<context>
    <name>kelvra::CalculatorWindow</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
</context>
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
    <name>kelvra::DesignFile</name>
    <message>
        <source>значение %1 не из списка: %2</source>
        <translation>value %1 is not one of: %2</translation>
    </message>
    <message>
        <source>значение %1 не число</source>
        <translation>value %1 is not a number</translation>
    </message>
    <message>
        <source>это не JSON: %1 (знак %2)</source>
        <translation>this is not JSON: %1 (character %2)</translation>
    </message>
    <message>
        <source>в файле нет объекта JSON с расчетом</source>
        <translation>the file holds no JSON object with a design</translation>
    </message>
    <message>
        <source>не указан расчет (ключ &quot;calculator&quot;)</source>
        <translation>no calculator given (key &quot;calculator&quot;)</translation>
    </message>
    <message>
        <source>это расчет %1, а окно считает %2</source>
        <translation>this is a design of %1, but the window computes %2</translation>
    </message>
    <message>
        <source> или </source>
        <translation> or </translation>
    </message>
    <message>
        <source>версия формата (ключ &quot;schema&quot;) не число</source>
        <translation>the format version (key &quot;schema&quot;) is not a number</translation>
    </message>
    <message>
        <source>файл записан более новой версией Kelvra (формат %1, эта версия читает %2)</source>
        <translation>the file was written by a newer Kelvra (format %1, this version reads %2)</translation>
    </message>
    <message>
        <source>ответы (ключ &quot;answers&quot;) не список</source>
        <translation>the answers (key &quot;answers&quot;) are not a list</translation>
    </message>
    <message>
        <source>неизвестный параметр %1 расчета %2</source>
        <translation>unknown parameter %1 of design %2</translation>
    </message>
    <message>
        <source>Не удалось открыть расчет
%1
(%2)</source>
        <translation>Could not open the design
%1
(%2)</translation>
    </message>
    <message>
        <source>Расчет Kelvra (*.kelvra.json)</source>
        <translation>Kelvra design (*.kelvra.json)</translation>
    </message>
    <message>
        <source>Открыть расчет</source>
        <translation>Open design</translation>
    </message>
    <message>
        <source>Сохранить расчет</source>
        <translation>Save design</translation>
    </message>
    <message>
        <source>Не удалось записать файл расчета
%1
(%2)
Проверьте имя файла, папку и права доступа.</source>
        <translation>Could not write the design file
%1
(%2)
Check the file name, the folder and the permissions.</translation>
    </message>
    <message>
        <source>Открыть расчет…</source>
        <translation>Open design…</translation>
    </message>
    <message>
        <source>Сохранить расчет…</source>
        <translation>Save design…</translation>
    </message>
</context>
<context>
    <name>kelvra::Dialog</name>
    <message>
        <source>Имя файла</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Введите имя файла!</source>
        <translation>Enter a file name!</translation>
    </message>
</context>
<context>
    <name>kelvra::Glavnaya</name>
    <message>
        <source>Усилители мощности</source>
        <translation>Power amplifiers</translation>
    </message>
    <message>
        <source>П-контур</source>
        <translation>Pi-network</translation>
    </message>
    <message>
        <source>Выпрямитель</source>
        <translation>Rectifier</translation>
    </message>
    <message>
        <source>Фильтры</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>L компоненты</source>
        <translation>L components</translation>
    </message>
    <message>
        <source>Трансформаторы НЧ/ВЧ</source>
        <translation>LF/HF transformers</translation>
    </message>
    <message>
        <source>Преобразователи</source>
        <translation>Converters</translation>
    </message>
    <message>
        <source>С компоненты</source>
        <translation>C components</translation>
    </message>
    <message>
        <source>Разное</source>
        <translation>Miscellaneous</translation>
    </message>
    <message>
        <source>Комбинационные частоты</source>
        <translation>Combination frequencies</translation>
    </message>
    <message>
        <source>Колебательный контур</source>
        <translation>Resonant circuit</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Активный полосовой фильтр</source>
        <translation>Active band-pass filter</translation>
    </message>
    <message>
        <source>Активный ФНЧ/ФВЧ</source>
        <translation>Active low-pass/high-pass filter</translation>
    </message>
    <message>
        <source>Пассивный ФНЧ/ФВЧ</source>
        <translation>Passive low-pass/high-pass filter</translation>
    </message>
    <message>
        <source>Полосковый СВЧ фильтр</source>
        <translation>Microwave stripline filter</translation>
    </message>
    <message>
        <source>Полосковые</source>
        <translation>Stripline</translation>
    </message>
    <message>
        <source>Катушки</source>
        <translation>Coils</translation>
    </message>
    <message>
        <source>Катушки основные</source>
        <translation>Air-core coils</translation>
    </message>
    <message>
        <source>Катушка на торе</source>
        <translation>Toroidal coil</translation>
    </message>
    <message>
        <source>Катушки броневые</source>
        <translation>Pot-core coils</translation>
    </message>
    <message>
        <source>Транзисторные</source>
        <translation>Transistor</translation>
    </message>
    <message>
        <source>Биполярные</source>
        <translation>Bipolar</translation>
    </message>
    <message>
        <source>Полевые</source>
        <translation>FET</translation>
    </message>
    <message>
        <source>Ламповые</source>
        <translation>Tube</translation>
    </message>
    <message>
        <source>С общей сеткой</source>
        <translation>Common grid</translation>
    </message>
    <message>
        <source>С общим катодом</source>
        <translation>Common cathode</translation>
    </message>
    <message>
        <source>Трансформаторы НЧ</source>
        <translation>LF transformers</translation>
    </message>
    <message>
        <source>Трансформаторы ВЧ</source>
        <translation>HF transformers</translation>
    </message>
    <message>
        <source>Конденсаторы планарные</source>
        <translation>Planar capacitors</translation>
    </message>
    <message>
        <source>Конденсаторы объемные</source>
        <translation>Plate and coaxial capacitors</translation>
    </message>
    <message>
        <source>Сервис</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>Очистить недавние расчеты</source>
        <translation>Clear recent designs</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
</context>
<context>
    <name>kelvra::HelpViewer</name>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Назад</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Вперед</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>Справка — </source>
        <translation>Help — </translation>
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
    <name>kelvra::Lampk</name>
    <message>
        <source>Расчет усилителя мощности с общим катодом для ламп со &quot;средними&quot; характеристиками</source>
        <translation>Grounded-cathode power amplifier for tubes with &quot;average&quot; characteristics</translation>
    </message>
    <message>
        <source>Подводимая мощность, Вт</source>
        <translation>DC input power, W</translation>
    </message>
    <message>
        <source>Напряжение анода, В</source>
        <translation>Anode voltage, V</translation>
    </message>
    <message>
        <source>Угол отсечки</source>
        <translation>Cutoff angle</translation>
    </message>
    <message>
        <source>Ток покоя, А</source>
        <translation>Quiescent current, A</translation>
    </message>
    <message>
        <source>Напряжение смещения, В</source>
        <translation>Bias voltage, V</translation>
    </message>
    <message>
        <source>Коэффициент запаса по входу</source>
        <translation>Drive margin factor</translation>
    </message>
    <message>
        <source>Напряжение на 2-ой сетке, В</source>
        <translation>Screen grid voltage, V</translation>
    </message>
    <message>
        <source>Наибольший ток эмиссии катода, А</source>
        <translation>Peak cathode emission current, A</translation>
    </message>
    <message>
        <source>Допустимая мощность рассеяния на аноде, Вт</source>
        <translation>Permitted anode dissipation, W</translation>
    </message>
    <message>
        <source>Старт 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Максимальное напряжение первой сетки , В  </source>
        <translation>Peak control grid voltage, V</translation>
    </message>
    <message>
        <source>Остаточное напряжение на аноде, В</source>
        <translation>Residual anode voltage, V</translation>
    </message>
    <message>
        <source>Старт 2</source>
        <translation>Start 2</translation>
    </message>
    <message>
        <source>Постоянная мощность рассеяния, Вт</source>
        <translation>Quiescent dissipation, W</translation>
    </message>
    <message>
        <source>Постоянный ток анода, А</source>
        <translation>Anode direct current, A</translation>
    </message>
    <message>
        <source>Максимальный ток анода , А</source>
        <translation>Peak anode current, A</translation>
    </message>
    <message>
        <source>Ток 1-ой гармоники анода, А</source>
        <translation>Anode 1st harmonic current, A</translation>
    </message>
    <message>
        <source>Средняя колебательная мощность, Вт</source>
        <translation>Average output power, W</translation>
    </message>
    <message>
        <source>Средняя подводимая мощность, Вт</source>
        <translation>Average DC input power, W</translation>
    </message>
    <message>
        <source>Средняя мощность рассеяния, Вт</source>
        <translation>Average dissipation, W</translation>
    </message>
    <message>
        <source>Мощность рассеяния в макс. реж., Вт</source>
        <translation>Dissipation at peak drive, W</translation>
    </message>
    <message>
        <source>Колебательная мощность, Вт</source>
        <translation>Output power, W</translation>
    </message>
    <message>
        <source>Амплитуда напряжения на аноде, В</source>
        <translation>Anode voltage amplitude, V</translation>
    </message>
    <message>
        <source>Сопротивление анодной нагрузки, Ом</source>
        <translation>Anode load resistance, Ω</translation>
    </message>
    <message>
        <source>Амплитуда возбуждения, В</source>
        <translation>Drive amplitude, V</translation>
    </message>
    <message>
        <source>Постоянный ток 1-ой сетки, А</source>
        <translation>Control grid direct current, A</translation>
    </message>
    <message>
        <source>Ток 1-ой гармоники 1-ой сетки, А</source>
        <translation>Control grid 1st harmonic current, A</translation>
    </message>
    <message>
        <source>Мощность рассеяния 1-ой сетки, Вт</source>
        <translation>Control grid dissipation, W</translation>
    </message>
    <message>
        <source>Мощность возбуждения, Вт</source>
        <translation>Drive power, W</translation>
    </message>
    <message>
        <source>Максимальный КПД</source>
        <translation>Peak efficiency</translation>
    </message>
    <message>
        <source>Нагрузочный резистор 1-ой сетки, кОм</source>
        <translation>Control grid load resistor, kΩ</translation>
    </message>
    <message>
        <source>Эквивалентное сопротивление 1-ой сетки, кОм</source>
        <translation>Control grid equivalent resistance, kΩ</translation>
    </message>
    <message>
        <source>Коэффициент усиления по мощности</source>
        <translation>Power gain</translation>
    </message>
    <message>
        <source>Комбинационные составляющие 3-го порядка, дБ</source>
        <translation>3rd-order intermodulation, dB</translation>
    </message>
    <message>
        <source>Максимальный ток 2-ой сетки, А</source>
        <translation>Peak screen grid current, A</translation>
    </message>
    <message>
        <source>Постоянная состав. тока 2-ой сетки, А</source>
        <translation>Screen grid direct current, A</translation>
    </message>
    <message>
        <source>Мощность рассеяния 2-ой сетки, Вт</source>
        <translation>Screen grid dissipation, W</translation>
    </message>
    <message>
        <source>Ток покоя слишком велик: он должен быть меньше 1.05 постоянного тока анода (подводимая мощность / напряжение анода)! Уменьшите ток покоя.</source>
        <translation>The quiescent current is too high: it must be below 1.05 of the anode direct current (DC input power / anode voltage)! Lower the quiescent current.</translation>
    </message>
    <message>
        <source>Коэффициент запаса по входу должен быть больше 1! Выберите его из списка.</source>
        <translation>The drive margin factor must be greater than 1! Choose it from the list.</translation>
    </message>
    <message>
        <source>Угол отсечки не найден в списке! Выберите угол отсечки из списка.</source>
        <translation>The cutoff angle is not in the list! Choose a cutoff angle from the list.</translation>
    </message>
    <message>
        <source>Суммарный ток лампы превышает ток эмиссии катода! Измените вводимые параметры!</source>
        <translation>The tube&apos;s total current exceeds the cathode emission current! Change the input data!</translation>
    </message>
    <message>
        <source>Амплитуда возбуждения (максимальное напряжение первой сетки минус напряжение смещения) должна быть больше нуля! Измените максимальное напряжение первой сетки.</source>
        <translation>The drive amplitude (peak control grid voltage minus bias voltage) must be greater than zero! Change the peak control grid voltage.</translation>
    </message>
    <message>
        <source>Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его.</source>
        <translation>The residual anode voltage must be below the anode voltage! Change it.</translation>
    </message>
    <message>
        <source>Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!</source>
        <translation>The anode dissipation exceeds the rating! Change the input data!</translation>
    </message>
</context>
<context>
    <name>kelvra::Lamps</name>
    <message>
        <source>Расчет усилителя мощности с общей сеткой</source>
        <translation>Grounded-grid power amplifier</translation>
    </message>
    <message>
        <source>Напряжение анода, В</source>
        <translation>Anode voltage, V</translation>
    </message>
    <message>
        <source>Подводимая мощность, Вт</source>
        <translation>DC input power, W</translation>
    </message>
    <message>
        <source>Допустимая мощность рассеяния на аноде, Вт</source>
        <translation>Permitted anode dissipation, W</translation>
    </message>
    <message>
        <source>Допустимая мощность рассеяния 1-ой сетки, Вт</source>
        <translation>Permitted control grid dissipation, W</translation>
    </message>
    <message>
        <source>Допустимая мощность рассеяния 2-ой сетки, Вт</source>
        <translation>Permitted screen grid dissipation, W</translation>
    </message>
    <message>
        <source>Напряжение экранной сетки, В</source>
        <translation>Screen grid voltage, V</translation>
    </message>
    <message>
        <source>Напряжение смещения, В</source>
        <translation>Bias voltage, V</translation>
    </message>
    <message>
        <source>Ток покоя анода, А</source>
        <translation>Anode quiescent current, A</translation>
    </message>
    <message>
        <source>Старт 1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>Остаточное напряжение на аноде, В</source>
        <translation>Residual anode voltage, V</translation>
    </message>
    <message>
        <source>Максимальное напряжение на 1-ой сетке, В</source>
        <translation>Peak control grid voltage, V</translation>
    </message>
    <message>
        <source>Старт 2</source>
        <translation>Start 2</translation>
    </message>
    <message>
        <source>Мощность рассеяния в покое, Вт</source>
        <translation>Quiescent dissipation, W</translation>
    </message>
    <message>
        <source>Максимальный импульсный ток анода, А</source>
        <translation>Peak anode pulse current, A</translation>
    </message>
    <message>
        <source>Постоянная составляющая тока анода, А</source>
        <translation>Anode direct current, A</translation>
    </message>
    <message>
        <source>Максимальная рассеиваемая мощность, Вт</source>
        <translation>Peak dissipation, W</translation>
    </message>
    <message>
        <source>Амплитуда переменного напряжения на аноде, В</source>
        <translation>Anode AC voltage amplitude, V</translation>
    </message>
    <message>
        <source>Амплитуда 1-ой гармоники тока анода, А</source>
        <translation>Anode 1st harmonic current amplitude, A</translation>
    </message>
    <message>
        <source>Амплитуда возбуждения на катоде, В</source>
        <translation>Cathode drive amplitude, V</translation>
    </message>
    <message>
        <source>Мощность возбуждения, Вт</source>
        <translation>Drive power, W</translation>
    </message>
    <message>
        <source>Входное сопротивление, Ом</source>
        <translation>Input resistance, Ω</translation>
    </message>
    <message>
        <source>Отдаваемая мощность, Вт</source>
        <translation>Output power, W</translation>
    </message>
    <message>
        <source>Мощность проходящая в нагрузку из входной цепи, Вт</source>
        <translation>Drive power passed through to the load, W</translation>
    </message>
    <message>
        <source>Сопротивление анодной нагрузки, Ом</source>
        <translation>Anode load resistance, Ω</translation>
    </message>
    <message>
        <source>КПД усилителя</source>
        <translation>Amplifier efficiency</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая 1-ой сеткой, Вт</source>
        <translation>Control grid dissipation, W</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая 2-ой сеткой, Вт</source>
        <translation>Screen grid dissipation, W</translation>
    </message>
    <message>
        <source>Амплитуда возбуждения на катоде (максимальное напряжение на 1-ой сетке минус напряжение смещения) должна быть больше нуля! Измените максимальное напряжение на 1-ой сетке.</source>
        <translation>The cathode drive amplitude (peak control grid voltage minus bias voltage) must be greater than zero! Change the peak control grid voltage.</translation>
    </message>
    <message>
        <source>Остаточное напряжение на аноде должно быть меньше напряжения анода! Измените его.</source>
        <translation>The residual anode voltage must be below the anode voltage! Change it.</translation>
    </message>
    <message>
        <source>Мощность рассеяния на аноде превышает паспортные данные! Измените вводимые параметры!</source>
        <translation>The anode dissipation exceeds the rating! Change the input data!</translation>
    </message>
    <message>
        <source>Мощность рассеяния на 2 сетке превышает паспортные данные! Измените вводимые параметры!</source>
        <translation>The screen grid dissipation exceeds the rating! Change the input data!</translation>
    </message>
    <message>
        <source>Мощность рассеяния на 1 сетке превышает паспортные данные! Измените вводимые параметры!</source>
        <translation>The control grid dissipation exceeds the rating! Change the input data!</translation>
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
    <message>
        <source>Все ячейки памяти заполнены!  Сохраните файл и пересчитайте результаты снова! </source>
        <translation>All memory cells are full!  Save the file and compute the results again! </translation>
    </message>
    <message>
        <source>Сохранять пока нечего: в памяти нет ни одного результата. Сначала нажмите &quot;Запомнить&quot;.</source>
        <translation>Nothing to save yet: the memory holds no result. Press &quot;Store&quot; first.</translation>
    </message>
</context>
<context>
    <name>kelvra::Passfil</name>
    <message>
        <source>Расчет пассивных ФВЧ/ФНЧ фильтров на LC элементах</source>
        <translation>Passive LC low-pass / high-pass filter design</translation>
    </message>
    <message>
        <source>Тип фильтра</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>ФНЧ</source>
        <translation>Low-pass</translation>
    </message>
    <message>
        <source>ФВЧ</source>
        <translation>High-pass</translation>
    </message>
    <message>
        <source>Порядок фильтра</source>
        <translation>Filter order</translation>
    </message>
    <message>
        <source>Сопротивление нагрузки, Ом</source>
        <translation>Load resistance, Ω</translation>
    </message>
    <message>
        <source>Частота среза, кГц</source>
        <translation>Cutoff frequency, kHz</translation>
    </message>
    <message>
        <source>Характеристика фильтра</source>
        <translation>Response type</translation>
    </message>
    <message>
        <source>Неравномерность АЧХ, дБ</source>
        <translation>Pass-band ripple, dB</translation>
    </message>
    <message>
        <source>Баттерворта                     3</source>
        <translation>Butterworth                       3</translation>
    </message>
    <message>
        <source>Чебышева                        0,1</source>
        <translation>Chebyshev                        0.1</translation>
    </message>
    <message>
        <source>Кауэра                              0,1</source>
        <translation>Cauer                                0.1</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>EL1,  нФ</source>
        <translation>EL1,  nF</translation>
    </message>
    <message>
        <source>EL2,  мкГ</source>
        <translation>EL2,  µH</translation>
    </message>
    <message>
        <source>EL2  доп.элемент, нФ</source>
        <translation>EL2  extra element, nF</translation>
    </message>
    <message>
        <source>EL3,  нФ</source>
        <translation>EL3,  nF</translation>
    </message>
    <message>
        <source>EL4,  мкГ</source>
        <translation>EL4,  µH</translation>
    </message>
    <message>
        <source>EL4  доп.элемент, нФ</source>
        <translation>EL4  extra element, nF</translation>
    </message>
    <message>
        <source>EL5,  нФ</source>
        <translation>EL5,  nF</translation>
    </message>
    <message>
        <source>EL6,  мкГ</source>
        <translation>EL6,  µH</translation>
    </message>
    <message>
        <source>EL6  доп.элемент, нФ</source>
        <translation>EL6  extra element, nF</translation>
    </message>
    <message>
        <source>EL7,  нФ</source>
        <translation>EL7,  nF</translation>
    </message>
    <message>
        <source>EL8,  мкГ</source>
        <translation>EL8,  µH</translation>
    </message>
    <message>
        <source>EL8  доп.элемент, нФ</source>
        <translation>EL8  extra element, nF</translation>
    </message>
    <message>
        <source>EL9, нФ</source>
        <translation>EL9, nF</translation>
    </message>
    <message>
        <source>Баттерворта</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>Чебышева</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Кауэра</source>
        <translation>Cauer</translation>
    </message>
    <message>
        <source>Пассивный ФНЧ %1, %2 порядка.</source>
        <translation>Passive low-pass filter, %1, order%2.</translation>
    </message>
    <message>
        <source>Пассивный ФВЧ %1, %2 порядка.</source>
        <translation>Passive high-pass filter, %1, order%2.</translation>
    </message>
    <message>
        <source>Емкость нФ,        EL</source>
        <translation>Capacitance nF,    EL</translation>
    </message>
    <message>
        <source>Индуктивность мкГ, EL</source>
        <translation>Inductance µH,     EL</translation>
    </message>
</context>
<context>
    <name>kelvra::Pkontur</name>
    <message>
        <source>Расчет выходного каскада передатчика с однозвенным  П-контуром</source>
        <translation>Transmitter output stage with a single-section pi-network</translation>
    </message>
    <message>
        <source>Мощность Вт</source>
        <translation>Power, W</translation>
    </message>
    <message>
        <source>Напряжение анода В</source>
        <translation>Anode voltage, V</translation>
    </message>
    <message>
        <source>Начальная емкость ЭП</source>
        <translation>Output capacitance of stage, pF</translation>
    </message>
    <message>
        <source>Сопротивление нагрузки, Ом</source>
        <translation>Load resistance, Ω</translation>
    </message>
    <message>
        <source>Угол отсечки, градусов</source>
        <translation>Cutoff angle, degrees</translation>
    </message>
    <message>
        <source>Добротность ненагруженного контура</source>
        <translation>Unloaded Q of the circuit</translation>
    </message>
    <message>
        <source>Коэффициент VA</source>
        <translation>Anode voltage factor</translation>
    </message>
    <message>
        <source>Частота МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>Коэффициент фильтрации</source>
        <translation>Filtration, dB</translation>
    </message>
    <message>
        <source>Ослабление по краям ПП, дБ</source>
        <translation>Attenuation at band edges, dB</translation>
    </message>
    <message>
        <source>№ячейки</source>
        <translation>Cell no.</translation>
    </message>
    <message>
        <source>Запомнить</source>
        <translation>Store</translation>
    </message>
    <message>
        <source>СТАРТ</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Мощность на нагрузке, Вт</source>
        <translation>Power into the load, W</translation>
    </message>
    <message>
        <source>Мощность на выходе ЭП, Вт</source>
        <translation>Stage output power, W</translation>
    </message>
    <message>
        <source>Подводимая мощность, Вт</source>
        <translation>DC input power, W</translation>
    </message>
    <message>
        <source>Рассеиваемая мощность, Вт</source>
        <translation>Dissipated power, W</translation>
    </message>
    <message>
        <source>Максимальный  импульс тока, А</source>
        <translation>Peak current pulse, A</translation>
    </message>
    <message>
        <source>Ток первой гармоники, А</source>
        <translation>First harmonic current, A</translation>
    </message>
    <message>
        <source>Постоянный  ток ЭП, А</source>
        <translation>Stage direct current, A</translation>
    </message>
    <message>
        <source>Эквивалентное сопротивление, Ом</source>
        <translation>Equivalent resistance, Ω</translation>
    </message>
    <message>
        <source>Коэффициент фильтрации, дБ</source>
        <translation>Filtration, dB</translation>
    </message>
    <message>
        <source>Ширина рабочей полосы, кГц</source>
        <translation>Bandwidth, kHz</translation>
    </message>
    <message>
        <source>Добротность нагруженного контура</source>
        <translation>Loaded Q</translation>
    </message>
    <message>
        <source>Добротность оптимального контура</source>
        <translation>Optimum circuit Q</translation>
    </message>
    <message>
        <source>Критическая добротность</source>
        <translation>Critical Q</translation>
    </message>
    <message>
        <source>КПД П-контура, %</source>
        <translation>Pi-network efficiency, %</translation>
    </message>
    <message>
        <source>КПД ЭП, %</source>
        <translation>Stage efficiency, %</translation>
    </message>
    <message>
        <source>Полный суммарный КПД, %</source>
        <translation>Total efficiency, %</translation>
    </message>
    <message>
        <source>Коэффициент трансформации</source>
        <translation>Transformation ratio</translation>
    </message>
    <message>
        <source>Коэффициент К0</source>
        <translation>Coefficient K0</translation>
    </message>
    <message>
        <source>Коэффициент К1</source>
        <translation>Coefficient K1</translation>
    </message>
    <message>
        <source>Коэффициент К2</source>
        <translation>Coefficient K2</translation>
    </message>
    <message>
        <source>Емкость С1, пФ</source>
        <translation>Capacitance C1, pF</translation>
    </message>
    <message>
        <source>Емкость С2, пФ</source>
        <translation>Capacitance C2, pF</translation>
    </message>
    <message>
        <source>Индуктивность L1, мкГ</source>
        <translation>Inductance L1, µH</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Коэффициент разложения косинусоидального импульса для постоянной состовляющей</source>
        <translation>Cosine pulse decomposition coefficient for the direct component</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая, Вт - </source>
        <translation>Dissipated power, W - </translation>
    </message>
    <message>
        <source>Частота, МГц - </source>
        <translation>Frequency, MHz - </translation>
    </message>
    <message>
        <source>Напряжение анода, В - </source>
        <translation>Anode voltage, V - </translation>
    </message>
    <message>
        <source>Ток максимальный, А - </source>
        <translation>Peak current, A - </translation>
    </message>
    <message>
        <source>Ток постоянный, А- </source>
        <translation>Direct current, A- </translation>
    </message>
    <message>
        <source>Мощность выходная, Вт - </source>
        <translation>Output power, W - </translation>
    </message>
    <message>
        <source>Мощность подводимая, Вт - </source>
        <translation>DC input power, W - </translation>
    </message>
    <message>
        <source>Емкость С1, Пф - </source>
        <translation>Capacitance C1, pF - </translation>
    </message>
    <message>
        <source>Емкость С2, Пф - </source>
        <translation>Capacitance C2, pF - </translation>
    </message>
    <message>
        <source>индуктивность L1, мкГ - </source>
        <translation>Inductance L1, uH - </translation>
    </message>
    <message>
        <source>Rвх на f0, Ом - </source>
        <translation>Rin at f0, Ohm - </translation>
    </message>
    <message>
        <source>Xвх на f0, Ом - </source>
        <translation>Xin at f0, Ohm - </translation>
    </message>
    <message>
        <source>Ослабление %1f, дБ - </source>
        <translation>Attenuation %1f, dB - </translation>
    </message>
    <message>
        <source>Уровень %1f, дБн - </source>
        <translation>Level %1f, dBc - </translation>
    </message>
    <message>
        <source>нет в токе анода</source>
        <translation>not in anode current</translation>
    </message>
    <message>
        <source>Стандартные номиналы (ряд %1)</source>
        <translation>Standard values (series %1)</translation>
    </message>
    <message>
        <source>%1 подобрать нельзя: %2 вне диапазона выпускаемых элементов</source>
        <translation>%1 cannot be chosen: %2 is outside the range of parts made</translation>
    </message>
    <message>
        <source>%1, C1 без начальной емкости ЭП:</source>
        <translation>%1, C1 without the stage&apos;s output capacitance:</translation>
    </message>
    <message>
        <source>Номинал %1, %2 - </source>
        <translation>Value %1, %2 - </translation>
    </message>
    <message>
        <source>П-контур: C1 %1 пФ, L1 %2 мкГ, C2 %3 пФ, %4 МГц</source>
        <translation>Pi-network: C1 %1 pF, L1 %2 µH, C2 %3 pF, %4 MHz</translation>
    </message>
    <message>
        <source>Передача, дБ</source>
        <translation>Transfer, dB</translation>
    </message>
    <message>
        <source>|Zвх|, Ом</source>
        <translation>|Zin|, Ω</translation>
    </message>
    <message>
        <source>Передача относительно f0</source>
        <translation>Transfer relative to f0</translation>
    </message>
    <message>
        <source>дБ</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>|Zвх|</source>
        <translation>|Zin|</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>Частота, МГц</source>
        <translation>Frequency, MHz</translation>
    </message>
    <message>
        <source>Сопротивление для анода, Ом</source>
        <translation>Impedance at the anode, Ω</translation>
    </message>
    <message>
        <source>Ослабление П-контуром, дБ</source>
        <translation>Pi-network attenuation, dB</translation>
    </message>
    <message>
        <source>Уровень в нагрузке, дБн</source>
        <translation>Level in the load, dBc</translation>
    </message>
    <message>
        <source>нет в токе</source>
        <translation>not in current</translation>
    </message>
    <message>
        <source> дБн</source>
        <translation> dBc</translation>
    </message>
    <message>
        <source>Для заданного коэффициента фильтрации равного %1дБ П-контур не выполним, так как требуемое при этом значение QH нагруженного П-контура превышает его добротность в режиме холостого хода QX=%2</source>
        <translation>For the given filtration of%1 dB the pi-network cannot be built, since the loaded Q (QH) it needs exceeds the unloaded Q of the circuit QX=%2</translation>
    </message>
    <message>
        <source>из-за столь высокой добротности КПД П-контура и передатчика в целом получаются чрезвычайно низкими  КП=%1% и КК=%2%. Вы можете: </source>
        <translation> with so high a Q the efficiency of the pi-network and of the transmitter as a whole is extremely low: KP=%1% and KK=%2%. You can: </translation>
    </message>
    <message>
        <source>Для обеспечения заданного коэффициента фильтрации добротность QH нагруженного П-контура составила %1. Однако</source>
        <translation>To give the required filtration the loaded Q (QH) of the pi-network came to%1. However,</translation>
    </message>
    <message>
        <source> 1.Согласиться с полученным КПД   </source>
        <translation> 1.Accept this efficiency   </translation>
    </message>
    <message>
        <source>2.Допустить меньшее значение коэффициента фильтрации </source>
        <translation>2.Allow a lower filtration </translation>
    </message>
    <message>
        <source>3.Усложнить схему выходного каскада передатчика.</source>
        <translation>3.Use a more complex transmitter output circuit.</translation>
    </message>
    <message>
        <source>Для получения необходимого коэффициента фильтрации требуемая добротность П-контура получается меньшей, чем критическое значение QK,равное %1. Такой П-контур невыполним. Поэтому необходимо увеличить QH до значения QH=QK+KQ, где KQ=1,3...1,8 коэффициент запаса по добротности. При этом следует иметь в виду, что с возрастанием добротности QH уменьшаются КПД П-контура и ширина его полосы пропускания.</source>
        <translation>For the required filtration the pi-network needs a Q below the critical value QK of%1. Such a pi-network cannot be built. QH must therefore be raised to QH=QK+KQ, where KQ=1.3...1.8 is the Q reserve factor. Bear in mind that as QH rises, the efficiency of the pi-network and its bandwidth fall.</translation>
    </message>
    <message>
        <source>Для обеспечения заданного коэффициента фильтрации добротность П-контура составила %1. Однако QH получается в данном случае близкой к критическому значению QK, равному %2. В результате этого режим работы выходного каскада может оказаться нестабильным из-за повышенной чувствительности параметров П-контура к изменениям реактивной состовляющей входного сопротивления фидера антенны. Что-бы повысить устойчивость П-контура нужно увеличить QH до значения QH=QK*KQ, где KQ=1,3...1,8 коэффициент запаса добротности. При этом следует иметь в виду, что с возрастанием добротности QH уменьшаются КПД П-контура  и ширина его полосы пропускания. В данном случае имеем :KQ=%3 и КПД КП=%4%</source>
        <translation>To give the required filtration the Q of the pi-network came to%1. However, QH is here close to the critical value QK of%2. The output stage may therefore work unstably, the pi-network being very sensitive to changes in the reactive part of the antenna feeder&apos;s input impedance. To make the pi-network more stable, QH must be raised to QH=QK*KQ, where KQ=1.3...1.8 is the Q reserve factor. Bear in mind that as QH rises, the efficiency of the pi-network and its bandwidth fall. Here we have: KQ=%3 and efficiency KP=%4%</translation>
    </message>
    <message>
        <source>Для заданного коэффициента запаса по добротности равного KQ=%1 П-контур не выполним, так как требуемое при этом значение QH нагруженного П-контура превышает его добротность в режиме холостого хода QX=%2Уменьшить коэффициент запаса по добротности?</source>
        <translation>For the given Q reserve factor KQ=%1 the pi-network cannot be built, since the loaded Q (QH) it needs exceeds the unloaded Q of the circuit QX=%2. Lower the Q reserve factor?</translation>
    </message>
    <message>
        <source>Для номинальной частоты %1МГц при заданной минимально допустимой емкости &apos;схемы добротность нагруженного П-контура составила %2. Однако %3согласиться с  полученным КПД</source>
        <translation>At the nominal frequency of%1 MHz with the given smallest permissible capacitance of the circuit, the loaded Q of the pi-network came to%2. However,%3accept this efficiency?</translation>
    </message>
    <message>
        <source>Для номинальной частоты %1МГц при заданной минимально допустимой емкости схемы П-контур не выполним, так как требуемое при этом значение QH нагруженного П-контура превышает его добротность в режиме холостого хода QX=%2</source>
        <translation>At the nominal frequency of%1 MHz with the given smallest permissible capacitance of the circuit the pi-network cannot be built, since the loaded Q (QH) it needs exceeds the unloaded Q of the circuit QX=%2</translation>
    </message>
    <message>
        <source>При угле отсечки 180 градусов анодный ток не содержит второй гармоники, и расчет П-контура по ее подавлению теряет смысл. Выберите угол отсечки меньше 180 градусов.</source>
        <translation>At a cutoff angle of 180 degrees the anode current has no second harmonic, so designing the pi-network for its suppression makes no sense. Choose a cutoff angle below 180 degrees.</translation>
    </message>
    <message>
        <source>Поиск добротности П-контура, обеспечивающей заданный коэффициент фильтрации, не завершился за допустимое число шагов. Проверьте исходные данные.</source>
        <translation>The search for the pi-network Q that gives the required filtration did not finish within the permitted number of steps. Check the input data.</translation>
    </message>
    <message>
        <source>Расчет добротности П-контура с заданным запасом по добротности не сошелся за допустимое число шагов. Задайте другое значение KQ.</source>
        <translation>The pi-network Q with the given Q reserve did not converge within the permitted number of steps. Enter another value of KQ.</translation>
    </message>
    <message>
        <source>При заданных исходных данных величины расчета выходят за пределы представимых чисел. Проверьте исходные данные.</source>
        <translation>With these input data the design values go beyond the range of representable numbers. Check the input data.</translation>
    </message>
    <message>
        <source>Примените двухзвенный П-контур !</source>
        <translation>Use a two-section pi-network!</translation>
    </message>
    <message>
        <source>Введите новое значение коэффициента фильтрации (10 - 60)</source>
        <translation>Enter a new filtration value, dB (10 - 60)</translation>
    </message>
    <message>
        <source>Введите новое значение запаса по добротности (1.3-1.8)</source>
        <translation>Enter a new Q reserve factor (1.3-1.8)</translation>
    </message>
    <message>
        <source> Уменьшить коэффициент фильтрации ?</source>
        <translation> Lower the filtration?</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>мкГ</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>C1 — конденсатор без начальной емкости ЭП %1 пФ: на аноде C1 + %1 пФ.</source>
        <translation>C1 is the capacitor without the stage&apos;s output capacitance of %1 pF: the anode sees C1 + %1 pF.</translation>
    </message>
</context>
<context>
    <name>kelvra::Polosk</name>
    <message>
        <source>Стеклотекстолит</source>
        <translation>Glass epoxy</translation>
    </message>
    <message>
        <source>Фторопласт</source>
        <translation>PTFE</translation>
    </message>
    <message>
        <source>Керамика</source>
        <translation>Ceramic</translation>
    </message>
    <message>
        <source>Сапфирит</source>
        <translation>Sapphire</translation>
    </message>
    <message>
        <source>Расчет фильтров на полосковых резонаторах</source>
        <translation>Coupled stripline resonator filter design</translation>
    </message>
    <message>
        <source>Тип фильтра</source>
        <translation>Filter type</translation>
    </message>
    <message>
        <source>Баттерворта</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>Чебышева</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Границы полосы пропускания, МГц</source>
        <translation>Pass band edges, MHz</translation>
    </message>
    <message>
        <source>Нижняя</source>
        <translation>Lower</translation>
    </message>
    <message>
        <source>Верхняя</source>
        <translation>Upper</translation>
    </message>
    <message>
        <source>Порядок фильтра</source>
        <translation>Filter order</translation>
    </message>
    <message>
        <source>Толщина фольги, мм</source>
        <translation>Foil thickness, mm</translation>
    </message>
    <message>
        <source>Толщина подложки, мм</source>
        <translation>Substrate thickness, mm</translation>
    </message>
    <message>
        <source>Сопротивление нагрузки, Ом</source>
        <translation>Load resistance, Ω</translation>
    </message>
    <message>
        <source>Диэлектрическая проницаемость</source>
        <translation>Relative permittivity</translation>
    </message>
    <message>
        <source>Материал подложки</source>
        <translation>Substrate material</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Центральная частота фильтра, МГц</source>
        <translation>Filter centre frequency, MHz</translation>
    </message>
    <message>
        <source>Выберите тип фильтра: Баттерворта или Чебышева !</source>
        <translation>Choose the filter type: Butterworth or Chebyshev!</translation>
    </message>
    <message>
        <source>Толщина фольги должна быть меньше учетверенной толщины подложки ! Проверьте толщину фольги и толщину подложки !</source>
        <translation>The foil thickness must be less than four times the substrate thickness! Check the foil thickness and the substrate thickness!</translation>
    </message>
    <message>
        <source>Ширина  W%1, мм.</source>
        <translation>Width  W%1, mm</translation>
    </message>
    <message>
        <source>Длина W%1, мм.</source>
        <translation>Length W%1, mm</translation>
    </message>
    <message>
        <source>Ширина зазора S%1, мм.</source>
        <translation>Gap S%1, mm</translation>
    </message>
    <message>
        <source>Фильтр на полосковых резонаторах, %1, %2 порядка.</source>
        <translation>Stripline resonator filter, %1, order%2.</translation>
    </message>
    <message>
        <source>Материал подложки,  - </source>
        <translation>Substrate material - </translation>
    </message>
    <message>
        <source>Толщина подложки, мм. - </source>
        <translation>Substrate thickness, mm - </translation>
    </message>
    <message>
        <source>Толщина фольги - </source>
        <translation>Foil thickness - </translation>
    </message>
    <message>
        <source>Диэлектрическая проницаемость - </source>
        <translation>Relative permittivity - </translation>
    </message>
    <message>
        <source>Нижняя частота фильтра, МГц - </source>
        <translation>Lower edge frequency, MHz - </translation>
    </message>
    <message>
        <source>Верхняя частота фильтра, МГц - </source>
        <translation>Upper edge frequency, MHz - </translation>
    </message>
    <message>
        <source>Сопротивление нагрузки, Ом - </source>
        <translation>Load resistance, Ohm - </translation>
    </message>
    <message>
        <source>Порядок фильтра - </source>
        <translation>Filter order - </translation>
    </message>
    <message>
        <source>Ширина полосы W%1-%2**Длина полосы W%1-%3**Ширина зазора S%1</source>
        <translation>Strip width W%1-%2**Strip length W%1-%3**Gap width S%1</translation>
    </message>
    <message>
        <source>зазор S%n получается%v мм, это меньше%l мм</source>
        <translation>the gap S%n comes out at%v mm, less than%l mm</translation>
    </message>
    <message>
        <source>Уменьшите ширину полосы пропускания или возьмите более толстую подложку !</source>
        <translation>Narrow the pass band or use a thicker substrate!</translation>
    </message>
    <message>
        <source>ширина W%n получается%w мм, это меньше%l мм</source>
        <translation>the width W%n comes out at%w mm, less than%l mm</translation>
    </message>
    <message>
        <source>Уменьшите сопротивление нагрузки или возьмите более толстую подложку !</source>
        <translation>Lower the load resistance or use a thicker substrate!</translation>
    </message>
    <message>
        <source>зазор S%n получается%v мм, меньше .1 толщины подложки: формулы связанных линий здесь неприменимы</source>
        <translation>the gap S%n comes out at%v mm, less than .1 of the substrate thickness: the coupled-line formulas do not hold here</translation>
    </message>
    <message>
        <source>Уменьшите ширину полосы пропускания !</source>
        <translation>Narrow the pass band!</translation>
    </message>
    <message>
        <source>зазор S%n получается%v мм, больше 10 толщин подложки: формулы связанных линий здесь неприменимы</source>
        <translation>the gap S%n comes out at%v mm, more than 10 substrate thicknesses: the coupled-line formulas do not hold here</translation>
    </message>
    <message>
        <source>Расширьте полосу пропускания !</source>
        <translation>Widen the pass band!</translation>
    </message>
    <message>
        <source>ширина W%n получается%w мм, меньше .1 толщины подложки: формулы связанных линий здесь неприменимы</source>
        <translation>the width W%n comes out at%w mm, less than .1 of the substrate thickness: the coupled-line formulas do not hold here</translation>
    </message>
    <message>
        <source>ширина W%n получается%w мм, больше 10 толщин подложки: формулы связанных линий здесь неприменимы</source>
        <translation>the width W%n comes out at%w mm, more than 10 substrate thicknesses: the coupled-line formulas do not hold here</translation>
    </message>
    <message>
        <source>Увеличьте сопротивление нагрузки !</source>
        <translation>Raise the load resistance!</translation>
    </message>
    <message>
        <source>не найдены ширина и зазор для сопротивлений%e и%o Ом</source>
        <translation>no width and gap found for the impedances%e and%o Ω</translation>
    </message>
    <message>
        <source>Измените полосу пропускания, сопротивление нагрузки или подложку !</source>
        <translation>Change the pass band, the load resistance or the substrate!</translation>
    </message>
    <message>
        <source>проницаемость больше 18: формулы связанных линий неприменимы</source>
        <translation>permittivity above 18: the coupled-line formulas do not hold</translation>
    </message>
    <message>
        <source>Возьмите подложку с меньшей проницаемостью !</source>
        <translation>Use a substrate of lower permittivity!</translation>
    </message>
    <message>
        <source>произведение частоты на толщину подложки больше 25 ГГц*мм: формулы дисперсии неприменимы</source>
        <translation>frequency times substrate thickness above 25 GHz*mm: the dispersion formulas do not hold</translation>
    </message>
    <message>
        <source>Возьмите более тонкую подложку !</source>
        <translation>Use a thinner substrate!</translation>
    </message>
    <message>
        <source>Отрезок W%n выполнить нельзя: %t ! %r</source>
        <translation>Section W%n cannot be made: %t! %r</translation>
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
    <name>kelvra::RecentDesigns</name>
    <message>
        <source>Недавние расчеты</source>
        <translation>Recent designs</translation>
    </message>
    <message>
        <source>(нет)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>kelvra::ReportFile</name>
    <message>
        <source>Не удалось записать файл отчета
%1
(%2)
Проверьте имя файла, папку и права доступа.</source>
        <translation>Could not write the report file
%1
(%2)
Check the file name, the folder and the permissions.</translation>
    </message>
</context>
<context>
    <name>kelvra::ResponsePlot</name>
    <message>
        <source>Баттерворта</source>
        <translation>Butterworth</translation>
    </message>
    <message>
        <source>Чебышева</source>
        <translation>Chebyshev</translation>
    </message>
    <message>
        <source>Полосковый фильтр %1, %2 порядок</source>
        <translation>Stripline filter, %1, order %2</translation>
    </message>
    <message>
        <source>Кауэра</source>
        <translation>Cauer</translation>
    </message>
    <message>
        <source>Бесселя</source>
        <translation>Bessel</translation>
    </message>
    <message>
        <source>Пассивный ФНЧ %1, %2 порядок</source>
        <translation>Passive low-pass filter, %1, order %2</translation>
    </message>
    <message>
        <source>Пассивный ФВЧ %1, %2 порядок</source>
        <translation>Passive high-pass filter, %1, order %2</translation>
    </message>
    <message>
        <source>Активный ФНЧ %1, %2 порядок</source>
        <translation>Active low-pass filter, %1, order %2</translation>
    </message>
    <message>
        <source>Активный ФВЧ %1, %2 порядок</source>
        <translation>Active high-pass filter, %1, order %2</translation>
    </message>
    <message>
        <source>Активный полосовой фильтр</source>
        <translation>Active band-pass filter</translation>
    </message>
    <message>
        <source>Центральная частота</source>
        <translation>Centre frequency</translation>
    </message>
    <message>
        <source>Частота среза</source>
        <translation>Cutoff frequency</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Сохранить рисунок (PNG)</source>
        <translation>Save picture (PNG)</translation>
    </message>
    <message>
        <source>Сохранить таблицу (CSV)</source>
        <translation>Save table (CSV)</translation>
    </message>
    <message>
        <source>Сохранить схему для SPICE (CIR)</source>
        <translation>Save circuit for SPICE (CIR)</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Усиление, дБ</source>
        <translation>Gain, dB</translation>
    </message>
    <message>
        <source>Усиление</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Групповая задержка</source>
        <translation>Group delay</translation>
    </message>
    <message>
        <source>−3 дБ</source>
        <translation>−3 dB</translation>
    </message>
    <message>
        <source>Заданная полоса</source>
        <translation>Specified band</translation>
    </message>
    <message>
        <source>Стандартные номиналы</source>
        <translation>Standard values</translation>
    </message>
    <message>
        <source>АЧХ</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>АЧХ — %1</source>
        <translation>Frequency response — %1</translation>
    </message>
    <message>
        <source>Для этого расчета характеристику построить нельзя: частота вне диапазона чисел.</source>
        <translation>The response of this design cannot be plotted: a frequency is beyond the range of numbers.</translation>
    </message>
    <message>
        <source>Характеристика появится после расчета: задайте данные и нажмите «Старт».</source>
        <translation>The response appears after a calculation: enter the data and press “Start”.</translation>
    </message>
    <message>
        <source>Частота, %1</source>
        <translation>Frequency, %1</translation>
    </message>
    <message>
        <source>Групповая задержка, %1</source>
        <translation>Group delay, %1</translation>
    </message>
    <message>
        <source>Частота %1,  усиление %2 дБ</source>
        <translation>Frequency %1,  gain %2 dB</translation>
    </message>
    <message>
        <source>,  групповая задержка %1</source>
        <translation>,  group delay %1</translation>
    </message>
    <message>
        <source>рисунок не записан</source>
        <translation>picture not written</translation>
    </message>
    <message>
        <source>Рисунок PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Схема для SPICE (*.cir)</source>
        <translation>SPICE circuit (*.cir)</translation>
    </message>
    <message>
        <source>Частота %1</source>
        <translation>Frequency %1</translation>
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
        <source>ГГц</source>
        <translation>GHz</translation>
    </message>
    <message>
        <source>нс</source>
        <translation>ns</translation>
    </message>
    <message>
        <source>мкс</source>
        <translation>µs</translation>
    </message>
    <message>
        <source>мс</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>с</source>
        <translation>s</translation>
    </message>
</context>
<context>
    <name>kelvra::ResponsePlotCommand</name>
    <message>
        <source>Не удалось записать файл
%1
(%2)
Проверьте имя файла, папку и права доступа.</source>
        <translation>Could not write the file
%1
(%2)
Check the file name, the folder and the access rights.</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>кОм</source>
        <translation>kOhm</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>нФ</source>
        <translation>nF</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>мкГ</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>АЧХ</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Стандартные номиналы (ряд %1) подобрать нельзя: %2 вне диапазона выпускаемых элементов</source>
        <translation>Standard values (series %1) cannot be chosen: %2 is outside the range of parts made</translation>
    </message>
    <message>
        <source>Стандартные номиналы (ряд %1)</source>
        <translation>Standard values (series %1)</translation>
    </message>
    <message>
        <source>График АЧХ недоступен: не найден модуль kelvra_plot.
Переустановите программу.</source>
        <translation>The frequency response plot is not available: the module kelvra_plot was not found.
Reinstall the program.</translation>
    </message>
</context>
<context>
    <name>kelvra::StandardPartsPanel</name>
    <message>
        <source>EL2 доп.</source>
        <translation>EL2 extra</translation>
    </message>
    <message>
        <source>EL4 доп.</source>
        <translation>EL4 extra</translation>
    </message>
    <message>
        <source>EL6 доп.</source>
        <translation>EL6 extra</translation>
    </message>
    <message>
        <source>EL8 доп.</source>
        <translation>EL8 extra</translation>
    </message>
    <message>
        <source>п</source>
        <translation>p</translation>
    </message>
    <message>
        <source>н</source>
        <translation>n</translation>
    </message>
    <message>
        <source>мк</source>
        <translation>µ</translation>
    </message>
    <message>
        <source>м</source>
        <translation>m</translation>
    </message>
    <message>
        <source>к</source>
        <translation>k</translation>
    </message>
    <message>
        <source>М</source>
        <translation>M</translation>
    </message>
    <message>
        <source>Г</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Ом</source>
        <translation>Ω</translation>
    </message>
    <message>
        <source>кОм</source>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>пФ</source>
        <translation>pF</translation>
    </message>
    <message>
        <source>нФ</source>
        <translation>nF</translation>
    </message>
    <message>
        <source>мкФ</source>
        <translation>µF</translation>
    </message>
    <message>
        <source>мкГ</source>
        <translation>µH</translation>
    </message>
    <message>
        <source>Ф</source>
        <translation>F</translation>
    </message>
    <message>
        <source>Гн</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Частота
среза −3 дБ</source>
        <translation>Cutoff
−3 dB</translation>
    </message>
    <message>
        <source>Неравно-
мерность</source>
        <translation>Pass-band
ripple</translation>
    </message>
    <message>
        <source>Центральная
частота</source>
        <translation>Centre
frequency</translation>
    </message>
    <message>
        <source>Коэффициент
передачи</source>
        <translation>Voltage
gain</translation>
    </message>
    <message>
        <source>Полоса
−3 дБ</source>
        <translation>Bandwidth
−3 dB</translation>
    </message>
    <message>
        <source>Rвх
на f0</source>
        <translation>Rin
at f0</translation>
    </message>
    <message>
        <source>Xвх
на f0</source>
        <translation>Xin
at f0</translation>
    </message>
    <message>
        <source>Ослабление
2f</source>
        <translation>Attenuation
at 2f</translation>
    </message>
    <message>
        <source> дБ</source>
        <translation> dB</translation>
    </message>
    <message>
        <source> Ом</source>
        <translation> Ω</translation>
    </message>
    <message>
        <source>Гц</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Ряд номиналов</source>
        <translation>Value series</translation>
    </message>
    <message>
        <source>Допуск элементов</source>
        <translation>Part tolerance</translation>
    </message>
    <message>
        <source>Окно выхода годных</source>
        <translation>Yield window</translation>
    </message>
    <message>
        <source>Элемент</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Computed</translation>
    </message>
    <message>
        <source>Номинал</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Откл., %</source>
        <translation>Dev., %</translation>
    </message>
    <message>
        <source>Разброс 5 %</source>
        <translation>Spread 5 %</translation>
    </message>
    <message>
        <source>Разброс 95 %</source>
        <translation>Spread 95 %</translation>
    </message>
    <message>
        <source>Сборки: %v из %m</source>
        <translation>Builds: %v of %m</translation>
    </message>
    <message>
        <source>Номиналы %1</source>
        <translation>%1 values</translation>
    </message>
    <message>
        <source>Расчетные значения</source>
        <translation>Computed values</translation>
    </message>
    <message>
        <source>Стандартный номинал для %1 = %2 подобрать нельзя: значение вне диапазона выпускаемых элементов (%3 … %4).</source>
        <translation>No standard value can be chosen for %1 = %2: the value is outside the range of parts made (%3 … %4).</translation>
    </message>
    <message>
        <source>Идет расчет разброса…</source>
        <translation>Computing the spread…</translation>
    </message>
    <message>
        <source>Разброс 5–95 %, допуск %1</source>
        <translation>Spread 5–95 %, tolerance %1</translation>
    </message>
    <message>
        <source>центральной частоты</source>
        <translation>of the centre frequency</translation>
    </message>
    <message>
        <source>Rвх на f0</source>
        <translation>of Rin at f0</translation>
    </message>
    <message>
        <source>частоты среза</source>
        <translation>of the cutoff frequency</translation>
    </message>
    <message>
        <source>Выход годных: %1 % сборок (отклонение %2 не более %3; %4 сборок, допуск %5)</source>
        <translation>Yield: %1 % of builds (deviation %2 within %3; %4 builds, tolerance %5)</translation>
    </message>
</context>
<context>
    <name>kelvra::Tranbi</name>
    <message>
        <source>Расчет усилителя мощности на биполярном транзисторе</source>
        <translation>Power amplifier on a bipolar transistor</translation>
    </message>
    <message>
        <source>Тип транзистора</source>
        <translation>Transistor type</translation>
    </message>
    <message>
        <source>Напряжение питания, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <source>Верхняя частота усилителя, МГц</source>
        <translation>Upper frequency of the amplifier, MHz</translation>
    </message>
    <message>
        <source>Угол отсечки, град.</source>
        <translation>Cutoff angle, deg.</translation>
    </message>
    <message>
        <source>Колебательная мощность, Вт</source>
        <translation>Output power, W</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Амплитуда напряжения 1-ой гармоники, В</source>
        <translation>1st harmonic voltage amplitude, V</translation>
    </message>
    <message>
        <source>Максимальное напряжение на коллекторе, В</source>
        <translation>Peak collector voltage, V</translation>
    </message>
    <message>
        <source>Максимальный импульсный ток коллектора, А</source>
        <translation>Peak collector pulse current, A</translation>
    </message>
    <message>
        <source>Амплитуда тока 1-ой гармоники, А</source>
        <translation>1st harmonic current amplitude, A</translation>
    </message>
    <message>
        <source>Постоянная составляющая тока коллектора, А</source>
        <translation>Collector direct current, A</translation>
    </message>
    <message>
        <source>Подводимая мощность, Вт</source>
        <translation>DC input power, W</translation>
    </message>
    <message>
        <source>КПД коллекторной цепи</source>
        <translation>Collector circuit efficiency</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая на коллекторе, Вт</source>
        <translation>Collector dissipation, W</translation>
    </message>
    <message>
        <source>Сопротивление коллекторной нагрузки, Ом</source>
        <translation>Collector load resistance, Ω</translation>
    </message>
    <message>
        <source>Мощность возбуждения, Вт</source>
        <translation>Drive power, W</translation>
    </message>
    <message>
        <source>Коэффициент усиления по мощности</source>
        <translation>Power gain</translation>
    </message>
    <message>
        <source>Амплитуда входного тока, А</source>
        <translation>Input current amplitude, A</translation>
    </message>
    <message>
        <source>Сопротивление добавочного резистора, Ом</source>
        <translation>Added input resistor, Ω</translation>
    </message>
    <message>
        <source>Входное сопротивление, Ом</source>
        <translation>Input resistance, Ω</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая транзистором, Вт</source>
        <translation>Transistor dissipation, W</translation>
    </message>
    <message>
        <source>Напряжение питания слишком высоко! Укажите другое значение.</source>
        <translation>The supply voltage is too high! Enter another value.</translation>
    </message>
    <message>
        <source>Напряжение питания должно быть больше 0.5 В: столько теряется на транзисторе! Укажите другое значение.</source>
        <translation>The supply voltage must be above 0.5 V: that much is lost across the transistor! Enter another value.</translation>
    </message>
    <message>
        <source>Угол отсечки не найден в списке! Выберите угол отсечки из списка.</source>
        <translation>The cutoff angle is not in the list! Choose a cutoff angle from the list.</translation>
    </message>
    <message>
        <source>Один из введеных параметров не соответствует реально возможным для данного транзистора! Измените данные.</source>
        <translation>One of the entered parameters is beyond what this transistor can really do! Change the data.</translation>
    </message>
    <message>
        <source>Максимальное напряжение на коллекторе выше предельно допустимого! Измените данные.</source>
        <translation>The peak collector voltage exceeds the maximum rating! Change the data.</translation>
    </message>
    <message>
        <source>Максимальный ток коллектора выше предельно допустимого! Измените данные.</source>
        <translation>The peak collector current exceeds the maximum rating! Change the data.</translation>
    </message>
</context>
<context>
    <name>kelvra::Tranpo</name>
    <message>
        <source>Расчет усилителя мощности на полевом транзисторе</source>
        <translation>Power amplifier on a field-effect transistor</translation>
    </message>
    <message>
        <source>Тип транзистора</source>
        <translation>Transistor type</translation>
    </message>
    <message>
        <source>Напряжение питания, В</source>
        <translation>Supply voltage, V</translation>
    </message>
    <message>
        <source>Верхняя частота усилителя, МГц</source>
        <translation>Upper frequency of the amplifier, MHz</translation>
    </message>
    <message>
        <source>Угол отсечки, град.</source>
        <translation>Cutoff angle, deg.</translation>
    </message>
    <message>
        <source>Колебательная мощность, Вт</source>
        <translation>Output power, W</translation>
    </message>
    <message>
        <source>Старт</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Амплитуда напряжения 1-ой гармоники, В</source>
        <translation>1st harmonic voltage amplitude, V</translation>
    </message>
    <message>
        <source>Максимальное напряжение на стоке, В</source>
        <translation>Peak drain voltage, V</translation>
    </message>
    <message>
        <source>Максимальный импульсный ток стока, А</source>
        <translation>Peak drain pulse current, A</translation>
    </message>
    <message>
        <source>Амплитуда тока 1-ой гармоники, А</source>
        <translation>1st harmonic current amplitude, A</translation>
    </message>
    <message>
        <source>Постоянная составляющая тока стока, А</source>
        <translation>Drain direct current, A</translation>
    </message>
    <message>
        <source>Подводимая мощность, Вт</source>
        <translation>DC input power, W</translation>
    </message>
    <message>
        <source>КПД стоковой цепи</source>
        <translation>Drain circuit efficiency</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая на стоке, Вт</source>
        <translation>Drain dissipation, W</translation>
    </message>
    <message>
        <source>Сопротивление нагрузки, Ом</source>
        <translation>Load resistance, Ω</translation>
    </message>
    <message>
        <source>Амплитуда напряжения на канале, В</source>
        <translation>Channel voltage amplitude, V</translation>
    </message>
    <message>
        <source>Напряжение смещения на затворе, В</source>
        <translation>Gate bias voltage, V</translation>
    </message>
    <message>
        <source>Максимальное напряжение на затворе, В</source>
        <translation>Peak gate voltage, V</translation>
    </message>
    <message>
        <source>Амплитуда тока затвора, А</source>
        <translation>Gate current amplitude, A</translation>
    </message>
    <message>
        <source>Резистивное входное сопротивление, Ом</source>
        <translation>Input resistance (resistive), Ω</translation>
    </message>
    <message>
        <source>Реактивное входное сопротивлен., Ом</source>
        <translation>Input reactance, Ω</translation>
    </message>
    <message>
        <source>Мощность возбуждения, Вт</source>
        <translation>Drive power, W</translation>
    </message>
    <message>
        <source>Коэффициент усиления по мощности</source>
        <translation>Power gain</translation>
    </message>
    <message>
        <source>Мощность рассеиваемая транзистором, Вт</source>
        <translation>Transistor dissipation, W</translation>
    </message>
    <message>
        <source>Напряжение питания слишком высоко! Укажите другое значение.</source>
        <translation>The supply voltage is too high! Enter another value.</translation>
    </message>
    <message>
        <source>Напряжение питания должно быть больше 0.5 В: столько теряется на транзисторе! Укажите другое значение.</source>
        <translation>The supply voltage must be above 0.5 V: that much is lost across the transistor! Enter another value.</translation>
    </message>
    <message>
        <source>Угол отсечки не найден в списке! Выберите угол отсечки из списка.</source>
        <translation>The cutoff angle is not in the list! Choose a cutoff angle from the list.</translation>
    </message>
    <message>
        <source>Один из введеных параметров не соответствует реально возможным для данного транзистора! Измените данные.</source>
        <translation>One of the entered parameters is beyond what this transistor can really do! Change the data.</translation>
    </message>
    <message>
        <source>Максимальное напряжение на стоке выше предельно допустимого! Измените данные.</source>
        <translation>The peak drain voltage exceeds the maximum rating! Change the data.</translation>
    </message>
    <message>
        <source>Максимальный ток стока выше предельно допустимого! Измените данные.</source>
        <translation>The peak drain current exceeds the maximum rating! Change the data.</translation>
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
<context>
    <name>kelvra::zast</name>
    <message>
        <source>Многофункциональная программа для расчета и анализа узлов и компонентов электронных схем.</source>
        <translation>A multi-purpose program for the design and analysis of electronic circuit stages and components.</translation>
    </message>
    <message>
        <source>Версия 2.23</source>
        <translation>Version 2.23</translation>
    </message>
    <message>
        <source>Автор:  </source>
        <translation>Author:  </translation>
    </message>
    <message>
        <source>Обо всех замеченных неточностях и недостатках просьба писать по адресу:</source>
        <translation>Please report any errors and shortcomings you notice to:</translation>
    </message>
</context>
</TS>

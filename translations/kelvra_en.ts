<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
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
</TS>

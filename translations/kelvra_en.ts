<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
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
</TS>

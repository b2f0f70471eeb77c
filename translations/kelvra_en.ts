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
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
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

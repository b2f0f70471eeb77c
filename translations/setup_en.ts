<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>kelvra::setup::Dial</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>kelvra::setup::Ends</name>
    <message>
        <source>Обновление Kelvra V2.2 установлено!</source>
        <translation>Kelvra V2.2 update installed!</translation>
    </message>
</context>
<context>
    <name>kelvra::setup::Installer</name>
    <message>
        <source>Укажите папку с установленной программой Kelvra!</source>
        <translation>Choose the folder where Kelvra is installed!</translation>
    </message>
    <message>
        <source>Неправильно указан путь!</source>
        <translation>The path is wrong!</translation>
    </message>
</context>
<context>
    <name>kelvra::setup::Start</name>
    <message>
        <source>Установка обновления программы Kelvra V2.23</source>
        <translation>Installing the Kelvra V2.23 update</translation>
    </message>
    <message>
        <source>Убедитесь что программа Kelvra установлена на Вашем компьютере !</source>
        <translation>Make sure that Kelvra is installed on your computer!</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Уже запущена одна версия программы установки!</source>
        <translation>The installer is already running!</translation>
    </message>
    <message>
        <source>Обновление для Kelvra не было установлено!</source>
        <translation>The Kelvra update was not installed!</translation>
    </message>
</context>
<context>
    <name>kelvra::setup::Works</name>
    <message>
        <source>Установка обновления программы Kelvra V2.23</source>
        <translation>Installing the Kelvra V2.23 update</translation>
    </message>
    <message>
        <source>Укажите путь к каталогу с установленной программой Kelvra</source>
        <translation>Enter the path to the folder where Kelvra is installed</translation>
    </message>
    <message>
        <source>Обзор</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Установить</source>
        <translation>Install</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>

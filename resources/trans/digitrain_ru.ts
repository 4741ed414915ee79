<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Simulator &quot;Radixia&quot;</source>
        <translation>Тренажёр «Radixia»</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Верно</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Неверно</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for bases between 2 and 36.&lt;br&gt;Version: %2&lt;br&gt;Copyright &amp;copy; 2026 the Radixia developers. Free software under the GNU General Public License, version 3 or later.&lt;br&gt;Written by the Radixia developers.&lt;br&gt;More about the program: the README and LICENSE files that come with it.</source>
        <translation>%1 для перевода чисел между системами счисления с основаниями от 2 до 36.&lt;br&gt;Версия: %2&lt;br&gt;Copyright &amp;copy; 2026 разработчики Radixia. Свободная программа, распространяется на условиях GNU General Public License версии 3 или более поздней.&lt;br&gt;Авторы: разработчики Radixia.&lt;br&gt;Подробнее о программе — в файлах README и LICENSE, которые поставляются вместе с ней.</translation>
    </message>
    <message>
        <source>About Radixia</source>
        <translation>О программе Radixia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановки</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>О &amp;Qt...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>О программе...</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>Изменить предустановку...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Прервать</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Результат:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начать</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тест</translation>
    </message>
    <message>
        <source>Radixia</source>
        <translation>Radixia</translation>
    </message>
    <message>
        <source>Bases (source/destination): &lt;b&gt;%1 / %2&lt;/b&gt;</source>
        <translation>Основания систем счисления (исходной/целевой): &lt;b&gt;%1 / %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Numbers range (min/max): &lt;b&gt;%1 / %2&lt;/b&gt;</source>
        <translation>Диапазон чисел (мин./макс.): &lt;b&gt;%1 / %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Inverse byte order</source>
        <translation>Обратный порядок цифр</translation>
    </message>
    <message>
        <source>Endianness: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Порядок байтов: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>not checking</source>
        <translation>не проверено</translation>
    </message>
    <message>
        <source>Task %1 in base %2, answer in base %3</source>
        <translation>Задача %1 в системе счисления с основанием %2, ответ в системе с основанием %3</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Правильный ответ: %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Ответ %1</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>You have no permission to write there.</source>
        <translation>У вас нет прав на запись туда.</translation>
    </message>
    <message>
        <source>The preset file is in use by another program.</source>
        <translation>Файл предустановок занят другой программой.</translation>
    </message>
    <message>
        <source>The old file could not be read.</source>
        <translation>Не удалось прочитать старый файл.</translation>
    </message>
    <message>
        <source>Your presets could not be moved from %1 to %2.</source>
        <translation>Не удалось перенести ваши предустановки из %1 в %2.</translation>
    </message>
    <message>
        <source>Until then, Radixia reads them from the old file, and tries to move them again at each start.</source>
        <translation>До тех пор Radixia читает их из старого файла и при каждом запуске снова пытается их перенести.</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Файл предустановок</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is no longer in the preset file %2. Your settings are unchanged.</source>
        <translation>Предустановки «%1» больше нет в файле предустановок %2. Ваши настройки не изменились.</translation>
    </message>
</context>
<context>
    <name>PresetConfDlg</name>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Bases (sourece/destination) 2 - 36</source>
        <translation>Основания систем счисления (исходной/целевой) от 2 до 36</translation>
    </message>
    <message>
        <source>Numbers range (min/max) 0 - %1</source>
        <translation>Диапазон чисел (мин./макс.) от 0 до %1</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Двоичная система</translation>
    </message>
    <message>
        <source>Inverse byte order</source>
        <translation>Обратный порядок цифр</translation>
    </message>
    <message>
        <source>Multibyte</source>
        <translation>Многобайтовые числа</translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation>Big-endian (старший байт первым)</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-endian (младший байт первым)</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Имя предустановки</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>A preset name cannot contain &quot;/&quot; or &quot;\&quot;. Please choose another name.</source>
        <translation>Имя предустановки не может содержать «/» или «\». Выберите другое имя.</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;[*]</source>
        <translation>Предустановка «%1»[*]</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Файл предустановок</translation>
    </message>
    <message>
        <source>The preset file cannot keep &quot;%1&quot; apart from &quot;General&quot;. Please choose another name.</source>
        <translation>Файл предустановок не может хранить «%1» отдельно от «General». Выберите другое имя.</translation>
    </message>
    <message>
        <source>A preset name can be at most %1 characters long. Please choose a shorter name.</source>
        <translation>Имя предустановки может содержать не более %1 символов. Выберите более короткое имя.</translation>
    </message>
    <message>
        <source>It is in use by another program; please try again in a moment.</source>
        <translation>Он занят другой программой; попробуйте ещё раз чуть позже.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Диск заполнен.</translation>
    </message>
    <message>
        <source>You have no permission to change it.</source>
        <translation>У вас нет прав на его изменение.</translation>
    </message>
    <message>
        <source>It is owned by %1.</source>
        <translation>Его владелец — %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n names (hard links), which a new version would part.</source>
        <translation>
            <numerusform>У него %n имя (жёсткая ссылка), которое новая версия отделила бы.</numerusform>
            <numerusform>У него %n имени (жёсткие ссылки), которые новая версия разъединила бы.</numerusform>
            <numerusform>У него %n имён (жёстких ссылок), которые новая версия разъединила бы.</numerusform>
        </translation>
    </message>
    <message>
        <source>It could not be read, and a new version would lose the presets in it.</source>
        <translation>Его не удалось прочитать, а новая версия потеряла бы хранящиеся в нём предустановки.</translation>
    </message>
    <message>
        <source>The preset file %1 could not be written.</source>
        <translation>Не удалось записать файл предустановок %1.</translation>
    </message>
    <message>
        <source>Your presets there are unchanged.</source>
        <translation>Ваши предустановки в нём не изменились.</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CheckedFile</name>
    <message>
        <source>%1 is a folder owned by %2</source>
        <translation>%1 — папка, владелец которой %2</translation>
    </message>
    <message>
        <source>%1 is a folder that other users may write in</source>
        <translation>%1 — папка, в которую могут писать другие пользователи</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>владелец %1 — %2</translation>
    </message>
    <message>
        <source>%1 is a link owned by %2</source>
        <translation>%1 — ссылка, владелец которой %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>the history is larger than %1 MiB, which is as much as Radixia reads; move it elsewhere, and a new one starts</source>
        <translation>история больше %1 МиБ, а больше Radixia не читает; переместите её в другое место, и начнётся новая</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a worksheet to this PDF file, or to standard output for -.</source>
        <translation>Записать рабочий лист в этот файл PDF, а для - — в стандартный вывод.</translation>
    </message>
    <message>
        <source>Deal the tasks from this preset instead of the start-up settings, which are named %1.</source>
        <translation>Составить задачи по этой предустановке, а не по начальным настройкам, которые называются %1.</translation>
    </message>
    <message>
        <source>The bases of the tasks and of their answers, 2 to 36.</source>
        <translation>Основания систем счисления задач и ответов, от 2 до 36.</translation>
    </message>
    <message>
        <source>The numbers the tasks are dealt from, 0 to %1.</source>
        <translation>Числа, из которых составляются задачи, от 0 до %1.</translation>
    </message>
    <message>
        <source>Numbers in base 2 are written least significant digit first.</source>
        <translation>Числа в двоичной системе записываются начиная с младшей цифры.</translation>
    </message>
    <message>
        <source>Numbers in base 2 or 16 of a range above 255 are written with their two bytes exchanged.</source>
        <translation>Числа с основанием 2 или 16 в диапазоне выше 255 записываются с переставленными байтами.</translation>
    </message>
    <message>
        <source>The signed form of the numbers of base 10: unsigned, twos (two&apos;s complement), ones (one&apos;s complement) or sign-magnitude, 8 bits wide up to 255 and 16 above.</source>
        <translation>Форма чисел со знаком с основанием 10: unsigned (без знака), twos (дополнительный код), ones (обратный код) или sign-magnitude (прямой код), шириной 8 бит до 255 и 16 бит выше.</translation>
    </message>
    <message>
        <source>The seed that deals the tasks, 0 to %1 (default: a new one, printed on the sheet).</source>
        <translation>Номер варианта, по которому составляются задачи, от 0 до %1 (по умолчанию новый, он печатается на листе).</translation>
    </message>
    <message>
        <source>The title of the sheet (default: the preset and the bases).</source>
        <translation>Заголовок листа (по умолчанию — предустановка и основания).</translation>
    </message>
    <message>
        <source>What the key after the tasks shows: nothing, the right answers, or the answers with their worked steps (default answers).</source>
        <translation>Что показывает ключ после задач: ничего, правильные ответы или ответы с ходом решения (по умолчанию answers).</translation>
    </message>
    <message>
        <source>The paper size (default: the one of the locale).</source>
        <translation>Формат бумаги (по умолчанию — по региональным настройкам).</translation>
    </message>
    <message>
        <source>The language of the sheet (default: the one of the locale).</source>
        <translation>Язык листа (по умолчанию — по региональным настройкам).</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>неожиданный аргумент «%1»</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 задан больше одного раза</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet FILE.pdf, which is missing</source>
        <translation>%1 задаётся вместе с --worksheet ФАЙЛ.pdf, а его нет</translation>
    </message>
    <message>
        <source>--worksheet needs the name of the PDF file to write</source>
        <translation>для --worksheet нужно имя записываемого файла PDF</translation>
    </message>
    <message>
        <source>--preset needs the name of a preset</source>
        <translation>для --preset нужно имя предустановки</translation>
    </message>
    <message>
        <source>--bases takes the source and the destination base, each from %1 to %2, as SOURCE,DESTINATION, not &quot;%3&quot;</source>
        <translation>--bases принимает исходное и целевое основание, каждое от %1 до %2, в виде ИСХОДНОЕ,ЦЕЛЕВОЕ, а не «%3»</translation>
    </message>
    <message>
        <source>--range takes the smallest and the largest number, from 0 to %1, as MIN-MAX, not &quot;%2&quot;</source>
        <translation>--range принимает наименьшее и наибольшее число, от 0 до %1, в виде MIN-MAX, а не «%2»</translation>
    </message>
    <message>
        <source>--signed takes unsigned, twos, ones or sign-magnitude, not &quot;%1&quot;</source>
        <translation>--signed принимает unsigned, twos, ones или sign-magnitude, а не «%1»</translation>
    </message>
    <message>
        <source>--tasks takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--tasks принимает целое число от %1 до %2, а не «%3»</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed принимает целое число от 0 до %1, а не «%2»</translation>
    </message>
    <message>
        <source>--key takes none, answers or steps, not &quot;%1&quot;</source>
        <translation>--key принимает none, answers или steps, а не «%1»</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper принимает a4 или letter, а не «%1»</translation>
    </message>
    <message>
        <source>--language takes %1, not &quot;%2&quot;</source>
        <translation>--language принимает %1, а не «%2»</translation>
    </message>
    <message>
        <source>the preset file %1 is not a regular file</source>
        <translation>файл предустановок %1 не является обычным файлом</translation>
    </message>
    <message>
        <source>the preset file %1 cannot be read</source>
        <translation>не удаётся прочитать файл предустановок %1</translation>
    </message>
    <message>
        <source>there is no preset &quot;%1&quot; in %2</source>
        <translation>в %2 нет предустановки «%1»</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal: send standard output to a file or a program</source>
        <translation>PDF не выводится на терминал: направьте стандартный вывод в файл или программу</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>не удаётся записать в стандартный вывод: %1</translation>
    </message>
    <message>
        <source>argument %1 is not UTF-8, and a file or preset cannot be named by it as it stands</source>
        <translation>аргумент %1 не в UTF-8, и назвать им файл или предустановку в таком виде нельзя</translation>
    </message>
    <message>
        <source>--point takes none, fixed or floating, not &quot;%1&quot;</source>
        <translation>--point принимает none, fixed или floating, а не «%1»</translation>
    </message>
    <message>
        <source>--fraction-bits takes a whole number from 1 to 15, not &quot;%1&quot;</source>
        <translation>--fraction-bits принимает целое число от 1 до 15, а не «%1»</translation>
    </message>
    <message>
        <source>How base 10 reads the patterns of base 2 or 16: as whole numbers (none), in fixed point, or in floating point (IEEE 754 half precision above 255, an 8-bit minifloat up to it).</source>
        <translation>Как основание 10 читает коды с основанием 2 или 16: как целые числа (none), с фиксированной точкой (fixed) или с плавающей точкой (floating: выше 255 — IEEE 754 половинной точности, до 255 — 8-битный minifloat).</translation>
    </message>
    <message>
        <source>The bits after the point in fixed point, 1 to the width less one (default 4).</source>
        <translation>Биты после точки при фиксированной точке, от 1 до ширины без одного (по умолчанию 4).</translation>
    </message>
    <message>
        <source>Radixia, a drill for converting whole numbers between bases 2 to 36. Without options it opens its window; with --worksheet it writes a worksheet of tasks and its key as PDF, with --questions the tasks as quiz questions for Moodle, and needs no display.</source>
        <translation>Radixia — тренажёр перевода целых чисел между системами счисления с основаниями от 2 до 36. Без параметров открывает своё окно; с параметром --worksheet записывает в PDF рабочий лист с задачами и ключ к нему, с параметром --questions — задачи как тестовые вопросы для Moodle, и дисплей для этого не нужен.</translation>
    </message>
    <message>
        <source>Write the tasks as quiz questions for Moodle to this file: GIFT for a name ending in .gift or .txt, Moodle XML for .xml.</source>
        <translation>Записать задачи как тестовые вопросы для Moodle в этот файл: GIFT для имени с окончанием .gift или .txt, Moodle XML для .xml.</translation>
    </message>
    <message>
        <source>With --worksheet, a sheet for every pupil of this class list, one pupil a line: a name, and optionally a comma and an ID number. The marks go beside the PDF, in a CSV file of its name with %1 in place of .pdf.</source>
        <translation>Вместе с --worksheet — лист для каждого ученика из этого списка класса, по ученику в строке: имя и, если нужно, запятая и идентификационный номер. Оценки записываются рядом с PDF в файл CSV с его именем, где вместо .pdf стоит %1.</translation>
    </message>
    <message>
        <source>The number of tasks, %1 to %2, or to %3 questions (default %4).</source>
        <translation>Число задач, от %1 до %2, или до %3 вопросов (по умолчанию %4).</translation>
    </message>
    <message>
        <source>--worksheet and --questions each write a file of their own: give one of them</source>
        <translation>--worksheet и --questions записывают каждый свой файл: укажите только один из них</translation>
    </message>
    <message>
        <source>--%1 goes with --worksheet FILE.pdf, not with --questions</source>
        <translation>--%1 задаётся вместе с --worksheet ФАЙЛ.pdf, а не с --questions</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet FILE.pdf or --questions FILE, and neither is given</source>
        <translation>%1 задаётся вместе с --worksheet ФАЙЛ.pdf или --questions ФАЙЛ, а нет ни того, ни другого</translation>
    </message>
    <message>
        <source>--questions needs the name of the file to write</source>
        <translation>для --questions нужно имя записываемого файла</translation>
    </message>
    <message>
        <source>--questions writes GIFT to a file named .gift or .txt, or Moodle XML to one named .xml, not &quot;%1&quot;</source>
        <translation>--questions записывает GIFT в файл с расширением .gift или .txt, а Moodle XML — в файл с расширением .xml, а не «%1»</translation>
    </message>
    <message>
        <source>--class needs the name of the class list to read</source>
        <translation>для --class нужно имя читаемого списка класса</translation>
    </message>
    <message>
        <source>line %1 of the class list %2 names no pupil: %3</source>
        <translation>строка %1 списка класса %2 не называет ученика: %3</translation>
    </message>
    <message>
        <source>; nor do lines %1</source>
        <translation>; как и строки %1</translation>
    </message>
    <message>
        <source>the sheets of a class go to a file, beside the file of their marks, not to standard output</source>
        <translation>листы класса записываются в файл рядом с файлом оценок, а не в стандартный вывод</translation>
    </message>
    <message>
        <source>the sheets or their marks would be written over the class list %1: name the PDF otherwise</source>
        <translation>листы или их оценки записались бы поверх списка класса %1: назовите PDF иначе</translation>
    </message>
    <message>
        <source>cannot write the marks to %1: %2; the sheets are written to %3</source>
        <translation>не удаётся записать оценки в %1: %2; листы записаны в %3</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>Your answer is the task copied, not converted.</source>
        <translation>Ваш ответ — переписанная задача, а не её перевод.</translation>
    </message>
    <message>
        <source>Your answer is written in the base of the task.</source>
        <translation>Ваш ответ записан в системе счисления задачи.</translation>
    </message>
    <message>
        <source>Your answer has the right digits in reverse order.</source>
        <translation>В вашем ответе правильные цифры, но в обратном порядке.</translation>
    </message>
    <message>
        <source>Your answer has the two bytes of the 16-bit value exchanged.</source>
        <translation>В вашем ответе переставлены местами два байта 16-битного значения.</translation>
    </message>
    <message>
        <source>Your answer has one digit wrong.</source>
        <translation>В вашем ответе одна цифра неверна.</translation>
    </message>
    <message>
        <source>You read the pattern as unsigned.</source>
        <translation>Вы прочитали код как число без знака.</translation>
    </message>
    <message>
        <source>Your answer has the wrong sign.</source>
        <translation>В вашем ответе неверный знак.</translation>
    </message>
    <message>
        <source>Your answer would be right in two&apos;s complement.</source>
        <translation>Ваш ответ был бы верен в дополнительном коде.</translation>
    </message>
    <message>
        <source>Your answer would be right in one&apos;s complement.</source>
        <translation>Ваш ответ был бы верен в обратном коде.</translation>
    </message>
    <message>
        <source>Your answer would be right in sign and magnitude.</source>
        <translation>Ваш ответ был бы верен в прямом коде.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit two&apos;s complement: %2 to %3.</source>
        <translation>Ваш ответ вне диапазона %1-битного дополнительного кода: от %2 до %3.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit one&apos;s complement: %2 to %3.</source>
        <translation>Ваш ответ вне диапазона %1-битного обратного кода: от %2 до %3.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit sign and magnitude: %2 to %3.</source>
        <translation>Ваш ответ вне диапазона %1-битного прямого кода: от %2 до %3.</translation>
    </message>
    <message>
        <source>Top bit 0 (%1 &lt; %2), so the number is %1</source>
        <translation>Старший бит 0 (%1 &lt; %2), значит, число равно %1</translation>
    </message>
    <message>
        <source>Top bit 1 (%1 ≥ %2), so −(%3 − %1) = %4</source>
        <translation>Старший бит 1 (%1 ≥ %2), значит, −(%3 − %1) = %4</translation>
    </message>
    <message>
        <source>Top bit 1 (%1 ≥ %2), so −(%1 − %2) = %3</source>
        <translation>Старший бит 1 (%1 ≥ %2), значит, −(%1 − %2) = %3</translation>
    </message>
    <message>
        <source>Top bit 1 (%1 ≥ %2), so %1 − %3 = %4</source>
        <translation>Старший бит 1 (%1 ≥ %2), значит, %1 − %3 = %4</translation>
    </message>
    <message>
        <source>%1 is not negative, so the pattern is %1 itself</source>
        <translation>%1 неотрицательно, поэтому код — само число %1</translation>
    </message>
    <message>
        <source>%1 is the negative zero: %2 − %3 = %4</source>
        <translation>%1 — отрицательный ноль: %2 − %3 = %4</translation>
    </message>
    <message>
        <source>%1 is negative: %2 − %3 = %4</source>
        <translation>%1 отрицательно: %2 − %3 = %4</translation>
    </message>
    <message>
        <source>%1 is the negative zero: %2 + %3 = %4</source>
        <translation>%1 — отрицательный ноль: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>%1 is negative: %2 + %3 = %4</source>
        <translation>%1 отрицательно: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>%1: digits reversed, %2</source>
        <translation>%1: цифры в обратном порядке, %2</translation>
    </message>
    <message>
        <source>%1: bytes exchanged, %2</source>
        <translation>%1: байты переставлены, %2</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3, remainder %4</source>
        <translation>%1 ÷ %2 = %3, остаток %4</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3, remainder %4, the digit %5</source>
        <translation>%1 ÷ %2 = %3, остаток %4, то есть цифра %5</translation>
    </message>
    <message>
        <source>Remainders from the last to the first: %1 (base %2)</source>
        <translation>Остатки от последнего к первому: %1 (по основанию %2)</translation>
    </message>
    <message>
        <source>Remainders from the last to the first, with leading zeros: %1 (base %2)</source>
        <translation>Остатки от последнего к первому, с ведущими нулями: %1 (по основанию %2)</translation>
    </message>
    <message>
        <source>Check: %1 is %2 in base 2, its bits inverted %3</source>
        <translation>Проверка: %1 в двоичной системе — %2, с инвертированными битами — %3</translation>
    </message>
    <message>
        <source>Check: %1 is %2 in base 2, its bits inverted %3, which is %4</source>
        <translation>Проверка: %1 в двоичной системе — %2, с инвертированными битами — %3, то есть %4</translation>
    </message>
    <message>
        <source>Check: %1 is %2 in %3 bits, with the sign bit 1 in front %4, which is %5</source>
        <translation>Проверка: %1 — это %2 в %3 битах, со знаковым битом 1 впереди — %4, то есть %5</translation>
    </message>
    <message>
        <source>%1 + 1 = %2, which is %3</source>
        <translation>%1 + 1 = %2, то есть %3</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Правильный ответ: %1</translation>
    </message>
    <message>
        <source>%1 (base %2) = %3</source>
        <translation>%1 (по основанию %2) = %3</translation>
    </message>
    <message>
        <source>%1 (base %2) = %3 = %4</source>
        <translation>%1 (по основанию %2) = %3 = %4</translation>
    </message>
    <message>
        <source>%1 (base %2, %3) = %4 = %5</source>
        <translation>%1 (по основанию %2, %3) = %4 = %5</translation>
    </message>
    <message>
        <source>Each %1 digits of base %2 from the right make one digit of base %3: %4, together %5</source>
        <translation>Каждая группа из %1 цифр по основанию %2 справа — одна цифра по основанию %3: %4, вместе %5</translation>
    </message>
    <message>
        <source>Each digit of base %2 makes %1 digits of base %3: %4, together %5</source>
        <translation>Каждая цифра по основанию %2 — группа из %1 цифр по основанию %3: %4, вместе %5</translation>
    </message>
</context>
<context>
    <name>HistoryModel</name>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Предустановка</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Основания</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Missed values</source>
        <translation>Числа с ошибками</translation>
    </message>
</context>
<context>
    <name>HistoryPlot</name>
    <message>
        <source>Plot of the scores and times</source>
        <translation>График результатов и времени</translation>
    </message>
    <message>
        <source>No rounds to show.</source>
        <translation>Нет раундов для показа.</translation>
    </message>
    <message>
        <source>Rounds: %1, from %2 to %3. Mean score: %4 from 10. Mean time: %5 s.</source>
        <translation>Раундов: %1, с %2 по %3. Средний результат: %4 из 10. Среднее время: %5 с.</translation>
    </message>
    <message>
        <source>Score, from 0 to 10 (left)</source>
        <translation>Результат от 0 до 10 (слева)</translation>
    </message>
    <message>
        <source>Seconds per round (right)</source>
        <translation>Секунд на раунд (справа)</translation>
    </message>
    <message>
        <source>Mean of the last %1 scores: %2 from 10.</source>
        <translation>Среднее последних результатов (%1): %2 из 10.</translation>
    </message>
    <message>
        <source>Mean of the last 10 scores</source>
        <translation>Среднее последних 10 результатов</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History of rounds</source>
        <translation>История раундов</translation>
    </message>
    <message>
        <source>&amp;Source base:</source>
        <translation>&amp;Исходное основание:</translation>
    </message>
    <message>
        <source>&amp;Destination base:</source>
        <translation>&amp;Целевое основание:</translation>
    </message>
    <message>
        <source>Rounds, newest first</source>
        <translation>Раунды, сначала новые</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Экспорт в CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: %2.</source>
        <translation>Не удалось прочитать файл истории %1: %2.</translation>
    </message>
    <message>
        <source>Rounds shown: %1 of %2.</source>
        <translation>Показано раундов: %1 из %2.</translation>
    </message>
    <message>
        <source>Lines of the file that are not rounds, left out: %1.</source>
        <translation>Пропущено строк файла, которые не являются раундами: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт в CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2. Nothing has been changed there.</source>
        <translation>Не удалось записать раунды в %1: %2. Там ничего не изменено.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Экспортировано в %1.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: it is not a regular file.</source>
        <translation>Не удалось прочитать файл истории %1: это не обычный файл.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: it is larger than %2 MiB.</source>
        <translation>Не удалось прочитать файл истории %1: он больше %2 МиБ.</translation>
    </message>
    <message>
        <source>The rounds were not exported to %1: it is not a regular file. Nothing has been changed there.</source>
        <translation>Раунды не экспортированы в %1: это не обычный файл. Там ничего не изменено.</translation>
    </message>
    <message>
        <source>The rounds were written to %1, but its folder could not be synced: %2. The file may be lost if the system stops before it has written it out.</source>
        <translation>Раунды записаны в %1, но его папку не удалось синхронизировать с диском: %2. Файл может потеряться, если система остановится раньше, чем сама запишет его.</translation>
    </message>
    <message>
        <source>&amp;Rounds</source>
        <translation>&amp;Раунды</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Прогресс</translation>
    </message>
</context>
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
        <source>Result: %1, %2</source>
        <translation>Результат: %1, %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>This round could not be added to the history of rounds in %1: %2.

The drill goes on as usual, but rounds are not kept while this lasts. Nothing that is in the way has been changed or removed. This message is not shown again until Radixia is started anew.</source>
        <translation>Не удалось добавить этот раунд в историю раундов в %1: %2.

Тренировка продолжается как обычно, но раунды пока не сохраняются. Ничего из того, что мешает записи, не изменено и не удалено. Это сообщение больше не появится до следующего запуска Radixia.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Практика</translation>
    </message>
    <message>
        <source>Retry Mistakes</source>
        <translation>Повторить ошибки</translation>
    </message>
    <message>
        <source>Review Due</source>
        <translation>Повторение по графику</translation>
    </message>
    <message>
        <source>Review Due (%1)</source>
        <translation>Повторение по графику (%1)</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>История...</translation>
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
    <message>
        <source>The preset file %1 could not be read, so the Preset menu lists none of its presets. Radixia leaves the file as it is and does not write over it.</source>
        <translation>Не удалось прочитать файл предустановок %1, поэтому в меню «Предустановки» нет ни одной из его предустановок. Radixia оставляет файл как есть и не перезаписывает его.</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Рабочий лист...</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Задача %1</translation>
    </message>
    <message>
        <source>Mark %1</source>
        <translation>Оценка %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Результат</translation>
    </message>
    <message>
        <source>Score in per cent</source>
        <translation>Результат в процентах</translation>
    </message>
    <message>
        <source>Two&apos;s complement, %1 bits</source>
        <translation>Дополнительный код, %1 бит</translation>
    </message>
    <message>
        <source>One&apos;s complement, %1 bits</source>
        <translation>Обратный код, %1 бит</translation>
    </message>
    <message>
        <source>Sign and magnitude, %1 bits</source>
        <translation>Прямой код, %1 бит</translation>
    </message>
    <message>
        <source>Numbers in base 2 are written least significant digit first.</source>
        <translation>Числа в двоичной системе записываются начиная с младшей цифры.</translation>
    </message>
    <message>
        <source>Numbers in base %1 and base %2 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Числа с основаниями %1 и %2 записываются с переставленными байтами своего 16-битного значения.</translation>
    </message>
    <message>
        <source>Numbers in base %1 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Числа с основанием %1 записываются с переставленными байтами своего 16-битного значения.</translation>
    </message>
    <message>
        <source>Review Due (%1, and %2 in other skills)</source>
        <translation>Повторение по графику (%1, и ещё %2 в других навыках)</translation>
    </message>
    <message>
        <source>Review Due (%1 in other skills)</source>
        <translation>Повторение по графику (%1 в других навыках)</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>без знака</translation>
    </message>
    <message>
        <source>two&apos;s complement</source>
        <translation>дополнительный код</translation>
    </message>
    <message>
        <source>one&apos;s complement</source>
        <translation>обратный код</translation>
    </message>
    <message>
        <source>sign and magnitude</source>
        <translation>прямой код</translation>
    </message>
    <message>
        <source>Fixed point Q%1.%2, %3</source>
        <translation>Фиксированная запятая Q%1.%2, %3</translation>
    </message>
    <message>
        <source>Floating point, IEEE 754 half precision</source>
        <translation>Плавающая запятая, половинная точность IEEE 754</translation>
    </message>
    <message>
        <source>Floating point, 8-bit minifloat</source>
        <translation>Плавающая запятая, 8-битный минифлоат</translation>
    </message>
</context>
<context>
    <name>MissedModel</name>
    <message>
        <source>The value %1 in base %2</source>
        <translation>Число %1 в системе с основанием %2</translation>
    </message>
    <message>
        <source>Due on %1</source>
        <translation>К повторению %1</translation>
    </message>
    <message>
        <source>retired</source>
        <translation>выучена</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Задание</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Ошибки</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Последняя ошибка</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Ячейка</translation>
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
        <translation>Big-endian</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-endian</translation>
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
    <message>
        <source>Source base</source>
        <translation>Исходное основание</translation>
    </message>
    <message>
        <source>Destination base</source>
        <translation>Целевое основание</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Наибольшее значение</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Наименьшее значение</translation>
    </message>
    <message>
        <source>Numbers in base 2, in the tasks and in your answers, are written least significant bit first: all their binary digits in reverse order, the fill zeros included (6 is 01100000). Offered for ranges up to 255.</source>
        <translation>Числа в двоичной системе, в задачах и в ваших ответах, записываются начиная с младшего бита: все их двоичные цифры в обратном порядке, включая дополняющие нули (6 — это 01100000). Доступно для диапазонов до 255.</translation>
    </message>
    <message>
        <source>In ranges above 255, numbers in base 2 and 16, in the tasks and in your answers, have the two bytes of their 16-bit value exchanged, which writes the low byte first (500, hexadecimal 01f4, is f401).</source>
        <translation>В диапазонах больше 255 у чисел в двоичной и шестнадцатеричной системах, в задачах и в ваших ответах, два байта 16-битного значения переставлены местами, так что младший байт записывается первым (500, шестнадцатерично 01f4, — это f401).</translation>
    </message>
    <message>
        <source>Numbers are written as usual: the two bytes of a 16-bit value keep their order, the high byte first (500 is 01f4 in base 16).</source>
        <translation>Числа записываются как обычно: два байта 16-битного значения остаются в своём порядке, старший байт первым (500 в шестнадцатеричной системе — 01f4).</translation>
    </message>
    <message>
        <source>Signed numbers</source>
        <translation>Числа со знаком</translation>
    </message>
    <message>
        <source>Signed form</source>
        <translation>Представление чисел со знаком</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Без знака</translation>
    </message>
    <message>
        <source>Numbers from 0 up, as in the other drills: 11111011 is 251.</source>
        <translation>Числа от 0 и выше, как в остальных упражнениях: 11111011 — это 251.</translation>
    </message>
    <message>
        <source>Two&apos;s complement</source>
        <translation>Дополнительный код</translation>
    </message>
    <message>
        <source>A pattern with the top bit set stands for itself less 2 to the power of the width: 11111011 is 251 − 256 = −5.</source>
        <translation>Код с единицей в старшем бите означает своё значение минус 2 в степени разрядности: 11111011 — это 251 − 256 = −5.</translation>
    </message>
    <message>
        <source>One&apos;s complement</source>
        <translation>Обратный код</translation>
    </message>
    <message>
        <source>A negative number has the bits of its magnitude inverted: 11111011 is −4, and 11111111 is the negative zero.</source>
        <translation>У отрицательного числа инвертированы биты его модуля: 11111011 — это −4, а 11111111 — отрицательный ноль.</translation>
    </message>
    <message>
        <source>Sign and magnitude</source>
        <translation>Прямой код</translation>
    </message>
    <message>
        <source>The top bit is the sign, the other bits are the magnitude: 11111011 is −123, and 10000000 is the negative zero.</source>
        <translation>Старший бит — знак, остальные биты — модуль: 11111011 — это −123, а 10000000 — отрицательный ноль.</translation>
    </message>
    <message>
        <source>The numbers in base 10, in the tasks and in your answers, are signed: each stands for a bit pattern of 8 bits in ranges up to 255, and of 16 bits above, which the other base shows. Offered where one of the bases is 10.</source>
        <translation>Числа в десятичной системе, в заданиях и в ваших ответах, — со знаком: каждое означает двоичный код из 8 бит в диапазонах до 255 и из 16 бит выше, который показывает другая система. Доступно, когда одна из систем — десятичная.</translation>
    </message>
    <message>
        <source>Signed form:</source>
        <translation>Представление чисел со знаком:</translation>
    </message>
    <message>
        <source>Numbers with a point</source>
        <translation>Числа с запятой</translation>
    </message>
    <message>
        <source>Reading with a point</source>
        <translation>Чтение с запятой</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Whole numbers, as in the other drills: 00011000 is 24.</source>
        <translation>Целые числа, как в других упражнениях: 00011000 — это 24.</translation>
    </message>
    <message>
        <source>Fixed point</source>
        <translation>Фиксированная запятая</translation>
    </message>
    <message>
        <source>The pattern&apos;s value, in the signed form, divided by 2 to the power of the bits after the point: 0001.1000 is 24 / 16 = 1.5.</source>
        <translation>Значение шаблона в представлении со знаком, делённое на 2 в степени числа битов после запятой: 0001.1000 — это 24 / 16 = 1,5.</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Плавающая запятая</translation>
    </message>
    <message>
        <source>A sign bit, exponent bits less their bias, and fraction bits after a hidden 1, as IEEE 754 defines them: half precision of 16 bits in ranges above 255, and up to 255 an 8-bit minifloat of 4 exponent bits and 3 fraction bits. The signed form does not apply.</source>
        <translation>Бит знака, биты порядка за вычетом смещения и биты дробной части после скрытой 1, как их определяет IEEE 754: половинная точность в 16 битов в диапазонах выше 255 и до 255 8-битный минифлоат с 4 битами порядка и 3 битами дробной части. Представление чисел со знаком не применяется.</translation>
    </message>
    <message>
        <source>The numbers in base 10, in the tasks and in your answers, have a point: each stands for a bit pattern of 8 bits in ranges up to 255, and of 16 bits above, which the other base shows. Offered where one of the bases is 10 and the other 2 or 16.</source>
        <translation>Числа в десятичной системе, в заданиях и в ваших ответах, имеют запятую: каждое означает шаблон битов, 8-битный в диапазонах до 255 и 16-битный выше, который показывает другая система. Предлагается, когда одна из систем десятичная, а другая двоичная или шестнадцатеричная.</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Чтение:</translation>
    </message>
    <message>
        <source>Bits after the point</source>
        <translation>Биты после запятой</translation>
    </message>
    <message>
        <source>How many bits of the pattern stand after the binary point in fixed point: 4 of 8 bits make Q4.4, whose step is 1/16.</source>
        <translation>Сколько битов шаблона стоит после двоичной запятой в фиксированной запятой: 4 из 8 битов дают Q4.4 с шагом 1/16.</translation>
    </message>
    <message>
        <source>Bits after the point:</source>
        <translation>Биты после запятой:</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Write each number of base %1 in base %2.</source>
        <translation>Запишите каждое число из системы с основанием %1 в системе с основанием %2.</translation>
    </message>
    <message>
        <source>Numbers in base 2 are written least significant digit first.</source>
        <translation>Числа в двоичной системе записываются начиная с младшей цифры.</translation>
    </message>
    <message>
        <source>Numbers in base %1 and base %2 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Числа с основаниями %1 и %2 записываются с переставленными байтами своего 16-битного значения.</translation>
    </message>
    <message>
        <source>Numbers in base %1 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Числа с основанием %1 записываются с переставленными байтами своего 16-битного значения.</translation>
    </message>
    <message>
        <source>The numbers are signed, in %1-bit two&apos;s complement.</source>
        <translation>Числа со знаком, в %1-битном дополнительном коде.</translation>
    </message>
    <message>
        <source>The numbers are signed, in %1-bit one&apos;s complement.</source>
        <translation>Числа со знаком, в %1-битном обратном коде.</translation>
    </message>
    <message>
        <source>The numbers are signed, in %1-bit sign and magnitude.</source>
        <translation>Числа со знаком, в %1-битном прямом коде.</translation>
    </message>
    <message>
        <source>base %1 to base %2</source>
        <translation>из системы с основанием %1 в систему с основанием %2</translation>
    </message>
    <message>
        <source>numbers %1 to %2</source>
        <translation>числа от %1 до %2</translation>
    </message>
    <message>
        <source>binary least significant digit first</source>
        <translation>двоичные числа с младшей цифры</translation>
    </message>
    <message>
        <source>bytes exchanged</source>
        <translation>байты переставлены</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>вариант %1</translation>
    </message>
    <message>
        <source>%1: base %2 to base %3</source>
        <translation>%1: из системы с основанием %2 в систему с основанием %3</translation>
    </message>
    <message>
        <source>two&apos;s complement, %1 bits</source>
        <translation>дополнительный код, %1 бит</translation>
    </message>
    <message>
        <source>one&apos;s complement, %1 bits</source>
        <translation>обратный код, %1 бит</translation>
    </message>
    <message>
        <source>sign and magnitude, %1 bits</source>
        <translation>прямой код, %1 бит</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, unsigned.</source>
        <translation>Каждое число в десятичной системе означает шаблон из %1 битов в фиксированной запятой Q%2.%3, без знака.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, two&apos;s complement.</source>
        <translation>Каждое число в десятичной системе означает шаблон из %1 битов в фиксированной запятой Q%2.%3, дополнительный код.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, one&apos;s complement.</source>
        <translation>Каждое число в десятичной системе означает шаблон из %1 битов в фиксированной запятой Q%2.%3, обратный код.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, sign and magnitude.</source>
        <translation>Каждое число в десятичной системе означает шаблон из %1 битов в фиксированной запятой Q%2.%3, прямой код.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of 16 bits in IEEE 754 half precision: a sign bit, 5 exponent bits of bias 15 and 10 fraction bits.</source>
        <translation>Каждое число в десятичной системе означает шаблон из 16 битов в половинной точности IEEE 754: бит знака, 5 битов порядка со смещением 15 и 10 битов дробной части.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for an 8-bit minifloat: a sign bit, 4 exponent bits of bias 7 and 3 fraction bits.</source>
        <translation>Каждое число в десятичной системе означает 8-битный минифлоат: бит знака, 4 бита порядка со смещением 7 и 3 бита дробной части.</translation>
    </message>
    <message>
        <source>fixed point Q%1.%2</source>
        <translation>фиксированная запятая Q%1.%2</translation>
    </message>
    <message>
        <source>floating point, IEEE 754 half precision</source>
        <translation>плавающая запятая, половинная точность IEEE 754</translation>
    </message>
    <message>
        <source>floating point, 8-bit minifloat</source>
        <translation>плавающая запятая, 8-битный минифлоат</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Рабочий лист</translation>
    </message>
    <message>
        <source>Tasks from the settings in force, %1: %2.</source>
        <translation>Задачи по текущим настройкам, %1: %2.</translation>
    </message>
    <message>
        <source>Number of &amp;tasks:</source>
        <translation>Число &amp;задач:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Номер &amp;варианта:</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Новый вариант</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>З&amp;аголовок:</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Ключ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Правильные ответы</translation>
    </message>
    <message>
        <source>Right answers with worked steps</source>
        <translation>Правильные ответы с ходом решения</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Бумага:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>&amp;Open in the PDF viewer after saving, to print it</source>
        <translation>&amp;Открыть после сохранения в просмотрщике PDF для печати</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Сохранить PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>рабочий-лист</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Сохранить рабочий лист</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Файлы PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2. Nothing has been changed there.</source>
        <translation>Не удалось записать рабочий лист в %1: %2. Там ничего не изменилось.</translation>
    </message>
    <message>
        <source>Saved to %1. Pages: %2 of tasks, %3 of the key.</source>
        <translation>Сохранено в %1. Страниц: %2 с задачами, %3 с ключом.</translation>
    </message>
    <message>
        <source>Saved to %1. Pages of tasks: %2.</source>
        <translation>Сохранено в %1. Страниц с задачами: %2.</translation>
    </message>
    <message>
        <source>No PDF viewer could be started; open the file to print it.</source>
        <translation>Не удалось запустить просмотрщик PDF; откройте файл, чтобы напечатать его.</translation>
    </message>
    <message>
        <source>C&amp;lass List...</source>
        <translation>Список к&amp;ласса...</translation>
    </message>
    <message>
        <source>&amp;Without Class</source>
        <translation>Б&amp;ез класса</translation>
    </message>
    <message>
        <source>No class list: one sheet for everyone.</source>
        <translation>Без списка класса: один лист для всех.</translation>
    </message>
    <message>
        <source>Save &amp;Questions...</source>
        <translation>Сохранить воп&amp;росы...</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>вопросы</translation>
    </message>
    <message>
        <source>Save Questions</source>
        <translation>Сохранить вопросы</translation>
    </message>
    <message>
        <source>GIFT files for Moodle (*.gift *.txt);;Moodle XML files (*.xml)</source>
        <translation>Файлы GIFT для Moodle (*.gift *.txt);;Файлы Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Список класса</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Списки классов (*.csv *.txt);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The class list %1 cannot be used: %2. One sheet is saved for everyone.</source>
        <translation>Список класса %1 нельзя использовать: %2. Сохраняется один лист для всех.</translation>
    </message>
    <message>
        <source>Pupils in %1: %2, a sheet each, and a CSV file of their marks beside the PDF.</source>
        <translation>Учеников в %1: %2, у каждого свой лист, а рядом с PDF — файл CSV для их оценок.</translation>
    </message>
    <message>
        <source>The sheets or their marks would be written over the class list %1. Nothing has been written; save the PDF under another name.</source>
        <translation>Листы или их оценки записались бы поверх списка класса %1. Ничего не записано; сохраните PDF под другим именем.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>Not read, and so without a sheet: %1.</source>
        <translation>Не прочитано, поэтому без листа: %1.</translation>
    </message>
    <message>
        <source>The sheets are saved to %1, but their marks could not be written to %2: %3.</source>
        <translation>Листы сохранены в %1, но их оценки не удалось записать в %2: %3.</translation>
    </message>
    <message>
        <source>The marks are in %1.</source>
        <translation>Оценки — в %1.</translation>
    </message>
    <message>
        <source>The questions could not be written to %1: %2. Nothing has been changed there.</source>
        <translation>Не удалось записать вопросы в %1: %2. Там ничего не изменилось.</translation>
    </message>
    <message>
        <source>Saved %1 questions to %2, for Moodle&apos;s question bank import.</source>
        <translation>Сохранено вопросов в %2: %1, для импорта в банк вопросов Moodle.</translation>
    </message>
</context>
<context>
    <name>WorksheetPdf</name>
    <message>
        <source>/ %1</source>
        <translation>/ %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Баллы:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Страница %1 из %2</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Ключ: %1</translation>
    </message>
    <message>
        <source>Key, page %1 of %2</source>
        <translation>Ключ, страница %1 из %2</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>не удалось построить PDF</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>Key: %1 · seed %2</source>
        <translation>Ключ: %1 · вариант %2</translation>
    </message>
    <message>
        <source>%1 stands where the marks go, and is not a file</source>
        <translation>на месте файла оценок находится %1, и это не файл</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>S&amp;kills, the ones to work on first:</source>
        <translation>&amp;Навыки, сначала те, над которыми стоит поработать:</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Навыки</translation>
    </message>
    <message>
        <source>&amp;Most-missed values of the selected skill:</source>
        <translation>&amp;Чаще всего ошибочные числа выбранного навыка:</translation>
    </message>
    <message>
        <source>Most-missed values of the selected skill</source>
        <translation>Чаще всего ошибочные числа выбранного навыка</translation>
    </message>
    <message>
        <source>No rounds yet: the levels of the skills show here once you have played some.</source>
        <translation>Раундов пока нет: уровни навыков появятся здесь, когда вы сыграете несколько раундов.</translation>
    </message>
    <message>
        <source>Re&amp;view This Skill (%1)</source>
        <translation>По&amp;вторить этот навык (%1)</translation>
    </message>
</context>
<context>
    <name>SkillModel</name>
    <message>
        <source>%1 → %2</source>
        <translation>%1 → %2</translation>
    </message>
    <message>
        <source>least significant bit first</source>
        <translation>младший бит первым</translation>
    </message>
    <message>
        <source>bytes exchanged</source>
        <translation>байты переставлены</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>больше %1</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>до %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>How the binary digits and the bytes of the tasks are written</source>
        <translation>Как записаны двоичные цифры и байты заданий</translation>
    </message>
    <message>
        <source>Ranges up to 255 and ranges above it are separate skills</source>
        <translation>Диапазоны до 255 и больше 255 — разные навыки</translation>
    </message>
    <message>
        <source>Started: a round or more. Familiar: the last three rounds each at least 7 right. Proficient: each at least 9, and no card due. Mastered: proficient over at least 7 days.</source>
        <translation>Начальный: хотя бы один раунд. Базовый: в каждом из трёх последних раундов не меньше 7 верных. Уверенный: не меньше 9 и ни одной карточки к повторению. Освоен: уверенный уровень в раундах, растянутых не менее чем на 7 дней.</translation>
    </message>
    <message>
        <source>The share of the rows right in the last 10 rounds</source>
        <translation>Доля верных строк в последних 10 раундах</translation>
    </message>
    <message>
        <source>The median of the last 10 rounds</source>
        <translation>Медиана последних 10 раундов</translation>
    </message>
    <message>
        <source>Missed values answered right three times, days apart</source>
        <translation>Ошибочные числа, на которые потом трижды ответили верно с перерывами в несколько дней</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Основания</translation>
    </message>
    <message>
        <source>Twists</source>
        <translation>Особенности записи</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Диапазон</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Уровень</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Раунды</translation>
    </message>
    <message>
        <source>Right, last 10 rounds</source>
        <translation>Верно, последние 10 раундов</translation>
    </message>
    <message>
        <source>Seconds per task</source>
        <translation>Секунд на задание</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Карточки к повторению</translation>
    </message>
    <message>
        <source>Cards retired</source>
        <translation>Выученные карточки</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начальный</translation>
    </message>
    <message>
        <source>Familiar</source>
        <translation>Базовый</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Уверенный</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Освоен</translation>
    </message>
    <message>
        <source>Missed values due to be asked again now</source>
        <translation>Ошибочные числа, которые пора повторить</translation>
    </message>
    <message>
        <source>two&apos;s complement</source>
        <translation>дополнительный код</translation>
    </message>
    <message>
        <source>one&apos;s complement</source>
        <translation>обратный код</translation>
    </message>
    <message>
        <source>sign and magnitude</source>
        <translation>прямой код</translation>
    </message>
    <message>
        <source>%1 is the share of the rows right in its last 10 rounds, or in all of them where it has fewer; the level looks at the last three alone.</source>
        <translation>%1 — доля верных строк в последних 10 раундах или во всех, если их меньше; уровень учитывает только три последних раунда.</translation>
    </message>
    <message>
        <source>%1: fewer than three rounds, or one of the last three under %2 right; next, %3: %2 or more in each of the last three rounds.</source>
        <translation>%1: меньше трёх раундов или в одном из трёх последних меньше %2 верных; следующий уровень — %3: не меньше %2 верных в каждом из трёх последних раундов.</translation>
    </message>
    <message>
        <source>%1: %2 or more in each of the last three rounds; next, %3: %4 or more in each of them and no card due.</source>
        <translation>%1: не меньше %2 верных в каждом из трёх последних раундов; следующий уровень — %3: не меньше %4 в каждом из них и ни одной карточки к повторению.</translation>
    </message>
    <message>
        <source>%1: %2 or more in each of the last three rounds and no card due; next, %3: those three rounds over at least %4 days.</source>
        <translation>%1: не меньше %2 верных в каждом из трёх последних раундов и ни одной карточки к повторению; следующий уровень — %3: эти три раунда растянуты не менее чем на %4 дней.</translation>
    </message>
    <message>
        <source>%1: %2 or more in each of the last three rounds, over at least %3 days, and no card due; the highest level.</source>
        <translation>%1: не меньше %2 верных в каждом из трёх последних раундов, растянутых не менее чем на %3 дней, и ни одной карточки к повторению; высший уровень.</translation>
    </message>
    <message>
        <source>fixed point Q%1.%2</source>
        <translation>фиксированная запятая Q%1.%2</translation>
    </message>
    <message>
        <source>floating point, half precision</source>
        <translation>плавающая запятая, половинная точность</translation>
    </message>
    <message>
        <source>floating point, 8-bit minifloat</source>
        <translation>плавающая запятая, 8-битный минифлоат</translation>
    </message>
</context>
<context>
    <name>PointCorrection</name>
    <message>
        <source>%1 (base 16) = %2</source>
        <translation>%1 (основание 16) = %2</translation>
    </message>
    <message>
        <source>%1 = %2 (base 16)</source>
        <translation>%1 = %2 (основание 16)</translation>
    </message>
    <message>
        <source>Your answer reads the fraction as a whole number.</source>
        <translation>В вашем ответе дробная часть прочитана как целое число.</translation>
    </message>
    <message>
        <source>Your answer leaves out the bias of the exponent.</source>
        <translation>В вашем ответе не учтено смещение порядка.</translation>
    </message>
    <message>
        <source>Your answer forgets the hidden 1 before the fraction.</source>
        <translation>В вашем ответе забыта скрытая 1 перед дробной частью.</translation>
    </message>
    <message>
        <source>Your answer has the wrong sign.</source>
        <translation>У вашего ответа неверный знак.</translation>
    </message>
    <message>
        <source>%1 as a whole number in two&apos;s complement: %2</source>
        <translation>%1 как целое число в дополнительном коде: %2</translation>
    </message>
    <message>
        <source>%1 as a whole number in one&apos;s complement: %2</source>
        <translation>%1 как целое число в обратном коде: %2</translation>
    </message>
    <message>
        <source>%1 as a whole number in sign and magnitude: %2</source>
        <translation>%1 как целое число в прямом коде: %2</translation>
    </message>
    <message>
        <source>%1 as a whole number: %2</source>
        <translation>%1 как целое число: %2</translation>
    </message>
    <message>
        <source>Check, place by place: %1 = %2</source>
        <translation>Проверка по разрядам: %1 = %2</translation>
    </message>
    <message>
        <source>Check, place by place: %1 = %2 = %3</source>
        <translation>Проверка по разрядам: %1 = %2 = %3</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %1 ÷ %3 = %4</source>
        <translation>%1 ÷ %2 = %1 ÷ %3 = %4</translation>
    </message>
    <message>
        <source>Sign bit 1: negative</source>
        <translation>Знаковый бит 1: отрицательное</translation>
    </message>
    <message>
        <source>Sign bit 0: positive</source>
        <translation>Знаковый бит 0: положительное</translation>
    </message>
    <message>
        <source>Exponent %1, all ones, and fraction %2: an infinity, %3</source>
        <translation>Порядок %1, все единицы, и дробная часть %2: бесконечность, %3</translation>
    </message>
    <message>
        <source>Exponent %1, all ones, and a fraction %2 other than 0: not a number, NaN</source>
        <translation>Порядок %1, все единицы, и дробная часть %2, не равная 0: не число, NaN</translation>
    </message>
    <message>
        <source>Exponent %1 and fraction %2: zero, %3</source>
        <translation>Порядок %1 и дробная часть %2: ноль, %3</translation>
    </message>
    <message>
        <source>Exponent %1: a subnormal number, with the exponent 1 %2 %3 = %4 and no hidden 1</source>
        <translation>Порядок %1: субнормальное число с порядком 1 %2 %3 = %4 и без скрытой 1</translation>
    </message>
    <message>
        <source>Fraction %1: 0.%1 (base 2) = %2</source>
        <translation>Дробная часть %1: 0.%1 (основание 2) = %2</translation>
    </message>
    <message>
        <source>Exponent %1 = %2, less the bias %3: %2 %4 %3 = %5</source>
        <translation>Порядок %1 = %2, минус смещение %3: %2 %4 %3 = %5</translation>
    </message>
    <message>
        <source>Fraction %1 with its hidden 1: 1.%1 (base 2) = %2</source>
        <translation>Дробная часть %1 со скрытой 1: 1.%1 (основание 2) = %2</translation>
    </message>
    <message>
        <source>%1 in %2-bit two&apos;s complement: %3 = %4, the bits inverted %5, plus 1: %6</source>
        <translation>%1 в %2-битном дополнительном коде: %3 = %4, биты инвертированы %5, плюс 1: %6</translation>
    </message>
    <message>
        <source>%1 in %2-bit one&apos;s complement: %3 = %4, the bits inverted: %5</source>
        <translation>%1 в %2-битном обратном коде: %3 = %4, биты инвертированы: %5</translation>
    </message>
    <message>
        <source>%1 in %2-bit sign and magnitude: %3 = %4, with the sign bit set: %5</source>
        <translation>%1 в %2-битном прямом коде: %3 = %4, со знаковым битом 1: %5</translation>
    </message>
    <message>
        <source>%1 in %2 bits: %3</source>
        <translation>%1 в %2 битах: %3</translation>
    </message>
    <message>
        <source>%1 × %2 = %1 × %3 = %4</source>
        <translation>%1 × %2 = %1 × %3 = %4</translation>
    </message>
    <message>
        <source>With the point before the last %1 bits: %2</source>
        <translation>С точкой перед последними %1 битами: %2</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, exactly</source>
        <translation>Дробная часть до %1 бит: %2, точно</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, then %3: less than half, so it stays %2</source>
        <translation>Дробная часть до %1 бит: %2, далее %3: меньше половины, поэтому остаётся %2</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, then %3: more than half, so it is rounded up to %4</source>
        <translation>Дробная часть до %1 бит: %2, далее %3: больше половины, поэтому округляется вверх до %4</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, then %3: exactly half, so to the even one: %4</source>
        <translation>Дробная часть до %1 бит: %2, далее %3: ровно половина, поэтому к чётной: %4</translation>
    </message>
    <message>
        <source>Together: %1 %2 %3 = %4</source>
        <translation>Вместе: %1 %2 %3 = %4</translation>
    </message>
    <message>
        <source>%1: sign bit %2, exponent %3, all ones, and fraction %4</source>
        <translation>%1: знаковый бит %2, порядок %3, все единицы, и дробная часть %4</translation>
    </message>
    <message>
        <source>NaN: exponent %1, all ones, and any fraction other than 0, such as %2</source>
        <translation>NaN: порядок %1, все единицы, и любая дробная часть, не равная 0, например %2</translation>
    </message>
    <message>
        <source>%1: sign bit %2, exponent %3 and fraction %4</source>
        <translation>%1: знаковый бит %2, порядок %3 и дробная часть %4</translation>
    </message>
    <message>
        <source>%1 is negative: sign bit 1, and on with %2</source>
        <translation>%1 отрицательно: знаковый бит 1, дальше с %2</translation>
    </message>
    <message>
        <source>%1 is positive: sign bit 0</source>
        <translation>%1 положительно: знаковый бит 0</translation>
    </message>
    <message>
        <source>%1 in base 2: %2</source>
        <translation>%1 в двоичной системе: %2</translation>
    </message>
    <message>
        <source>Below %1, the smallest normal power, so subnormal: %2 × %1</source>
        <translation>Меньше %1, наименьшей нормальной степени, значит, субнормальное: %2 × %1</translation>
    </message>
    <message>
        <source>Normalised: %1 × %2</source>
        <translation>Нормализовано: %1 × %2</translation>
    </message>
    <message>
        <source>The carry makes it %1 × %2</source>
        <translation>Перенос даёт %1 × %2</translation>
    </message>
    <message>
        <source>Subnormal: exponent field %1</source>
        <translation>Субнормальное: поле порядка %1</translation>
    </message>
    <message>
        <source>Biased exponent: %1 + %2 = %3 = %4</source>
        <translation>Смещённый порядок: %1 + %2 = %3 = %4</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>%1 · base %2 to base %3 · seed %4</source>
        <translation>%1 · из системы с основанием %2 в систему с основанием %3 · вариант %4</translation>
    </message>
    <message>
        <source>Write the number %1 of base %2 in base %3.</source>
        <translation>Запишите число %1 из системы с основанием %2 в системе с основанием %3.</translation>
    </message>
    <message>
        <source>%1 · %2 (base %3) to base %4</source>
        <translation>%1 · %2 (основание %3) на основание %4</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>a question file is named .gift, .txt or .xml</source>
        <translation>файл вопросов должен иметь расширение .gift, .txt или .xml</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>a quote is opened and not closed</source>
        <translation>кавычка открыта и не закрыта</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>после закрывающей кавычки стоит текст</translation>
    </message>
    <message>
        <source>a name or ID number with a quote in it needs double quotes around it</source>
        <translation>имя или идентификационный номер с кавычкой нужно заключить в двойные кавычки</translation>
    </message>
    <message>
        <source>not in UTF-8</source>
        <translation>не в UTF-8</translation>
    </message>
    <message>
        <source>more than a name and an ID number</source>
        <translation>больше, чем имя и идентификационный номер</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>нет имени</translation>
    </message>
    <message>
        <source>a name or ID number longer than %1 characters</source>
        <translation>имя или идентификационный номер длиннее %1 символов</translation>
    </message>
    <message>
        <source>the ID number %1 is on line %2 already</source>
        <translation>идентификационный номер %1 уже есть в строке %2</translation>
    </message>
    <message>
        <source>the class list names no pupil</source>
        <translation>в списке класса нет ни одного ученика</translation>
    </message>
    <message>
        <source>the class list names %1 pupils, more than %2</source>
        <translation>число учеников в списке класса (%1) больше %2</translation>
    </message>
    <message>
        <source>there is no class list %1</source>
        <translation>списка класса %1 нет</translation>
    </message>
    <message>
        <source>the class list %1 is not a file</source>
        <translation>список класса %1 — не файл</translation>
    </message>
    <message>
        <source>the class list %1 cannot be read</source>
        <translation>не удаётся прочитать список класса %1</translation>
    </message>
</context>
</TS>

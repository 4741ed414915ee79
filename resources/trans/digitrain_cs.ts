<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CheckedFile</name>
    <message>
        <source>%1 is a folder owned by %2</source>
        <translation>%1 je složka, kterou vlastní %2</translation>
    </message>
    <message>
        <source>%1 is a folder that other users may write in</source>
        <translation>%1 je složka, do které smějí zapisovat i jiní uživatelé</translation>
    </message>
    <message>
        <source>%1 is owned by %2</source>
        <translation>%1 vlastní %2</translation>
    </message>
    <message>
        <source>%1 is a link owned by %2</source>
        <translation>%1 je odkaz, který vlastní %2</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>the history is larger than %1 MiB, which is as much as Radixia reads; move it elsewhere, and a new one starts</source>
        <translation>historie je větší než %1 MiB, což je nejvíc, co Radixia přečte; přesuňte ji jinam a začne nová</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Write a worksheet to this PDF file, or to standard output for -.</source>
        <translation>Zapsat pracovní list do tohoto souboru PDF, nebo pro - na standardní výstup.</translation>
    </message>
    <message>
        <source>Deal the tasks from this preset instead of the start-up settings, which are named %1.</source>
        <translation>Rozdat úlohy podle této předvolby místo výchozího nastavení, které se jmenuje %1.</translation>
    </message>
    <message>
        <source>The bases of the tasks and of their answers, 2 to 36.</source>
        <translation>Základy soustav úloh a jejich odpovědí, 2 až 36.</translation>
    </message>
    <message>
        <source>The numbers the tasks are dealt from, 0 to %1.</source>
        <translation>Čísla, ze kterých se úlohy rozdají, 0 až %1.</translation>
    </message>
    <message>
        <source>Numbers in base 2 are written least significant digit first.</source>
        <translation>Čísla ve dvojkové soustavě se píší od nejnižší číslice.</translation>
    </message>
    <message>
        <source>Numbers in base 2 or 16 of a range above 255 are written with their two bytes exchanged.</source>
        <translation>Čísla o základu 2 nebo 16 v rozsahu nad 255 se píší s prohozenými dvěma bajty.</translation>
    </message>
    <message>
        <source>The signed form of the numbers of base 10: unsigned, twos (two&apos;s complement), ones (one&apos;s complement) or sign-magnitude, 8 bits wide up to 255 and 16 above.</source>
        <translation>Forma čísel o základu 10 se znaménkem: unsigned (bez znaménka), twos (doplňkový kód), ones (inverzní kód) nebo sign-magnitude (přímý kód), 8 bitů široká do 255 a 16 nad tím.</translation>
    </message>
    <message>
        <source>The seed that deals the tasks, 0 to %1 (default: a new one, printed on the sheet).</source>
        <translation>Číslo varianty, podle kterého se úlohy rozdají, 0 až %1 (výchozí: nové, vytištěné na listu).</translation>
    </message>
    <message>
        <source>The title of the sheet (default: the preset and the bases).</source>
        <translation>Nadpis listu (výchozí: předvolba a soustavy).</translation>
    </message>
    <message>
        <source>What the key after the tasks shows: nothing, the right answers, or the answers with their worked steps (default answers).</source>
        <translation>Co ukáže klíč za úlohami: nic, správné odpovědi, nebo odpovědi s postupem řešení (výchozí answers).</translation>
    </message>
    <message>
        <source>The paper size (default: the one of the locale).</source>
        <translation>Formát papíru (výchozí: podle národního prostředí).</translation>
    </message>
    <message>
        <source>The language of the sheet (default: the one of the locale).</source>
        <translation>Jazyk listu (výchozí: podle národního prostředí).</translation>
    </message>
    <message>
        <source>unexpected argument &quot;%1&quot;</source>
        <translation>nečekaný argument „%1“</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 je zadáno víckrát než jednou</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet FILE.pdf, which is missing</source>
        <translation>%1 patří k volbě --worksheet SOUBOR.pdf, která chybí</translation>
    </message>
    <message>
        <source>--worksheet needs the name of the PDF file to write</source>
        <translation>--worksheet potřebuje název souboru PDF, který se má zapsat</translation>
    </message>
    <message>
        <source>--preset needs the name of a preset</source>
        <translation>--preset potřebuje název předvolby</translation>
    </message>
    <message>
        <source>--bases takes the source and the destination base, each from %1 to %2, as SOURCE,DESTINATION, not &quot;%3&quot;</source>
        <translation>--bases bere zdrojový a cílový základ, každý od %1 do %2, jako ZDROJ,CÍL, ne „%3“</translation>
    </message>
    <message>
        <source>--range takes the smallest and the largest number, from 0 to %1, as MIN-MAX, not &quot;%2&quot;</source>
        <translation>--range bere nejmenší a největší číslo, od 0 do %1, jako MIN-MAX, ne „%2“</translation>
    </message>
    <message>
        <source>--signed takes unsigned, twos, ones or sign-magnitude, not &quot;%1&quot;</source>
        <translation>--signed bere unsigned, twos, ones nebo sign-magnitude, ne „%1“</translation>
    </message>
    <message>
        <source>--tasks takes a whole number from %1 to %2, not &quot;%3&quot;</source>
        <translation>--tasks bere celé číslo od %1 do %2, ne „%3“</translation>
    </message>
    <message>
        <source>--seed takes a whole number from 0 to %1, not &quot;%2&quot;</source>
        <translation>--seed bere celé číslo od 0 do %1, ne „%2“</translation>
    </message>
    <message>
        <source>--key takes none, answers or steps, not &quot;%1&quot;</source>
        <translation>--key bere none, answers nebo steps, ne „%1“</translation>
    </message>
    <message>
        <source>--paper takes a4 or letter, not &quot;%1&quot;</source>
        <translation>--paper bere a4 nebo letter, ne „%1“</translation>
    </message>
    <message>
        <source>--language takes %1, not &quot;%2&quot;</source>
        <translation>--language bere %1, ne „%2“</translation>
    </message>
    <message>
        <source>the preset file %1 is not a regular file</source>
        <translation>soubor předvoleb %1 není obyčejný soubor</translation>
    </message>
    <message>
        <source>the preset file %1 cannot be read</source>
        <translation>soubor předvoleb %1 nelze přečíst</translation>
    </message>
    <message>
        <source>there is no preset &quot;%1&quot; in %2</source>
        <translation>v %2 není předvolba „%1“</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nelze zapsat %1: %2</translation>
    </message>
    <message>
        <source>a PDF is not written to a terminal: send standard output to a file or a program</source>
        <translation>PDF se na terminál nezapisuje: přesměrujte standardní výstup do souboru nebo programu</translation>
    </message>
    <message>
        <source>cannot write standard output: %1</source>
        <translation>nelze zapsat na standardní výstup: %1</translation>
    </message>
    <message>
        <source>argument %1 is not UTF-8, and a file or preset cannot be named by it as it stands</source>
        <translation>argument %1 není v UTF-8 a soubor ani předvolbu jím tak, jak je, pojmenovat nelze</translation>
    </message>
    <message>
        <source>--point takes none, fixed or floating, not &quot;%1&quot;</source>
        <translation>--point bere none, fixed nebo floating, ne „%1“</translation>
    </message>
    <message>
        <source>--fraction-bits takes a whole number from 1 to 15, not &quot;%1&quot;</source>
        <translation>--fraction-bits bere celé číslo od 1 do 15, ne „%1“</translation>
    </message>
    <message>
        <source>How base 10 reads the patterns of base 2 or 16: as whole numbers (none), in fixed point, or in floating point (IEEE 754 half precision above 255, an 8-bit minifloat up to it).</source>
        <translation>Jak základ 10 čte vzory o základu 2 nebo 16: jako celá čísla (none), v pevné řádové čárce (fixed), nebo v pohyblivé řádové čárce (floating: nad 255 IEEE 754 s poloviční přesností, do 255 osmibitový minifloat).</translation>
    </message>
    <message>
        <source>The bits after the point in fixed point, 1 to the width less one (default 4).</source>
        <translation>Bity za řádovou čárkou v pevné řádové čárce, 1 až šířka bez jednoho (výchozí 4).</translation>
    </message>
    <message>
        <source>Radixia, a drill for converting whole numbers between bases 2 to 36. Without options it opens its window; with --worksheet it writes a worksheet of tasks and its key as PDF, with --questions the tasks as quiz questions for Moodle, and needs no display.</source>
        <translation>Radixia, cvičení v převodu celých čísel mezi soustavami o základech 2 až 36. Bez voleb otevře své okno; s volbou --worksheet zapíše pracovní list s úlohami a jeho klíč jako PDF, s volbou --questions úlohy jako testové otázky pro Moodle, a nepotřebuje k tomu displej.</translation>
    </message>
    <message>
        <source>Write the tasks as quiz questions for Moodle to this file: GIFT for a name ending in .gift or .txt, Moodle XML for .xml.</source>
        <translation>Zapsat úlohy jako testové otázky pro Moodle do tohoto souboru: GIFT pro název končící na .gift nebo .txt, Moodle XML pro .xml.</translation>
    </message>
    <message>
        <source>With --worksheet, a sheet for every pupil of this class list, one pupil a line: a name, and optionally a comma and an ID number. The marks go beside the PDF, in a CSV file of its name with %1 in place of .pdf.</source>
        <translation>S volbou --worksheet list pro každého žáka z tohoto seznamu třídy, jeden žák na řádek: jméno a případně čárka a ID číslo. Známky se zapíší vedle PDF do souboru CSV s jeho názvem, v němž je místo .pdf %1.</translation>
    </message>
    <message>
        <source>The number of tasks, %1 to %2, or to %3 questions (default %4).</source>
        <translation>Počet úloh, %1 až %2, nebo až %3 otázek (výchozí %4).</translation>
    </message>
    <message>
        <source>--worksheet and --questions each write a file of their own: give one of them</source>
        <translation>--worksheet i --questions zapisují každá svůj soubor: zadejte jen jednu z nich</translation>
    </message>
    <message>
        <source>--%1 goes with --worksheet FILE.pdf, not with --questions</source>
        <translation>--%1 patří k volbě --worksheet SOUBOR.pdf, ne k --questions</translation>
    </message>
    <message>
        <source>%1 goes with --worksheet FILE.pdf or --questions FILE, and neither is given</source>
        <translation>%1 patří k volbě --worksheet SOUBOR.pdf nebo --questions SOUBOR a žádná z nich není zadána</translation>
    </message>
    <message>
        <source>--questions needs the name of the file to write</source>
        <translation>--questions potřebuje název souboru, který má zapsat</translation>
    </message>
    <message>
        <source>--questions writes GIFT to a file named .gift or .txt, or Moodle XML to one named .xml, not &quot;%1&quot;</source>
        <translation>--questions zapisuje GIFT do souboru s příponou .gift nebo .txt, nebo Moodle XML do souboru s příponou .xml, ne „%1“</translation>
    </message>
    <message>
        <source>--class needs the name of the class list to read</source>
        <translation>--class potřebuje název seznamu třídy, který má přečíst</translation>
    </message>
    <message>
        <source>line %1 of the class list %2 names no pupil: %3</source>
        <translation>řádek %1 seznamu třídy %2 neuvádí žádného žáka: %3</translation>
    </message>
    <message>
        <source>; nor do lines %1</source>
        <translation>; ani řádky %1</translation>
    </message>
    <message>
        <source>the sheets of a class go to a file, beside the file of their marks, not to standard output</source>
        <translation>listy třídy se zapisují do souboru vedle souboru se známkami, ne na standardní výstup</translation>
    </message>
    <message>
        <source>the sheets or their marks would be written over the class list %1: name the PDF otherwise</source>
        <translation>listy nebo jejich známky by přepsaly seznam třídy %1: pojmenujte PDF jinak</translation>
    </message>
    <message>
        <source>cannot write the marks to %1: %2; the sheets are written to %3</source>
        <translation>známky nelze zapsat do %1: %2; listy jsou zapsané v %3</translation>
    </message>
</context>
<context>
    <name>Correction</name>
    <message>
        <source>Your answer is the task copied, not converted.</source>
        <translation>Vaše odpověď je opsaná úloha, ne její převod.</translation>
    </message>
    <message>
        <source>Your answer is written in the base of the task.</source>
        <translation>Vaše odpověď je zapsaná v soustavě úlohy.</translation>
    </message>
    <message>
        <source>Your answer has the right digits in reverse order.</source>
        <translation>Vaše odpověď má správné číslice v obráceném pořadí.</translation>
    </message>
    <message>
        <source>Your answer has the two bytes of the 16-bit value exchanged.</source>
        <translation>Vaše odpověď má prohozené dva bajty 16bitové hodnoty.</translation>
    </message>
    <message>
        <source>Your answer has one digit wrong.</source>
        <translation>Vaše odpověď má jednu číslici špatně.</translation>
    </message>
    <message>
        <source>You read the pattern as unsigned.</source>
        <translation>Vzor bitů jste přečetli jako číslo bez znaménka.</translation>
    </message>
    <message>
        <source>Your answer has the wrong sign.</source>
        <translation>Vaše odpověď má opačné znaménko.</translation>
    </message>
    <message>
        <source>Your answer would be right in two&apos;s complement.</source>
        <translation>Vaše odpověď by byla správná v doplňkovém kódu.</translation>
    </message>
    <message>
        <source>Your answer would be right in one&apos;s complement.</source>
        <translation>Vaše odpověď by byla správná v inverzním kódu.</translation>
    </message>
    <message>
        <source>Your answer would be right in sign and magnitude.</source>
        <translation>Vaše odpověď by byla správná v přímém kódu.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit two&apos;s complement: %2 to %3.</source>
        <translation>Vaše odpověď je mimo rozsah %1bitového doplňkového kódu: %2 až %3.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit one&apos;s complement: %2 to %3.</source>
        <translation>Vaše odpověď je mimo rozsah %1bitového inverzního kódu: %2 až %3.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit sign and magnitude: %2 to %3.</source>
        <translation>Vaše odpověď je mimo rozsah %1bitového přímého kódu: %2 až %3.</translation>
    </message>
    <message>
        <source>Top bit 0 (%1 &lt; %2), so the number is %1</source>
        <translation>Nejvyšší bit 0 (%1 &lt; %2), takže číslo je %1</translation>
    </message>
    <message>
        <source>Top bit 1 (%1 ≥ %2), so −(%3 − %1) = %4</source>
        <translation>Nejvyšší bit 1 (%1 ≥ %2), takže −(%3 − %1) = %4</translation>
    </message>
    <message>
        <source>Top bit 1 (%1 ≥ %2), so −(%1 − %2) = %3</source>
        <translation>Nejvyšší bit 1 (%1 ≥ %2), takže −(%1 − %2) = %3</translation>
    </message>
    <message>
        <source>Top bit 1 (%1 ≥ %2), so %1 − %3 = %4</source>
        <translation>Nejvyšší bit 1 (%1 ≥ %2), takže %1 − %3 = %4</translation>
    </message>
    <message>
        <source>%1 is not negative, so the pattern is %1 itself</source>
        <translation>%1 není záporné, takže vzor bitů je přímo %1</translation>
    </message>
    <message>
        <source>%1 is the negative zero: %2 − %3 = %4</source>
        <translation>%1 je záporná nula: %2 − %3 = %4</translation>
    </message>
    <message>
        <source>%1 is negative: %2 − %3 = %4</source>
        <translation>%1 je záporné: %2 − %3 = %4</translation>
    </message>
    <message>
        <source>%1 is the negative zero: %2 + %3 = %4</source>
        <translation>%1 je záporná nula: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>%1 is negative: %2 + %3 = %4</source>
        <translation>%1 je záporné: %2 + %3 = %4</translation>
    </message>
    <message>
        <source>%1: digits reversed, %2</source>
        <translation>%1: číslice v obráceném pořadí, %2</translation>
    </message>
    <message>
        <source>%1: bytes exchanged, %2</source>
        <translation>%1: bajty prohozeny, %2</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3, remainder %4</source>
        <translation>%1 ÷ %2 = %3, zbytek %4</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %3, remainder %4, the digit %5</source>
        <translation>%1 ÷ %2 = %3, zbytek %4, tedy číslice %5</translation>
    </message>
    <message>
        <source>Remainders from the last to the first: %1 (base %2)</source>
        <translation>Zbytky od posledního k prvnímu: %1 (základ %2)</translation>
    </message>
    <message>
        <source>Remainders from the last to the first, with leading zeros: %1 (base %2)</source>
        <translation>Zbytky od posledního k prvnímu, s nulami na začátku: %1 (základ %2)</translation>
    </message>
    <message>
        <source>Check: %1 is %2 in base 2, its bits inverted %3</source>
        <translation>Zkouška: %1 je ve dvojkové soustavě %2, po inverzi bitů %3</translation>
    </message>
    <message>
        <source>Check: %1 is %2 in base 2, its bits inverted %3, which is %4</source>
        <translation>Zkouška: %1 je ve dvojkové soustavě %2, po inverzi bitů %3, což je %4</translation>
    </message>
    <message>
        <source>Check: %1 is %2 in %3 bits, with the sign bit 1 in front %4, which is %5</source>
        <translation>Zkouška: %1 je %2 v %3 bitech, se znaménkovým bitem 1 na začátku %4, což je %5</translation>
    </message>
    <message>
        <source>%1 + 1 = %2, which is %3</source>
        <translation>%1 + 1 = %2, což je %3</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Správná odpověď: %1</translation>
    </message>
    <message>
        <source>%1 (base %2) = %3</source>
        <translation>%1 (základ %2) = %3</translation>
    </message>
    <message>
        <source>%1 (base %2) = %3 = %4</source>
        <translation>%1 (základ %2) = %3 = %4</translation>
    </message>
    <message>
        <source>%1 (base %2, %3) = %4 = %5</source>
        <translation>%1 (základ %2, %3) = %4 = %5</translation>
    </message>
    <message>
        <source>Each %1 digits of base %2 from the right make one digit of base %3: %4, together %5</source>
        <translation>Každá skupina %1 číslic o základu %2 zprava je jedna číslice o základu %3: %4, dohromady %5</translation>
    </message>
    <message>
        <source>Each digit of base %2 makes %1 digits of base %3: %4, together %5</source>
        <translation>Každá číslice o základu %2 je skupina %1 číslic o základu %3: %4, dohromady %5</translation>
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
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolba</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Soustavy</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Čas</translation>
    </message>
    <message>
        <source>Missed values</source>
        <translation>Chybně zodpovězená čísla</translation>
    </message>
</context>
<context>
    <name>HistoryPlot</name>
    <message>
        <source>Plot of the scores and times</source>
        <translation>Graf skóre a časů</translation>
    </message>
    <message>
        <source>No rounds to show.</source>
        <translation>Žádná kola k zobrazení.</translation>
    </message>
    <message>
        <source>Rounds: %1, from %2 to %3. Mean score: %4 from 10. Mean time: %5 s.</source>
        <translation>Kol: %1, od %2 do %3. Průměrné skóre: %4 z 10. Průměrný čas: %5 s.</translation>
    </message>
    <message>
        <source>Score, from 0 to 10 (left)</source>
        <translation>Skóre od 0 do 10 (vlevo)</translation>
    </message>
    <message>
        <source>Seconds per round (right)</source>
        <translation>Sekundy na kolo (vpravo)</translation>
    </message>
    <message>
        <source>Mean of the last %1 scores: %2 from 10.</source>
        <translation>Průměr posledních %1 skóre: %2 z 10.</translation>
    </message>
    <message>
        <source>Mean of the last 10 scores</source>
        <translation>Průměr posledních 10 skóre</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>History of rounds</source>
        <translation>Historie kol</translation>
    </message>
    <message>
        <source>&amp;Source base:</source>
        <translation>&amp;Výchozí soustava:</translation>
    </message>
    <message>
        <source>&amp;Destination base:</source>
        <translation>&amp;Cílová soustava:</translation>
    </message>
    <message>
        <source>Rounds, newest first</source>
        <translation>Kola, nejnovější nahoře</translation>
    </message>
    <message>
        <source>Export CSV...</source>
        <translation>Exportovat CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Všechny</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: %2.</source>
        <translation>Soubor historie %1 nelze přečíst: %2.</translation>
    </message>
    <message>
        <source>Rounds shown: %1 of %2.</source>
        <translation>Zobrazená kola: %1 z %2.</translation>
    </message>
    <message>
        <source>Lines of the file that are not rounds, left out: %1.</source>
        <translation>Vynechané řádky souboru, které nejsou koly: %1.</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Export CSV</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Soubory CSV (*.csv)</translation>
    </message>
    <message>
        <source>The rounds could not be written to %1: %2. Nothing has been changed there.</source>
        <translation>Kola nelze zapsat do %1: %2. Nic tam nebylo změněno.</translation>
    </message>
    <message>
        <source>Exported to %1.</source>
        <translation>Exportováno do %1.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: it is not a regular file.</source>
        <translation>Soubor historie %1 nelze přečíst: není to běžný soubor.</translation>
    </message>
    <message>
        <source>The history file %1 could not be read: it is larger than %2 MiB.</source>
        <translation>Soubor historie %1 nelze přečíst: je větší než %2 MiB.</translation>
    </message>
    <message>
        <source>The rounds were not exported to %1: it is not a regular file. Nothing has been changed there.</source>
        <translation>Kola nebyla exportována do %1: není to běžný soubor. Nic tam nebylo změněno.</translation>
    </message>
    <message>
        <source>The rounds were written to %1, but its folder could not be synced: %2. The file may be lost if the system stops before it has written it out.</source>
        <translation>Kola byla zapsána do %1, ale jeho složku nelze synchronizovat na disk: %2. Pokud se systém zastaví dřív, než soubor sám zapíše, může se soubor ztratit.</translation>
    </message>
    <message>
        <source>&amp;Rounds</source>
        <translation>&amp;Kola</translation>
    </message>
    <message>
        <source>&amp;Progress</source>
        <translation>&amp;Pokrok</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>český</translation>
    </message>
    <message>
        <source>Simulator &quot;Radixia&quot;</source>
        <translation>Simulátor „Radixia“</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Správně</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Špatně</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 for bases between 2 and 36.&lt;br&gt;Version: %2&lt;br&gt;Copyright &amp;copy; 2026 the Radixia developers. Free software under the GNU General Public License, version 3 or later.&lt;br&gt;Written by the Radixia developers.&lt;br&gt;More about the program: the README and LICENSE files that come with it.</source>
        <translation>%1 pro převody čísel mezi soustavami o základu 2 až 36.&lt;br&gt;Verze: %2&lt;br&gt;Copyright &amp;copy; 2026 vývojáři programu Radixia. Svobodný software šířený pod licencí GNU General Public License verze 3 nebo novější.&lt;br&gt;Autoři: vývojáři programu Radixia.&lt;br&gt;Více o programu najdete v souborech README a LICENSE, které jsou k němu přiloženy.</translation>
    </message>
    <message>
        <source>About Radixia</source>
        <translation>O programu Radixia</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programu</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Předvolby</translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation>O &amp;Qt...</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programu...</translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation>Upravit předvolbu...</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Přerušit</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Ověřit</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Výsledek:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začít</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Radixia</source>
        <translation>Radixia</translation>
    </message>
    <message>
        <source>Bases (source/destination): &lt;b&gt;%1 / %2&lt;/b&gt;</source>
        <translation>Soustavy (výchozí/cílová): &lt;b&gt;%1 / %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Numbers range (min/max): &lt;b&gt;%1 / %2&lt;/b&gt;</source>
        <translation>Rozsah čísel (min./max.): &lt;b&gt;%1 / %2&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Inverse byte order</source>
        <translation>Obrácené pořadí číslic</translation>
    </message>
    <message>
        <source>Endianness: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation>Pořadí bajtů: &lt;b&gt;%1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>not checking</source>
        <translation>nezkontrolováno</translation>
    </message>
    <message>
        <source>Task %1 in base %2, answer in base %3</source>
        <translation>Úloha %1 v soustavě o základu %2, odpověď v soustavě o základu %3</translation>
    </message>
    <message>
        <source>Right answer: %1</source>
        <translation>Správná odpověď: %1</translation>
    </message>
    <message>
        <source>Answer %1</source>
        <translation>Odpověď %1</translation>
    </message>
    <message>
        <source>Result: %1, %2</source>
        <translation>Výsledek: %1, %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historie</translation>
    </message>
    <message>
        <source>This round could not be added to the history of rounds in %1: %2.

The drill goes on as usual, but rounds are not kept while this lasts. Nothing that is in the way has been changed or removed. This message is not shown again until Radixia is started anew.</source>
        <translation>Toto kolo nelze přidat do historie kol v %1: %2.

Cvičení pokračuje jako obvykle, ale kola se zatím neukládají. Nic z toho, co zápisu brání, nebylo změněno ani odstraněno. Tato zpráva se znovu objeví až po dalším spuštění programu Radixia.</translation>
    </message>
    <message>
        <source>Practice</source>
        <translation>Procvičování</translation>
    </message>
    <message>
        <source>Retry Mistakes</source>
        <translation>Zopakovat chyby</translation>
    </message>
    <message>
        <source>Review Due</source>
        <translation>Naplánované opakování</translation>
    </message>
    <message>
        <source>Review Due (%1)</source>
        <translation>Naplánované opakování (%1)</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historie...</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>You have no permission to write there.</source>
        <translation>Nemáte oprávnění tam zapisovat.</translation>
    </message>
    <message>
        <source>The preset file is in use by another program.</source>
        <translation>Soubor předvoleb právě používá jiný program.</translation>
    </message>
    <message>
        <source>The old file could not be read.</source>
        <translation>Starý soubor se nepodařilo přečíst.</translation>
    </message>
    <message>
        <source>Your presets could not be moved from %1 to %2.</source>
        <translation>Vaše předvolby se nepodařilo přesunout z %1 do %2.</translation>
    </message>
    <message>
        <source>Until then, Radixia reads them from the old file, and tries to move them again at each start.</source>
        <translation>Do té doby je Radixia čte ze starého souboru a při každém spuštění se je pokusí přesunout znovu.</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Soubor předvoleb</translation>
    </message>
    <message>
        <source>The preset &quot;%1&quot; is no longer in the preset file %2. Your settings are unchanged.</source>
        <translation>Předvolba „%1“ už v souboru předvoleb %2 není. Vaše nastavení zůstalo beze změny.</translation>
    </message>
    <message>
        <source>The preset file %1 could not be read, so the Preset menu lists none of its presets. Radixia leaves the file as it is and does not write over it.</source>
        <translation>Soubor předvoleb %1 se nepodařilo přečíst, proto nabídka Předvolby nezobrazuje žádnou z jeho předvoleb. Radixia soubor ponechá, jak je, a nebude ho přepisovat.</translation>
    </message>
    <message>
        <source>Worksheet...</source>
        <translation>Pracovní list...</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Úloha %1</translation>
    </message>
    <message>
        <source>Mark %1</source>
        <translation>Hodnocení %1</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Score in per cent</source>
        <translation>Skóre v procentech</translation>
    </message>
    <message>
        <source>Two&apos;s complement, %1 bits</source>
        <translation>Doplňkový kód, %1 bitů</translation>
    </message>
    <message>
        <source>One&apos;s complement, %1 bits</source>
        <translation>Inverzní kód, %1 bitů</translation>
    </message>
    <message>
        <source>Sign and magnitude, %1 bits</source>
        <translation>Přímý kód, %1 bitů</translation>
    </message>
    <message>
        <source>Numbers in base 2 are written least significant digit first.</source>
        <translation>Čísla ve dvojkové soustavě se píší od nejnižší číslice.</translation>
    </message>
    <message>
        <source>Numbers in base %1 and base %2 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Čísla o základu %1 a %2 se píší s prohozenými dvěma bajty své 16bitové hodnoty.</translation>
    </message>
    <message>
        <source>Numbers in base %1 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Čísla o základu %1 se píší s prohozenými dvěma bajty své 16bitové hodnoty.</translation>
    </message>
    <message>
        <source>Review Due (%1, and %2 in other skills)</source>
        <translation>Naplánované opakování (%1 a dalších %2 v jiných dovednostech)</translation>
    </message>
    <message>
        <source>Review Due (%1 in other skills)</source>
        <translation>Naplánované opakování (%1 v jiných dovednostech)</translation>
    </message>
    <message>
        <source>unsigned</source>
        <translation>bez znaménka</translation>
    </message>
    <message>
        <source>two&apos;s complement</source>
        <translation>dvojkový doplněk</translation>
    </message>
    <message>
        <source>one&apos;s complement</source>
        <translation>jedničkový doplněk</translation>
    </message>
    <message>
        <source>sign and magnitude</source>
        <translation>přímý kód</translation>
    </message>
    <message>
        <source>Fixed point Q%1.%2, %3</source>
        <translation>Pevná řádová čárka Q%1.%2, %3</translation>
    </message>
    <message>
        <source>Floating point, IEEE 754 half precision</source>
        <translation>Plovoucí řádová čárka, IEEE 754 s poloviční přesností</translation>
    </message>
    <message>
        <source>Floating point, 8-bit minifloat</source>
        <translation>Plovoucí řádová čárka, 8bitový minifloat</translation>
    </message>
</context>
<context>
    <name>MissedModel</name>
    <message>
        <source>The value %1 in base %2</source>
        <translation>Číslo %1 v soustavě o základu %2</translation>
    </message>
    <message>
        <source>Due on %1</source>
        <translation>Na řadě %1</translation>
    </message>
    <message>
        <source>retired</source>
        <translation>naučená</translation>
    </message>
    <message>
        <source>Task</source>
        <translation>Úloha</translation>
    </message>
    <message>
        <source>Misses</source>
        <translation>Chyby</translation>
    </message>
    <message>
        <source>Last missed</source>
        <translation>Naposledy chybně</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Přihrádka</translation>
    </message>
</context>
<context>
    <name>PresetConfDlg</name>
    <message>
        <source>General</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>Bases (sourece/destination) 2 - 36</source>
        <translation>Soustavy (výchozí/cílová) 2 až 36</translation>
    </message>
    <message>
        <source>Numbers range (min/max) 0 - %1</source>
        <translation>Rozsah čísel (min./max.) 0 až %1</translation>
    </message>
    <message>
        <source>Binary</source>
        <translation>Dvojková soustava</translation>
    </message>
    <message>
        <source>Inverse byte order</source>
        <translation>Obrácené pořadí číslic</translation>
    </message>
    <message>
        <source>Multibyte</source>
        <translation>Vícebajtová čísla</translation>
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
        <translation>Uložit jako...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation>Název předvolby</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>A preset name cannot contain &quot;/&quot; or &quot;\&quot;. Please choose another name.</source>
        <translation>Název předvolby nesmí obsahovat „/“ ani „\“. Zvolte prosím jiný název.</translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;[*]</source>
        <translation>Předvolba „%1“[*]</translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation>Soubor předvoleb</translation>
    </message>
    <message>
        <source>The preset file cannot keep &quot;%1&quot; apart from &quot;General&quot;. Please choose another name.</source>
        <translation>Soubor předvoleb nedokáže uložit „%1“ odděleně od „General“. Zvolte prosím jiný název.</translation>
    </message>
    <message>
        <source>A preset name can be at most %1 characters long. Please choose a shorter name.</source>
        <translation>Název předvolby může mít nejvýše %1 znaků. Zvolte prosím kratší název.</translation>
    </message>
    <message>
        <source>It is in use by another program; please try again in a moment.</source>
        <translation>Právě ho používá jiný program; zkuste to prosím za chvíli znovu.</translation>
    </message>
    <message>
        <source>The disk is full.</source>
        <translation>Disk je plný.</translation>
    </message>
    <message>
        <source>You have no permission to change it.</source>
        <translation>Nemáte oprávnění ho měnit.</translation>
    </message>
    <message>
        <source>It is owned by %1.</source>
        <translation>Jeho vlastníkem je %1.</translation>
    </message>
    <message numerus="yes">
        <source>It has %n names (hard links), which a new version would part.</source>
        <translation>
            <numerusform>Má %n název (pevný odkaz), který by nová verze oddělila.</numerusform>
            <numerusform>Má %n názvy (pevné odkazy), které by nová verze od sebe oddělila.</numerusform>
            <numerusform>Má %n názvů (pevných odkazů), které by nová verze od sebe oddělila.</numerusform>
        </translation>
    </message>
    <message>
        <source>It could not be read, and a new version would lose the presets in it.</source>
        <translation>Nepodařilo se ho přečíst a nová verze by předvolby v něm uložené ztratila.</translation>
    </message>
    <message>
        <source>The preset file %1 could not be written.</source>
        <translation>Soubor předvoleb %1 se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>Your presets there are unchanged.</source>
        <translation>Předvolby v něm uložené zůstaly beze změny.</translation>
    </message>
    <message>
        <source>Source base</source>
        <translation>Výchozí soustava</translation>
    </message>
    <message>
        <source>Destination base</source>
        <translation>Cílová soustava</translation>
    </message>
    <message>
        <source>Largest value</source>
        <translation>Největší hodnota</translation>
    </message>
    <message>
        <source>Smallest value</source>
        <translation>Nejmenší hodnota</translation>
    </message>
    <message>
        <source>Numbers in base 2, in the tasks and in your answers, are written least significant bit first: all their binary digits in reverse order, the fill zeros included (6 is 01100000). Offered for ranges up to 255.</source>
        <translation>Čísla ve dvojkové soustavě, v úlohách i ve vašich odpovědích, se píší od nejnižšího bitu: všechny jejich dvojkové číslice v obráceném pořadí, včetně doplňovacích nul (6 je 01100000). Nabízí se pro rozsahy do 255.</translation>
    </message>
    <message>
        <source>In ranges above 255, numbers in base 2 and 16, in the tasks and in your answers, have the two bytes of their 16-bit value exchanged, which writes the low byte first (500, hexadecimal 01f4, is f401).</source>
        <translation>V rozsazích nad 255 mají čísla ve dvojkové a šestnáctkové soustavě, v úlohách i ve vašich odpovědích, prohozené dva bajty své 16bitové hodnoty, takže se nižší bajt píše první (500, šestnáctkově 01f4, je f401).</translation>
    </message>
    <message>
        <source>Numbers are written as usual: the two bytes of a 16-bit value keep their order, the high byte first (500 is 01f4 in base 16).</source>
        <translation>Čísla se píší obvyklým způsobem: dva bajty 16bitové hodnoty zůstávají v původním pořadí, vyšší bajt první (500 je šestnáctkově 01f4).</translation>
    </message>
    <message>
        <source>Signed numbers</source>
        <translation>Čísla se znaménkem</translation>
    </message>
    <message>
        <source>Signed form</source>
        <translation>Zápis čísel se znaménkem</translation>
    </message>
    <message>
        <source>Unsigned</source>
        <translation>Bez znaménka</translation>
    </message>
    <message>
        <source>Numbers from 0 up, as in the other drills: 11111011 is 251.</source>
        <translation>Čísla od 0 výš, jako v ostatních cvičeních: 11111011 je 251.</translation>
    </message>
    <message>
        <source>Two&apos;s complement</source>
        <translation>Doplňkový kód</translation>
    </message>
    <message>
        <source>A pattern with the top bit set stands for itself less 2 to the power of the width: 11111011 is 251 − 256 = −5.</source>
        <translation>Vzor s nastaveným nejvyšším bitem znamená svou hodnotu zmenšenou o 2 na počet bitů: 11111011 je 251 − 256 = −5.</translation>
    </message>
    <message>
        <source>One&apos;s complement</source>
        <translation>Inverzní kód</translation>
    </message>
    <message>
        <source>A negative number has the bits of its magnitude inverted: 11111011 is −4, and 11111111 is the negative zero.</source>
        <translation>Záporné číslo má invertované bity své absolutní hodnoty: 11111011 je −4 a 11111111 je záporná nula.</translation>
    </message>
    <message>
        <source>Sign and magnitude</source>
        <translation>Přímý kód</translation>
    </message>
    <message>
        <source>The top bit is the sign, the other bits are the magnitude: 11111011 is −123, and 10000000 is the negative zero.</source>
        <translation>Nejvyšší bit je znaménko, ostatní bity absolutní hodnota: 11111011 je −123 a 10000000 je záporná nula.</translation>
    </message>
    <message>
        <source>The numbers in base 10, in the tasks and in your answers, are signed: each stands for a bit pattern of 8 bits in ranges up to 255, and of 16 bits above, which the other base shows. Offered where one of the bases is 10.</source>
        <translation>Čísla v desítkové soustavě, v úlohách i ve vašich odpovědích, mají znaménko: každé znamená vzor bitů, 8bitový v rozsazích do 255 a 16bitový nad nimi, který ukazuje druhá soustava. Nabízí se, když je jedna ze soustav desítková.</translation>
    </message>
    <message>
        <source>Signed form:</source>
        <translation>Zápis čísel se znaménkem:</translation>
    </message>
    <message>
        <source>Numbers with a point</source>
        <translation>Čísla s řádovou čárkou</translation>
    </message>
    <message>
        <source>Reading with a point</source>
        <translation>Čtení s řádovou čárkou</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Whole numbers, as in the other drills: 00011000 is 24.</source>
        <translation>Celá čísla jako v ostatních cvičeních: 00011000 je 24.</translation>
    </message>
    <message>
        <source>Fixed point</source>
        <translation>Pevná řádová čárka</translation>
    </message>
    <message>
        <source>The pattern&apos;s value, in the signed form, divided by 2 to the power of the bits after the point: 0001.1000 is 24 / 16 = 1.5.</source>
        <translation>Hodnota vzoru v zápisu se znaménkem, dělená 2 na počet bitů za čárkou: 0001.1000 je 24 / 16 = 1,5.</translation>
    </message>
    <message>
        <source>Floating point</source>
        <translation>Plovoucí řádová čárka</translation>
    </message>
    <message>
        <source>A sign bit, exponent bits less their bias, and fraction bits after a hidden 1, as IEEE 754 defines them: half precision of 16 bits in ranges above 255, and up to 255 an 8-bit minifloat of 4 exponent bits and 3 fraction bits. The signed form does not apply.</source>
        <translation>Znaménkový bit, bity exponentu bez jeho posunu a bity zlomkové části za skrytou 1, jak je definuje IEEE 754: poloviční přesnost o 16 bitech v rozsazích nad 255 a do 255 8bitový minifloat se 4 bity exponentu a 3 bity zlomkové části. Zápis čísel se znaménkem se neuplatní.</translation>
    </message>
    <message>
        <source>The numbers in base 10, in the tasks and in your answers, have a point: each stands for a bit pattern of 8 bits in ranges up to 255, and of 16 bits above, which the other base shows. Offered where one of the bases is 10 and the other 2 or 16.</source>
        <translation>Čísla v desítkové soustavě, v úlohách i ve vašich odpovědích, mají řádovou čárku: každé znamená vzor bitů, 8bitový v rozsazích do 255 a 16bitový nad nimi, který ukazuje druhá soustava. Nabízí se, když je jedna ze soustav desítková a druhá dvojková nebo šestnáctková.</translation>
    </message>
    <message>
        <source>Reading:</source>
        <translation>Čtení:</translation>
    </message>
    <message>
        <source>Bits after the point</source>
        <translation>Bity za čárkou</translation>
    </message>
    <message>
        <source>How many bits of the pattern stand after the binary point in fixed point: 4 of 8 bits make Q4.4, whose step is 1/16.</source>
        <translation>Kolik bitů vzoru stojí v pevné řádové čárce za binární čárkou: 4 z 8 bitů dávají Q4.4 s krokem 1/16.</translation>
    </message>
    <message>
        <source>Bits after the point:</source>
        <translation>Bity za čárkou:</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Write each number of base %1 in base %2.</source>
        <translation>Převeďte každé číslo ze soustavy o základu %1 do soustavy o základu %2.</translation>
    </message>
    <message>
        <source>Numbers in base 2 are written least significant digit first.</source>
        <translation>Čísla ve dvojkové soustavě se píší od nejnižší číslice.</translation>
    </message>
    <message>
        <source>Numbers in base %1 and base %2 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Čísla o základu %1 a %2 se píší s prohozenými dvěma bajty své 16bitové hodnoty.</translation>
    </message>
    <message>
        <source>Numbers in base %1 are written with the two bytes of their 16-bit value exchanged.</source>
        <translation>Čísla o základu %1 se píší s prohozenými dvěma bajty své 16bitové hodnoty.</translation>
    </message>
    <message>
        <source>The numbers are signed, in %1-bit two&apos;s complement.</source>
        <translation>Čísla jsou se znaménkem, v %1bitovém doplňkovém kódu.</translation>
    </message>
    <message>
        <source>The numbers are signed, in %1-bit one&apos;s complement.</source>
        <translation>Čísla jsou se znaménkem, v %1bitovém inverzním kódu.</translation>
    </message>
    <message>
        <source>The numbers are signed, in %1-bit sign and magnitude.</source>
        <translation>Čísla jsou se znaménkem, v %1bitovém přímém kódu.</translation>
    </message>
    <message>
        <source>base %1 to base %2</source>
        <translation>ze základu %1 do základu %2</translation>
    </message>
    <message>
        <source>numbers %1 to %2</source>
        <translation>čísla %1 až %2</translation>
    </message>
    <message>
        <source>binary least significant digit first</source>
        <translation>dvojková čísla od nejnižší číslice</translation>
    </message>
    <message>
        <source>bytes exchanged</source>
        <translation>prohozené bajty</translation>
    </message>
    <message>
        <source>seed %1</source>
        <translation>číslo varianty %1</translation>
    </message>
    <message>
        <source>%1: base %2 to base %3</source>
        <translation>%1: ze základu %2 do základu %3</translation>
    </message>
    <message>
        <source>two&apos;s complement, %1 bits</source>
        <translation>doplňkový kód, %1 bitů</translation>
    </message>
    <message>
        <source>one&apos;s complement, %1 bits</source>
        <translation>inverzní kód, %1 bitů</translation>
    </message>
    <message>
        <source>sign and magnitude, %1 bits</source>
        <translation>přímý kód, %1 bitů</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, unsigned.</source>
        <translation>Každé číslo v desítkové soustavě znamená vzor %1 bitů v pevné řádové čárce Q%2.%3, bez znaménka.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, two&apos;s complement.</source>
        <translation>Každé číslo v desítkové soustavě znamená vzor %1 bitů v pevné řádové čárce Q%2.%3, dvojkový doplněk.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, one&apos;s complement.</source>
        <translation>Každé číslo v desítkové soustavě znamená vzor %1 bitů v pevné řádové čárce Q%2.%3, jedničkový doplněk.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of %1 bits in fixed point Q%2.%3, sign and magnitude.</source>
        <translation>Každé číslo v desítkové soustavě znamená vzor %1 bitů v pevné řádové čárce Q%2.%3, přímý kód.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for a pattern of 16 bits in IEEE 754 half precision: a sign bit, 5 exponent bits of bias 15 and 10 fraction bits.</source>
        <translation>Každé číslo v desítkové soustavě znamená vzor 16 bitů v IEEE 754 s poloviční přesností: znaménkový bit, 5 bitů exponentu s posunem 15 a 10 bitů zlomkové části.</translation>
    </message>
    <message>
        <source>Each number in base 10 stands for an 8-bit minifloat: a sign bit, 4 exponent bits of bias 7 and 3 fraction bits.</source>
        <translation>Každé číslo v desítkové soustavě znamená 8bitový minifloat: znaménkový bit, 4 bity exponentu s posunem 7 a 3 bity zlomkové části.</translation>
    </message>
    <message>
        <source>fixed point Q%1.%2</source>
        <translation>pevná řádová čárka Q%1.%2</translation>
    </message>
    <message>
        <source>floating point, IEEE 754 half precision</source>
        <translation>plovoucí řádová čárka, IEEE 754 s poloviční přesností</translation>
    </message>
    <message>
        <source>floating point, 8-bit minifloat</source>
        <translation>plovoucí řádová čárka, 8bitový minifloat</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Worksheet</source>
        <translation>Pracovní list</translation>
    </message>
    <message>
        <source>Tasks from the settings in force, %1: %2.</source>
        <translation>Úlohy podle platného nastavení, %1: %2.</translation>
    </message>
    <message>
        <source>Number of &amp;tasks:</source>
        <translation>Počet ú&amp;loh:</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Číslo &amp;varianty:</translation>
    </message>
    <message>
        <source>&amp;New Seed</source>
        <translation>&amp;Nová varianta</translation>
    </message>
    <message>
        <source>T&amp;itle:</source>
        <translation>N&amp;ázev:</translation>
    </message>
    <message>
        <source>&amp;Key:</source>
        <translation>&amp;Klíč:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>Right answers</source>
        <translation>Správné odpovědi</translation>
    </message>
    <message>
        <source>Right answers with worked steps</source>
        <translation>Správné odpovědi s postupem řešení</translation>
    </message>
    <message>
        <source>&amp;Paper:</source>
        <translation>&amp;Papír:</translation>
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
        <translation>Po uložení &amp;otevřít v prohlížeči PDF k vytištění</translation>
    </message>
    <message>
        <source>&amp;Save PDF...</source>
        <translation>&amp;Uložit PDF...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>worksheet</source>
        <translation>pracovni-list</translation>
    </message>
    <message>
        <source>Save Worksheet</source>
        <translation>Uložit pracovní list</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Soubory PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The worksheet could not be written to %1: %2. Nothing has been changed there.</source>
        <translation>Pracovní list se nepodařilo zapsat do %1: %2. Nic se tam nezměnilo.</translation>
    </message>
    <message>
        <source>Saved to %1. Pages: %2 of tasks, %3 of the key.</source>
        <translation>Uloženo do %1. Stran: %2 s úlohami, %3 s klíčem.</translation>
    </message>
    <message>
        <source>Saved to %1. Pages of tasks: %2.</source>
        <translation>Uloženo do %1. Stran s úlohami: %2.</translation>
    </message>
    <message>
        <source>No PDF viewer could be started; open the file to print it.</source>
        <translation>Prohlížeč PDF se nepodařilo spustit; otevřete soubor a vytiskněte ho.</translation>
    </message>
    <message>
        <source>C&amp;lass List...</source>
        <translation>Seznam &amp;třídy...</translation>
    </message>
    <message>
        <source>&amp;Without Class</source>
        <translation>&amp;Bez třídy</translation>
    </message>
    <message>
        <source>No class list: one sheet for everyone.</source>
        <translation>Bez seznamu třídy: jeden list pro všechny.</translation>
    </message>
    <message>
        <source>Save &amp;Questions...</source>
        <translation>Uložit otá&amp;zky...</translation>
    </message>
    <message>
        <source>questions</source>
        <translation>otazky</translation>
    </message>
    <message>
        <source>Save Questions</source>
        <translation>Uložit otázky</translation>
    </message>
    <message>
        <source>GIFT files for Moodle (*.gift *.txt);;Moodle XML files (*.xml)</source>
        <translation>Soubory GIFT pro Moodle (*.gift *.txt);;Soubory Moodle XML (*.xml)</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Seznam třídy</translation>
    </message>
    <message>
        <source>Class lists (*.csv *.txt);;All files (*)</source>
        <translation>Seznamy tříd (*.csv *.txt);;Všechny soubory (*)</translation>
    </message>
    <message>
        <source>The class list %1 cannot be used: %2. One sheet is saved for everyone.</source>
        <translation>Seznam třídy %1 nelze použít: %2. Uloží se jeden list pro všechny.</translation>
    </message>
    <message>
        <source>Pupils in %1: %2, a sheet each, and a CSV file of their marks beside the PDF.</source>
        <translation>Žáci v %1: %2, každý se svým listem, a vedle PDF soubor CSV pro jejich známky.</translation>
    </message>
    <message>
        <source>The sheets or their marks would be written over the class list %1. Nothing has been written; save the PDF under another name.</source>
        <translation>Listy nebo jejich známky by přepsaly seznam třídy %1. Nic se nezapsalo; uložte PDF pod jiným názvem.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>řádek %1: %2</translation>
    </message>
    <message>
        <source>Not read, and so without a sheet: %1.</source>
        <translation>Nepřečteno, a proto bez listu: %1.</translation>
    </message>
    <message>
        <source>The sheets are saved to %1, but their marks could not be written to %2: %3.</source>
        <translation>Listy jsou uložené v %1, ale jejich známky se nepodařilo zapsat do %2: %3.</translation>
    </message>
    <message>
        <source>The marks are in %1.</source>
        <translation>Známky jsou v %1.</translation>
    </message>
    <message>
        <source>The questions could not be written to %1: %2. Nothing has been changed there.</source>
        <translation>Otázky se nepodařilo zapsat do %1: %2. Nic se tam nezměnilo.</translation>
    </message>
    <message>
        <source>Saved %1 questions to %2, for Moodle&apos;s question bank import.</source>
        <translation>Otázek uloženo do %2: %1, k importu do banky úloh Moodlu.</translation>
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
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Body:</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strana %1 z %2</translation>
    </message>
    <message>
        <source>Key: %1</source>
        <translation>Klíč: %1</translation>
    </message>
    <message>
        <source>Key, page %1 of %2</source>
        <translation>Klíč, strana %1 z %2</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>PDF se nepodařilo vykreslit</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>není to obyčejný soubor</translation>
    </message>
    <message>
        <source>Key: %1 · seed %2</source>
        <translation>Klíč: %1 · číslo varianty %2</translation>
    </message>
    <message>
        <source>%1 stands where the marks go, and is not a file</source>
        <translation>na místě souboru se známkami je %1, a to není soubor</translation>
    </message>
</context>
<context>
    <name>ProgressView</name>
    <message>
        <source>S&amp;kills, the ones to work on first:</source>
        <translation>&amp;Dovednosti, nahoře ty, na kterých je třeba pracovat:</translation>
    </message>
    <message>
        <source>Skills</source>
        <translation>Dovednosti</translation>
    </message>
    <message>
        <source>&amp;Most-missed values of the selected skill:</source>
        <translation>&amp;Nejčastěji chybná čísla vybrané dovednosti:</translation>
    </message>
    <message>
        <source>Most-missed values of the selected skill</source>
        <translation>Nejčastěji chybná čísla vybrané dovednosti</translation>
    </message>
    <message>
        <source>No rounds yet: the levels of the skills show here once you have played some.</source>
        <translation>Zatím žádná kola: úrovně dovedností se tu ukážou, až nějaká odehrajete.</translation>
    </message>
    <message>
        <source>Re&amp;view This Skill (%1)</source>
        <translation>&amp;Opakovat tuto dovednost (%1)</translation>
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
        <translation>nejnižší bit první</translation>
    </message>
    <message>
        <source>bytes exchanged</source>
        <translation>prohozené bajty</translation>
    </message>
    <message>
        <source>none</source>
        <translation>žádné</translation>
    </message>
    <message>
        <source>above %1</source>
        <translation>nad %1</translation>
    </message>
    <message>
        <source>up to %1</source>
        <translation>do %1</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>How the binary digits and the bytes of the tasks are written</source>
        <translation>Jak jsou zapsány dvojkové číslice a bajty úloh</translation>
    </message>
    <message>
        <source>Ranges up to 255 and ranges above it are separate skills</source>
        <translation>Rozsahy do 255 a rozsahy nad 255 jsou různé dovednosti</translation>
    </message>
    <message>
        <source>Started: a round or more. Familiar: the last three rounds each at least 7 right. Proficient: each at least 9, and no card due. Mastered: proficient over at least 7 days.</source>
        <translation>Začátek: aspoň jedno kolo. Základy: v každém z posledních tří kol aspoň 7 správně. Jistota: v každém aspoň 9 a žádná kartička na řadě. Mistrovství: jistota v kolech rozložených aspoň do 7 dnů.</translation>
    </message>
    <message>
        <source>The share of the rows right in the last 10 rounds</source>
        <translation>Podíl správných řádků v posledních 10 kolech</translation>
    </message>
    <message>
        <source>The median of the last 10 rounds</source>
        <translation>Medián posledních 10 kol</translation>
    </message>
    <message>
        <source>Missed values answered right three times, days apart</source>
        <translation>Chybná čísla, zodpovězená pak třikrát správně s odstupem dnů</translation>
    </message>
    <message>
        <source>Bases</source>
        <translation>Soustavy</translation>
    </message>
    <message>
        <source>Twists</source>
        <translation>Obměny</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rozsah</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úroveň</translation>
    </message>
    <message>
        <source>Rounds</source>
        <translation>Kola</translation>
    </message>
    <message>
        <source>Right, last 10 rounds</source>
        <translation>Správně, posledních 10 kol</translation>
    </message>
    <message>
        <source>Seconds per task</source>
        <translation>Sekundy na úlohu</translation>
    </message>
    <message>
        <source>Cards due</source>
        <translation>Kartičky na řadě</translation>
    </message>
    <message>
        <source>Cards retired</source>
        <translation>Naučené kartičky</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Začátek</translation>
    </message>
    <message>
        <source>Familiar</source>
        <translation>Základy</translation>
    </message>
    <message>
        <source>Proficient</source>
        <translation>Jistota</translation>
    </message>
    <message>
        <source>Mastered</source>
        <translation>Mistrovství</translation>
    </message>
    <message>
        <source>Missed values due to be asked again now</source>
        <translation>Chybná čísla, která jsou teď na řadě k zopakování</translation>
    </message>
    <message>
        <source>two&apos;s complement</source>
        <translation>doplňkový kód</translation>
    </message>
    <message>
        <source>one&apos;s complement</source>
        <translation>inverzní kód</translation>
    </message>
    <message>
        <source>sign and magnitude</source>
        <translation>přímý kód</translation>
    </message>
    <message>
        <source>%1 is the share of the rows right in its last 10 rounds, or in all of them where it has fewer; the level looks at the last three alone.</source>
        <translation>%1 je podíl správných řádků v posledních 10 kolech, nebo ve všech, je-li jich méně; úroveň hledí jen na poslední tři kola.</translation>
    </message>
    <message>
        <source>%1: fewer than three rounds, or one of the last three under %2 right; next, %3: %2 or more in each of the last three rounds.</source>
        <translation>%1: méně než tři kola, nebo v jednom z posledních tří méně než %2 správně; další úroveň – %3: aspoň %2 správně v každém z posledních tří kol.</translation>
    </message>
    <message>
        <source>%1: %2 or more in each of the last three rounds; next, %3: %4 or more in each of them and no card due.</source>
        <translation>%1: aspoň %2 správně v každém z posledních tří kol; další úroveň – %3: aspoň %4 v každém z nich a žádná kartička na řadě.</translation>
    </message>
    <message>
        <source>%1: %2 or more in each of the last three rounds and no card due; next, %3: those three rounds over at least %4 days.</source>
        <translation>%1: aspoň %2 správně v každém z posledních tří kol a žádná kartička na řadě; další úroveň – %3: tato tři kola rozložená aspoň do %4 dnů.</translation>
    </message>
    <message>
        <source>%1: %2 or more in each of the last three rounds, over at least %3 days, and no card due; the highest level.</source>
        <translation>%1: aspoň %2 správně v každém z posledních tří kol, rozložených aspoň do %3 dnů, a žádná kartička na řadě; nejvyšší úroveň.</translation>
    </message>
    <message>
        <source>fixed point Q%1.%2</source>
        <translation>pevná řádová čárka Q%1.%2</translation>
    </message>
    <message>
        <source>floating point, half precision</source>
        <translation>plovoucí řádová čárka, poloviční přesnost</translation>
    </message>
    <message>
        <source>floating point, 8-bit minifloat</source>
        <translation>plovoucí řádová čárka, 8bitový minifloat</translation>
    </message>
</context>
<context>
    <name>PointCorrection</name>
    <message>
        <source>%1 (base 16) = %2</source>
        <translation>%1 (základ 16) = %2</translation>
    </message>
    <message>
        <source>%1 = %2 (base 16)</source>
        <translation>%1 = %2 (základ 16)</translation>
    </message>
    <message>
        <source>Your answer reads the fraction as a whole number.</source>
        <translation>Vaše odpověď čte zlomkovou část jako celé číslo.</translation>
    </message>
    <message>
        <source>Your answer leaves out the bias of the exponent.</source>
        <translation>Vaše odpověď vynechává posun exponentu.</translation>
    </message>
    <message>
        <source>Your answer forgets the hidden 1 before the fraction.</source>
        <translation>Vaše odpověď zapomíná skrytou 1 před zlomkovou částí.</translation>
    </message>
    <message>
        <source>Your answer has the wrong sign.</source>
        <translation>Vaše odpověď má opačné znaménko.</translation>
    </message>
    <message>
        <source>%1 as a whole number in two&apos;s complement: %2</source>
        <translation>%1 jako celé číslo v doplňkovém kódu: %2</translation>
    </message>
    <message>
        <source>%1 as a whole number in one&apos;s complement: %2</source>
        <translation>%1 jako celé číslo v inverzním kódu: %2</translation>
    </message>
    <message>
        <source>%1 as a whole number in sign and magnitude: %2</source>
        <translation>%1 jako celé číslo v přímém kódu: %2</translation>
    </message>
    <message>
        <source>%1 as a whole number: %2</source>
        <translation>%1 jako celé číslo: %2</translation>
    </message>
    <message>
        <source>Check, place by place: %1 = %2</source>
        <translation>Zkouška po řádech: %1 = %2</translation>
    </message>
    <message>
        <source>Check, place by place: %1 = %2 = %3</source>
        <translation>Zkouška po řádech: %1 = %2 = %3</translation>
    </message>
    <message>
        <source>%1 ÷ %2 = %1 ÷ %3 = %4</source>
        <translation>%1 ÷ %2 = %1 ÷ %3 = %4</translation>
    </message>
    <message>
        <source>Sign bit 1: negative</source>
        <translation>Znaménkový bit 1: záporné</translation>
    </message>
    <message>
        <source>Sign bit 0: positive</source>
        <translation>Znaménkový bit 0: kladné</translation>
    </message>
    <message>
        <source>Exponent %1, all ones, and fraction %2: an infinity, %3</source>
        <translation>Exponent %1, samé jedničky, a zlomková část %2: nekonečno, %3</translation>
    </message>
    <message>
        <source>Exponent %1, all ones, and a fraction %2 other than 0: not a number, NaN</source>
        <translation>Exponent %1, samé jedničky, a zlomková část %2 různá od 0: není číslo, NaN</translation>
    </message>
    <message>
        <source>Exponent %1 and fraction %2: zero, %3</source>
        <translation>Exponent %1 a zlomková část %2: nula, %3</translation>
    </message>
    <message>
        <source>Exponent %1: a subnormal number, with the exponent 1 %2 %3 = %4 and no hidden 1</source>
        <translation>Exponent %1: subnormální číslo s exponentem 1 %2 %3 = %4 a bez skryté 1</translation>
    </message>
    <message>
        <source>Fraction %1: 0.%1 (base 2) = %2</source>
        <translation>Zlomková část %1: 0.%1 (základ 2) = %2</translation>
    </message>
    <message>
        <source>Exponent %1 = %2, less the bias %3: %2 %4 %3 = %5</source>
        <translation>Exponent %1 = %2, bez posunu %3: %2 %4 %3 = %5</translation>
    </message>
    <message>
        <source>Fraction %1 with its hidden 1: 1.%1 (base 2) = %2</source>
        <translation>Zlomková část %1 se skrytou 1: 1.%1 (základ 2) = %2</translation>
    </message>
    <message>
        <source>%1 in %2-bit two&apos;s complement: %3 = %4, the bits inverted %5, plus 1: %6</source>
        <translation>%1 v %2bitovém doplňkovém kódu: %3 = %4, po inverzi bitů %5, plus 1: %6</translation>
    </message>
    <message>
        <source>%1 in %2-bit one&apos;s complement: %3 = %4, the bits inverted: %5</source>
        <translation>%1 v %2bitovém inverzním kódu: %3 = %4, po inverzi bitů: %5</translation>
    </message>
    <message>
        <source>%1 in %2-bit sign and magnitude: %3 = %4, with the sign bit set: %5</source>
        <translation>%1 v %2bitovém přímém kódu: %3 = %4, s nastaveným znaménkovým bitem: %5</translation>
    </message>
    <message>
        <source>%1 in %2 bits: %3</source>
        <translation>%1 v %2 bitech: %3</translation>
    </message>
    <message>
        <source>%1 × %2 = %1 × %3 = %4</source>
        <translation>%1 × %2 = %1 × %3 = %4</translation>
    </message>
    <message>
        <source>With the point before the last %1 bits: %2</source>
        <translation>S řádovou čárkou před posledními %1 bity: %2</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, exactly</source>
        <translation>Zlomková část na %1 bitů: %2, přesně</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, then %3: less than half, so it stays %2</source>
        <translation>Zlomková část na %1 bitů: %2, dále %3: méně než polovina, takže zůstává %2</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, then %3: more than half, so it is rounded up to %4</source>
        <translation>Zlomková část na %1 bitů: %2, dále %3: více než polovina, takže se zaokrouhlí nahoru na %4</translation>
    </message>
    <message>
        <source>The fraction to %1 bits: %2, then %3: exactly half, so to the even one: %4</source>
        <translation>Zlomková část na %1 bitů: %2, dále %3: přesně polovina, takže k sudé: %4</translation>
    </message>
    <message>
        <source>Together: %1 %2 %3 = %4</source>
        <translation>Dohromady: %1 %2 %3 = %4</translation>
    </message>
    <message>
        <source>%1: sign bit %2, exponent %3, all ones, and fraction %4</source>
        <translation>%1: znaménkový bit %2, exponent %3, samé jedničky, a zlomková část %4</translation>
    </message>
    <message>
        <source>NaN: exponent %1, all ones, and any fraction other than 0, such as %2</source>
        <translation>NaN: exponent %1, samé jedničky, a libovolná zlomková část různá od 0, například %2</translation>
    </message>
    <message>
        <source>%1: sign bit %2, exponent %3 and fraction %4</source>
        <translation>%1: znaménkový bit %2, exponent %3 a zlomková část %4</translation>
    </message>
    <message>
        <source>%1 is negative: sign bit 1, and on with %2</source>
        <translation>%1 je záporné: znaménkový bit 1, dále s %2</translation>
    </message>
    <message>
        <source>%1 is positive: sign bit 0</source>
        <translation>%1 je kladné: znaménkový bit 0</translation>
    </message>
    <message>
        <source>%1 in base 2: %2</source>
        <translation>%1 ve dvojkové soustavě: %2</translation>
    </message>
    <message>
        <source>Below %1, the smallest normal power, so subnormal: %2 × %1</source>
        <translation>Pod %1, nejmenší normální mocninou, tedy subnormální: %2 × %1</translation>
    </message>
    <message>
        <source>Normalised: %1 × %2</source>
        <translation>Normalizováno: %1 × %2</translation>
    </message>
    <message>
        <source>The carry makes it %1 × %2</source>
        <translation>Přenosem vznikne %1 × %2</translation>
    </message>
    <message>
        <source>Subnormal: exponent field %1</source>
        <translation>Subnormální: pole exponentu %1</translation>
    </message>
    <message>
        <source>Biased exponent: %1 + %2 = %3 = %4</source>
        <translation>Posunutý exponent: %1 + %2 = %3 = %4</translation>
    </message>
</context>
<context>
    <name>QuestionBank</name>
    <message>
        <source>%1 · base %2 to base %3 · seed %4</source>
        <translation>%1 · ze základu %2 do základu %3 · číslo varianty %4</translation>
    </message>
    <message>
        <source>Write the number %1 of base %2 in base %3.</source>
        <translation>Zapište číslo %1 o základu %2 v soustavě o základu %3.</translation>
    </message>
    <message>
        <source>%1 · %2 (base %3) to base %4</source>
        <translation>%1 · %2 (základ %3) do základu %4</translation>
    </message>
</context>
<context>
    <name>QuestionFile</name>
    <message>
        <source>a question file is named .gift, .txt or .xml</source>
        <translation>soubor s otázkami má příponu .gift, .txt nebo .xml</translation>
    </message>
</context>
<context>
    <name>ClassList</name>
    <message>
        <source>a quote is opened and not closed</source>
        <translation>uvozovky jsou otevřené a nezavřené</translation>
    </message>
    <message>
        <source>text follows a closing quote</source>
        <translation>za zavírací uvozovkou následuje text</translation>
    </message>
    <message>
        <source>a name or ID number with a quote in it needs double quotes around it</source>
        <translation>jméno nebo ID číslo s uvozovkou musí být v uvozovkách</translation>
    </message>
    <message>
        <source>not in UTF-8</source>
        <translation>není v UTF-8</translation>
    </message>
    <message>
        <source>more than a name and an ID number</source>
        <translation>víc než jméno a ID číslo</translation>
    </message>
    <message>
        <source>no name</source>
        <translation>chybí jméno</translation>
    </message>
    <message>
        <source>a name or ID number longer than %1 characters</source>
        <translation>jméno nebo ID číslo delší než %1 znaků</translation>
    </message>
    <message>
        <source>the ID number %1 is on line %2 already</source>
        <translation>ID číslo %1 už je na řádku %2</translation>
    </message>
    <message>
        <source>the class list names no pupil</source>
        <translation>seznam třídy neobsahuje žádného žáka</translation>
    </message>
    <message>
        <source>the class list names %1 pupils, more than %2</source>
        <translation>počet žáků na seznamu třídy (%1) je větší než %2</translation>
    </message>
    <message>
        <source>there is no class list %1</source>
        <translation>seznam třídy %1 neexistuje</translation>
    </message>
    <message>
        <source>the class list %1 is not a file</source>
        <translation>seznam třídy %1 není soubor</translation>
    </message>
    <message>
        <source>the class list %1 cannot be read</source>
        <translation>seznam třídy %1 nelze přečíst</translation>
    </message>
</context>
</TS>

<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <source>%1: digits reversed, %2</source>
        <translation>%1: číslice v obráceném pořadí, %2</translation>
    </message>
    <message>
        <source>%1: bytes exchanged, %2</source>
        <translation>%1: bajty prohozeny, %2</translation>
    </message>
    <message>
        <source>%1 (base %2) = %3 = %4</source>
        <translation>%1 (základ %2) = %3 = %4</translation>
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
        <source>Each %1 digits of base %2 from the right make one digit of base %3: %4, together %5</source>
        <translation>Každá skupina %1 číslic o základu %2 zprava je jedna číslice o základu %3: %4, dohromady %5</translation>
    </message>
    <message>
        <source>Each digit of base %2 makes %1 digits of base %3: %4, together %5</source>
        <translation>Každá číslice o základu %2 je skupina %1 číslic o základu %3: %4, dohromady %5</translation>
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
        <source>Remainders from the last to the first, with leading zeros: %1 (base %2)</source>
        <translation>Zbytky od posledního k prvnímu, s nulami na začátku: %1 (základ %2)</translation>
    </message>
    <message>
        <source>%1 (base %2) = %3</source>
        <translation>%1 (základ %2) = %3</translation>
    </message>
    <message>
        <source>%1 (base %2, %3) = %4 = %5</source>
        <translation>%1 (základ %2, %3) = %4 = %5</translation>
    </message>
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
        <source>Your answer is outside the range of %1-bit two&apos;s complement: %2 to %3.</source>
        <translation>Vaše odpověď je mimo rozsah %1bitového dvojkového doplňku: %2 až %3.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit one&apos;s complement: %2 to %3.</source>
        <translation>Vaše odpověď je mimo rozsah %1bitového jedničkového doplňku: %2 až %3.</translation>
    </message>
    <message>
        <source>Your answer is outside the range of %1-bit sign and magnitude: %2 to %3.</source>
        <translation>Vaše odpověď je mimo rozsah %1bitového přímého kódu: %2 až %3.</translation>
    </message>
    <message>
        <source>Your answer has the wrong sign.</source>
        <translation>Vaše odpověď má opačné znaménko.</translation>
    </message>
    <message>
        <source>Your answer would be right in two&apos;s complement.</source>
        <translation>Vaše odpověď by byla správná ve dvojkovém doplňku.</translation>
    </message>
    <message>
        <source>Your answer would be right in one&apos;s complement.</source>
        <translation>Vaše odpověď by byla správná v jedničkovém doplňku.</translation>
    </message>
    <message>
        <source>Your answer would be right in sign and magnitude.</source>
        <translation>Vaše odpověď by byla správná v přímém kódu.</translation>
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
        <source>Check: %1 is %2 in base 2, its bits inverted %3</source>
        <translation>Zkouška: %1 je ve dvojkové soustavě %2, s obrácenými bity %3</translation>
    </message>
    <message>
        <source>%1 + 1 = %2, which is %3</source>
        <translation>%1 + 1 = %2, což je %3</translation>
    </message>
    <message>
        <source>Two&apos;s complement, %1 bits</source>
        <translation>Dvojkový doplněk, %1 bitů</translation>
    </message>
    <message>
        <source>One&apos;s complement, %1 bits</source>
        <translation>Jedničkový doplněk, %1 bitů</translation>
    </message>
    <message>
        <source>Sign and magnitude, %1 bits</source>
        <translation>Přímý kód, %1 bitů</translation>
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
        <translation>Dvojkový doplněk</translation>
    </message>
    <message>
        <source>A pattern with the top bit set stands for itself less 2 to the power of the width: 11111011 is 251 − 256 = −5.</source>
        <translation>Vzor s nastaveným nejvyšším bitem znamená svou hodnotu zmenšenou o 2 na počet bitů: 11111011 je 251 − 256 = −5.</translation>
    </message>
    <message>
        <source>One&apos;s complement</source>
        <translation>Jedničkový doplněk</translation>
    </message>
    <message>
        <source>A negative number has the bits of its magnitude inverted: 11111011 is −4, and 11111111 is the negative zero.</source>
        <translation>Záporné číslo má obrácené bity své absolutní hodnoty: 11111011 je −4 a 11111111 je záporná nula.</translation>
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
</context>
</TS>

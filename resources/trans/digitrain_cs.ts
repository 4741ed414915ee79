<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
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
        <translation>Big-endian (vyšší bajt první)</translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation>Little-endian (nižší bajt první)</translation>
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
</context>
</TS>

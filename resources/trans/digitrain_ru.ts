<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulator &quot;Radixia&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 from %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 for bases between 2 and 36.&lt;br&gt;Version: %2&lt;br&gt;Copyright &amp;copy; 2026 the Radixia developers. Free software under the GNU General Public License, version 3 or later.&lt;br&gt;Written by the Radixia developers.&lt;br&gt;More about the program: the README and LICENSE files that come with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Radixia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About &amp;Qt...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radixia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases (source/destination): &lt;b&gt;%1 / %2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers range (min/max): &lt;b&gt;%1 / %2&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse byte order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Endianness: &lt;b&gt;%1&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not checking</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PresetConfDlg</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bases (sourece/destination) 2 - 36</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbers range (min/max) 0 - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Binary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverse byte order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multibyte</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Big-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preset name cannot contain &quot;/&quot; or &quot;\&quot;. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset &quot;%1&quot;[*]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preset file %1 could not be written. Your presets there are unchanged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>

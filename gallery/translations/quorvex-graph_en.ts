<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>gallery::Form1</name>
    <message>
        <source>いろいろなグラフ</source>
        <translation>Graph Gallery</translation>
    </message>
    <message>
        <source>アークtan</source>
        <translation>arctan</translation>
    </message>
    <message>
        <source>ボタンを押すとグラフが表示されます</source>
        <translation>Press a button to draw its graph</translation>
    </message>
</context>
<context>
    <name>gallery::Labels</name>
    <message>
        <source>２π</source>
        <translation>2π</translation>
    </message>
    <message>
        <source>-２π</source>
        <translation>-2π</translation>
    </message>
</context>
</TS>

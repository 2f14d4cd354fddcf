<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>dialog::Dialog</name>
    <message>
        <source>描画</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>関数の係数を入力してください&#x3000;(整数または実数)</source>
        <translation>Enter the coefficients (integers or decimals)</translation>
    </message>
    <message>
        <source>次数関数</source>
        <translation>Power functions</translation>
    </message>
    <message>
        <source>三角関数</source>
        <translation>Trigonometric functions</translation>
    </message>
    <message>
        <source>その他の関数</source>
        <translation>Other functions</translation>
    </message>
    <message>
        <source>グラフの表示倍率</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>X：</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Y：</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>グラフの描画</source>
        <translation>Draw Graph</translation>
    </message>
</context>
</TS>

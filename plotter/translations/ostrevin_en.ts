<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>plotter::AxisLabels</name>
    <message>
        <source>なし</source>
        <translation>None</translation>
    </message>
    <message>
        <source>数値</source>
        <translation>Values</translation>
    </message>
    <message>
        <source>π,2π,･･･</source>
        <translation>π, 2π, …</translation>
    </message>
</context>
<context>
    <name>plotter::EngineBinding</name>
    <message>
        <source>%1 を読み込めません: %2</source>
        <translation>Cannot load %1: %2</translation>
    </message>
</context>
<context>
    <name>plotter::EngineMessages</name>
    <message>
        <source>計算式に誤りがあります</source>
        <translation>The expression is not valid</translation>
    </message>
    <message>
        <source>ゼロによる除算を行いました</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>括弧に関するエラー</source>
        <translation>Unbalanced parentheses</translation>
    </message>
    <message>
        <source>メモリ表現の誤り</source>
        <translation>Invalid memory register</translation>
    </message>
    <message>
        <source>メモリ確保に失敗しました</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>数値が多すぎます</source>
        <translation>Too many values</translation>
    </message>
    <message>
        <source>指数部が不当です</source>
        <translation>Invalid exponent</translation>
    </message>
    <message>
        <source>関数の引数に問題があります</source>
        <translation>Invalid function arguments</translation>
    </message>
    <message>
        <source>不正な関数呼び出し</source>
        <translation>Invalid function call</translation>
    </message>
    <message>
        <source>オーバーフローしました</source>
        <translation>Overflow</translation>
    </message>
    <message>
        <source>数値が長すぎます</source>
        <translation>Number too long</translation>
    </message>
    <message>
        <source>関数%1 -&gt; %2</source>
        <translation>Function %1 -&gt; %2</translation>
    </message>
</context>
<context>
    <name>plotter::ParameterWindow</name>
    <message>
        <source>パラメータ</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>スライダーの左端</source>
        <translation>Left end of the slider</translation>
    </message>
    <message>
        <source>スライダーの右端</source>
        <translation>Right end of the slider</translation>
    </message>
</context>
<context>
    <name>plotter::PictureExport</name>
    <message>
        <source>書き込めませんでした</source>
        <translation>Could not write the file</translation>
    </message>
</context>
<context>
    <name>plotter::Sample4</name>
    <message>
        <source>画像を保存</source>
        <translation>Save Picture</translation>
    </message>
    <message>
        <source>ドラッグで動かせます</source>
        <translation>Drag to move the graph</translation>
    </message>
    <message>
        <source>関数1</source>
        <translation>f1</translation>
    </message>
    <message>
        <source>関数2</source>
        <translation>f2</translation>
    </message>
    <message>
        <source>関数3</source>
        <translation>f3</translation>
    </message>
    <message>
        <source>関数4</source>
        <translation>f4</translation>
    </message>
    <message>
        <source>xを使った計算式を入力します</source>
        <translation>Enter an expression in x</translation>
    </message>
    <message>
        <source>線の太さ：</source>
        <translation>Line width:</translation>
    </message>
    <message>
        <source>全体拡大率：</source>
        <translation>Magnification:</translation>
    </message>
    <message>
        <source>倍率を入力します</source>
        <translation>Enter the magnification</translation>
    </message>
    <message>
        <source>x方向拡大率：</source>
        <translation>x stretch (%):</translation>
    </message>
    <message>
        <source>x軸の目盛り：</source>
        <translation>x-axis ticks:</translation>
    </message>
    <message>
        <source>描画</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>交点座標表示</source>
        <translation>Axis crossings</translation>
    </message>
    <message>
        <source>x軸との交点</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>y軸との交点</source>
        <translation>y axis</translation>
    </message>
    <message>
        <source>交点の目盛り：</source>
        <translation>Show as:</translation>
    </message>
    <message>
        <source>※適度に拡大率をいじったり、最大化したりしてください</source>
        <translation>* Adjust the magnification or maximize the window</translation>
    </message>
    <message>
        <source>目盛り判定に使う小数点以下の桁数(仮)：</source>
        <translation>Decimals used to judge ticks (provisional):</translation>
    </message>
    <message>
        <source>最新版を確認</source>
        <translation>Check for updates</translation>
    </message>
    <message>
        <source>原点の位置</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>正の場合右、負の場合左に移動します</source>
        <translation>Positive moves right, negative moves left</translation>
    </message>
    <message>
        <source>正の場合下、負の場合上に移動します</source>
        <translation>Positive moves down, negative moves up</translation>
    </message>
    <message>
        <source>ｸﾞﾗﾌ</source>
        <translation>Graph</translation>
    </message>
    <message>
        <source>定義されない点を飛ばして描く(&amp;S)</source>
        <translation>&amp;Skip undefined points</translation>
    </message>
    <message>
        <source>格子を表示</source>
        <translation>Show grid</translation>
    </message>
    <message>
        <source>y軸の目盛り</source>
        <translation>y-axis scale</translation>
    </message>
    <message>
        <source>凡例を表示</source>
        <translation>Show legend</translation>
    </message>
    <message>
        <source>表示を元に戻す</source>
        <translation>Reset view</translation>
    </message>
    <message>
        <source>画像をコピー</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>画像を保存...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>定義されない点を飛ばす</source>
        <translation>Skip undefined points</translation>
    </message>
    <message>
        <source>画像を保存できませんでした: %1
%2</source>
        <translation>Could not save the picture: %1
%2</translation>
    </message>
    <message>
        <source>倍率</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>倍率は正の数値を入力してください</source>
        <translation>Enter a positive number for the magnification</translation>
    </message>
    <message>
        <source>正の数値を入力してください</source>
        <translation>Enter a positive number</translation>
    </message>
    <message>
        <source>%1を入力してください</source>
        <translation>Enter a value for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>x移動</source>
        <translation>x shift</translation>
    </message>
    <message>
        <source>y移動</source>
        <translation>y shift</translation>
    </message>
    <message>
        <source>ブラウザを起動できませんでした。次のアドレスを開いてください：
%1</source>
        <translation>Could not start a web browser. Please open this address:
%1</translation>
    </message>
</context>
<context>
    <name>plotter::SurfaceOverlay</name>
    <message>
        <source>関数%1: %2</source>
        <translation>f%1: %2</translation>
    </message>
</context>
</TS>

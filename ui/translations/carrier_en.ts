<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja_JP">
<context>
    <name>AboutBox</name>
    <message>
        <source>&lt;p&gt;&lt;b&gt;キャリア統計計算機&lt;/b&gt; バージョン %1&lt;/p&gt;&lt;p&gt;半導体のフェルミ準位と電子・正孔密度を温度の関数として計算します。&lt;/p&gt;&lt;p&gt;MIT ライセンス (MIT License) のもとで配布されています。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Carrier statistics calculator&lt;/b&gt; version %1&lt;/p&gt;&lt;p&gt;Calculates the Fermi level and the electron and hole densities of a semiconductor as functions of temperature.&lt;/p&gt;&lt;p&gt;Distributed under the MIT License.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>AnalysisBar</name>
    <message>
        <source>対数目盛</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>論文用の書式</source>
        <translation>Publication style</translation>
    </message>
    <message>
        <source>ひとつのゴシック体、印刷の大きさに合わせた文字と線、10 の累乗の目盛、上付きの単位で描きます</source>
        <translation>Draws with one sans-serif face, text and lines sized for print, ticks as powers of 10 and superscript units</translation>
    </message>
    <message>
        <source>自動更新</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>計算開始のたびにグラフを描き直します</source>
        <translation>Redraws the charts on every Calculate</translation>
    </message>
    <message>
        <source>バンド端を表示</source>
        <translation>Band edges</translation>
    </message>
    <message>
        <source>フェルミ準位のグラフに Ec, Ev, Ei とドナー・アクセプタの準位を描きます</source>
        <translation>Draws Ec, Ev, Ei and the donor and acceptor levels on the Fermi level chart</translation>
    </message>
    <message>
        <source>比較用に保持</source>
        <translation>Keep for comparison</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>対数目盛の密度のグラフで Shift を押しながら 2 か所をクリックすると、その間の点で ln(密度/T^a) を 1/kT に対して最小二乗で当てはめ、傾きをエネルギー [meV] で示します</source>
        <translation>On a density chart with a log scale, Shift-click two places: the points between them are fitted by least squares as ln(density/T^a) against 1/kT, and the slope is shown as an energy [meV]</translation>
    </message>
    <message>
        <source>%1 列 (%2 mm)</source>
        <translation>%1 column (%2 mm)</translation>
    </message>
    <message>
        <source>PNG %1 倍</source>
        <translation>PNG %1x</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>横軸</source>
        <translation>x axis</translation>
    </message>
    <message>
        <source>傾き</source>
        <translation>Slope</translation>
    </message>
    <message>
        <source>⚠ 表より古いグラフです</source>
        <translation>⚠ Older than the table</translation>
    </message>
    <message>
        <source>表を計算し直したか読み込みました。グラフを表示で描き直します</source>
        <translation>The table was calculated again or loaded. Show graphs draws it again</translation>
    </message>
</context>
<context>
    <name>ChartAnalysis</name>
    <message>
        <source>対数目盛の下限は正の有限の値にしてください: %1</source>
        <translation>The lower limit of a log scale must be a positive finite value: %1</translation>
    </message>
    <message>
        <source>現在の表</source>
        <translation>Current table</translation>
    </message>
    <message>
        <source>%1 = 0 の %2 点は対数目盛に描けないため描いていません</source>
        <translation>The %2 points with %1 = 0 cannot be drawn on a log scale and are left out</translation>
    </message>
    <message>
        <source>傾き %1 meV</source>
        <translation>Slope %1 meV</translation>
    </message>
    <message>
        <source> (ln(%1/T^%2) 対 1/kT, %3 点</source>
        <translation> (ln(%1/T^%2) against 1/kT, %3 points</translation>
    </message>
    <message>
        <source>, 0 の %1 点を除く</source>
        <translation>, %1 points at 0 left out</translation>
    </message>
    <message>
        <source>傾きの当てはめには対数目盛を選んでください</source>
        <translation>Choose Log scale to fit a slope</translation>
    </message>
</context>
<context>
    <name>ChartExport</name>
    <message>
        <source>&apos;%1&apos; の形式が分かりません (拡張子は .png, .svg, .pdf のどれかです)</source>
        <translation>The format of &apos;%1&apos; is unknown (the extension is one of .png, .svg, .pdf)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の画像が大きすぎます (%2 x %3 x %4^2 ピクセル; %5 メガピクセルまで)</source>
        <translation>The picture &apos;%1&apos; is too large (%2 x %3 x %4^2 pixels; at most %5 megapixels)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; の画像を作れませんでした</source>
        <translation>The picture &apos;%1&apos; could not be made</translation>
    </message>
</context>
<context>
    <name>ChartKind</name>
    <message>
        <source>フェルミ順位の温度依存性</source>
        <translation>Fermi level against temperature</translation>
    </message>
    <message>
        <source>エネルギー準位[eV]</source>
        <translation>Energy level [eV]</translation>
    </message>
    <message>
        <source>電子密度の温度依存性</source>
        <translation>Electron density against temperature</translation>
    </message>
    <message>
        <source>密度[cm-3]</source>
        <translation>Density [cm-3]</translation>
    </message>
    <message>
        <source>正孔の温度依存性</source>
        <translation>Hole density against temperature</translation>
    </message>
    <message>
        <source>イオン化率の温度依存性</source>
        <translation>Ionized fraction against temperature</translation>
    </message>
    <message>
        <source>イオン化率</source>
        <translation>Ionized fraction</translation>
    </message>
    <message>
        <source>イオン化率 ΣN⁺/ΣND, ΣN⁻/ΣNA</source>
        <translation>Ionized fraction ΣN⁺/ΣND, ΣN⁻/ΣNA</translation>
    </message>
    <message>
        <source>キャリアのエネルギー分布</source>
        <translation>Energy distribution of the carriers</translation>
    </message>
    <message>
        <source>キャリアとイオン化したドーパントの密度</source>
        <translation>Densities of carriers and ionized dopants</translation>
    </message>
    <message>
        <source>ホール係数の温度依存性</source>
        <translation>Hall coefficient against temperature</translation>
    </message>
    <message>
        <source>欠陥の形成エネルギー</source>
        <translation>Formation energies of the defects</translation>
    </message>
    <message>
        <source>形成エネルギー[eV]</source>
        <translation>Formation energy [eV]</translation>
    </message>
    <message>
        <source>導電率の温度依存性</source>
        <translation>Conductivity against temperature</translation>
    </message>
    <message>
        <source>抵抗率の温度依存性</source>
        <translation>Resistivity against temperature</translation>
    </message>
    <message>
        <source>ホール移動度の温度依存性</source>
        <translation>Hall mobility against temperature</translation>
    </message>
    <message>
        <source>シリコンの抵抗率とドーピング</source>
        <translation>Silicon&apos;s resistivity and doping</translation>
    </message>
    <message>
        <source>イオン化した割合とドーピング</source>
        <translation>Ionized share against doping</translation>
    </message>
</context>
<context>
    <name>ChartStyle</name>
    <message>
        <source>[eV] (Ev から)</source>
        <translation>[eV] (from Ev)</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>値が大きすぎるため、このグラフには描けません (絶対値 1E+250 以上)</source>
        <translation>The values are too large to draw on this chart (magnitude 1E+250 or more)</translation>
    </message>
</context>
<context>
    <name>CustomMaterialBox</name>
    <message>
        <source>ユーザー定義の材料</source>
        <translation>User-defined material</translation>
    </message>
    <message>
        <source>保存する名前</source>
        <translation>Name to save under</translation>
    </message>
    <message>
        <source>有効質量 me, mh</source>
        <translation>Effective masses me, mh</translation>
    </message>
    <message>
        <source>300 K の Nc, Nv</source>
        <translation>Nc, Nv at 300 K</translation>
    </message>
    <message>
        <source>材料を保存</source>
        <translation>Save material</translation>
    </message>
    <message>
        <source>材料を削除</source>
        <translation>Delete material</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>状態密度</source>
        <translation>Density of states</translation>
    </message>
    <message>
        <source>この名前で材料をユーザーの材料ファイルに保存します</source>
        <translation>Saves the material under this name in the user&apos;s materials file</translation>
    </message>
    <message>
        <source>0 K のバンドギャップ [eV]</source>
        <translation>The band gap at 0 K [eV]</translation>
    </message>
    <message>
        <source>Varshni の式 Eg(T) = Eg0 − alpha T² / (T + beta) の alpha [eV/K]</source>
        <translation>Varshni&apos;s alpha [eV/K] in Eg(T) = Eg0 − alpha T² / (T + beta)</translation>
    </message>
    <message>
        <source>Varshni の式の beta [K]</source>
        <translation>Varshni&apos;s beta [K]</translation>
    </message>
    <message>
        <source>状態密度を有効質量で与えるか、300 K の Nc, Nv で与えるか</source>
        <translation>The density of states by effective masses, or by Nc and Nv at 300 K</translation>
    </message>
    <message>
        <source>電子の状態密度有効質量比 me、または 300 K の Nc [cm-3]</source>
        <translation>The electrons&apos; density-of-states mass ratio me, or Nc at 300 K [cm-3]</translation>
    </message>
    <message>
        <source>正孔の状態密度有効質量比 mh、または 300 K の Nv [cm-3]</source>
        <translation>The holes&apos; density-of-states mass ratio mh, or Nv at 300 K [cm-3]</translation>
    </message>
</context>
<context>
    <name>DistributionChart</name>
    <message>
        <source>E [eV] (Ev から)</source>
        <translation>E [eV] (from Ev)</translation>
    </message>
    <message>
        <source>電子 g_c f (n = %1 cm-3)</source>
        <translation>Electrons g_c f (n = %1 cm-3)</translation>
    </message>
    <message>
        <source>正孔 g_v (1-f) (p = %1 cm-3)</source>
        <translation>Holes g_v (1-f) (p = %1 cm-3)</translation>
    </message>
</context>
<context>
    <name>DistributionView</name>
    <message>
        <source>対数目盛</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>計算開始で計算した表の、ひとつの温度での分布を示します</source>
        <translation>Shows the distributions of the table from Calculate at one temperature</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
</context>
<context>
    <name>FileDialogColumns</name>
    <message>
        <source>フォルダー</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>ファイル</source>
        <translation>File</translation>
    </message>
    <message>
        <source>%1 ファイル</source>
        <translation>%1 file</translation>
    </message>
</context>
<context>
    <name>FitDialog</name>
    <message>
        <source>フィッティング</source>
        <translation>Fitting</translation>
    </message>
    <message>
        <source>測定データ: %1 (%2 点, %3)</source>
        <translation>Measured data: %1 (%2 points, %3)</translation>
    </message>
    <message>
        <source>当てはめるパラメータ (初期値)</source>
        <translation>Parameters to fit (initial values)</translation>
    </message>
    <message>
        <source>データから推定</source>
        <translation>Estimate from data</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>入力に反映</source>
        <translation>Apply to inputs</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>パラメータ</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>値</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>標準誤差</source>
        <translation>Standard error</translation>
    </message>
    <message>
        <source>単位</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>備考</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>ln モデル - ln データ</source>
        <translation>ln model - ln data</translation>
    </message>
    <message>
        <source>当てはめています...</source>
        <translation>Fitting...</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>当てはめを中止しました</source>
        <translation>The fit was stopped</translation>
    </message>
    <message>
        <source>当てはめが収束しません: %1</source>
        <translation>The fit does not converge: %1</translation>
    </message>
    <message>
        <source>chi2 = %1, 自由度 %2, RMS (ln) = %3, 反復 %4 回で収束</source>
        <translation>chi2 = %1, %2 degrees of freedom, RMS (ln) = %3, converged in %4 iterations</translation>
    </message>
    <message>
        <source>共分散から</source>
        <translation>from the covariance</translation>
    </message>
    <message>
        <source>(モデル - データ) / σ</source>
        <translation>(model - data) / σ</translation>
    </message>
    <message>
        <source>ln σ</source>
        <translation>ln σ</translation>
    </message>
</context>
<context>
    <name>GuideDialog</name>
    <message>
        <source>凍結 (フリーズアウト)</source>
        <translation>Freeze-out</translation>
    </message>
    <message>
        <source>既定の試料: ドナー 1e16 cm⁻³ (39 meV) と わずかなアクセプタ。低温ではドナーの電子が準位に戻り、n が急に減ります。グラフの 電子密度 のタブを対数目盛で見て、Shift を押しながら 20 と 50 (1000/T) の辺りを 2 回クリックすると、傾きが ΔED1 の半分ほどになります。</source>
        <translation>The default sample: donors of 1e16 cm⁻³ (39 meV) and hardly any acceptors. At low temperatures the donors&apos; electrons return to their level and n falls steeply. Look at the Electrons tab with Log scale and Shift-click twice near 20 and 50 (1000/T): the slope is about half of ΔED1.</translation>
    </message>
    <message>
        <source>真性領域</source>
        <translation>The intrinsic range</translation>
    </message>
    <message>
        <source>ドナー 1e14 cm⁻³ の薄い試料。高温では価電子帯から伝導帯への励起がドナーの電子を上回り、n と p がそろって ni に近づきます。フェルミ準位のタブでは EF がギャップの中央へ下りていきます。</source>
        <translation>A lightly doped sample with donors of 1e14 cm⁻³. At high temperatures the excitation across the gap outnumbers the donors&apos; electrons, and n and p both approach ni. On the Fermi level tab EF falls toward the middle of the gap.</translation>
    </message>
    <message>
        <source>補償</source>
        <translation>Compensation</translation>
    </message>
    <message>
        <source>ドナー 1e16 cm⁻³ に アクセプタ 5e15 cm⁻³。アクセプタがドナーの電子を受け取るので、室温の n は ND − NA = 5e15 cm⁻³ です。低温の n の傾きは ΔED1 の半分ではなく ΔED1 そのものになります (凍結の例と比べてください)。</source>
        <translation>Donors of 1e16 cm⁻³ with acceptors of 5e15 cm⁻³. The acceptors take electrons from the donors, so that n at room temperature is ND − NA = 5e15 cm⁻³. At low temperatures the slope of n is ΔED1 itself, not half of it (compare with the freeze-out example).</translation>
    </message>
    <message>
        <source>縮退した半導体</source>
        <translation>A degenerate semiconductor</translation>
    </message>
    <message>
        <source>GaAs にドナー 1e19 cm⁻³ (6 meV)、フェルミ・ディラック統計。EF が伝導帯の中に入り (フェルミ準位のタブで Ec の上)、n は温度によらずほぼ ND のままです。モデル設定 で統計をボルツマンに替えると、n が大きく違ってきます。</source>
        <translation>GaAs with donors of 1e19 cm⁻³ (6 meV), under Fermi-Dirac statistics. EF lies inside the conduction band (above Ec on the Fermi level tab), and n stays near ND at every temperature. Switch the statistics to Boltzmann in Model settings and n comes out far different.</translation>
    </message>
    <message>
        <source>ホール係数の当てはめ</source>
        <translation>Fitting a Hall curve</translation>
    </message>
    <message>
        <source>p 形ゲルマニウムのホール係数 (プログラムに付いた ge_hall.txt、モデルで作ったデータ)。R_H は 380 K 付近で符号を変えます。フィッティング が開いたら 実行 を押すと、NA1, ND1 と移動度比 b が誤差とともに求まり、ホール係数のタブにデータと当てはめた曲線が並びます。</source>
        <translation>The Hall coefficient of a p-type germanium (ge_hall.txt, which comes with the program; data made by the model). R_H changes sign near 380 K. When Fitting opens, press Run: NA1, ND1 and the mobility ratio b come out with their errors, and the Hall coefficient tab shows the data beside the fitted curve.</translation>
    </message>
    <message>
        <source>使い方と例題</source>
        <translation>Guide and worked examples</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;使い方&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;左の 4 つの欄に、ドナーとアクセプタのイオン化エネルギー [meV] と濃度 [cm⁻³] を入れます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;計算開始&lt;/b&gt; で、10 K から 1000 K までの温度ごとに、電荷中性の条件からフェルミ準位 EF を求め、電子密度 n と正孔密度 p とともに表にします。&lt;/li&gt;&lt;li&gt;&lt;b&gt;グラフを表示&lt;/b&gt; で、表を 1000/T に対して描きます (ドラッグで移動、ホイールで拡大)。&lt;/li&gt;&lt;li&gt;&lt;b&gt;モデル → モデル設定&lt;/b&gt; で、材料、統計、電離、温度の格子、ほかのドナーとアクセプタを選びます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;ファイル → 測定データを開く&lt;/b&gt; と &lt;b&gt;モデル → フィッティング&lt;/b&gt; で、測った曲線にモデルを当てはめます。&lt;/li&gt;&lt;li&gt;&lt;b&gt;保存&lt;/b&gt; と &lt;b&gt;開く&lt;/b&gt; は表をテキストファイルに書き、読み戻します。&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;下の例題を選んで &lt;b&gt;この例を開く&lt;/b&gt; を押すと、その入力で計算してグラフを開きます。&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;How to use it&lt;/b&gt;&lt;/p&gt;&lt;ol&gt;&lt;li&gt;Enter the donor&apos;s and the acceptor&apos;s ionization energies [meV] and concentrations [cm⁻³] in the four boxes on the left.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Calculate&lt;/b&gt; finds, at each temperature from 10 K to 1000 K, the Fermi level EF where the charges balance, and lists it in the table with the electron density n and the hole density p.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Show graphs&lt;/b&gt; draws the table against 1000/T (drag to pan, wheel to zoom).&lt;/li&gt;&lt;li&gt;&lt;b&gt;Model → Model settings&lt;/b&gt; chooses the material, the statistics, the ionization, the temperature grid and further donors and acceptors.&lt;/li&gt;&lt;li&gt;&lt;b&gt;File → Open measured data&lt;/b&gt; and &lt;b&gt;Model → Fitting&lt;/b&gt; fit the model to a measured curve.&lt;/li&gt;&lt;li&gt;&lt;b&gt;Save&lt;/b&gt; and &lt;b&gt;Open&lt;/b&gt; write the table to a text file and read it back.&lt;/li&gt;&lt;/ol&gt;&lt;p&gt;Choose a worked example below and press &lt;b&gt;Open this example&lt;/b&gt;: it is calculated and drawn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>この例を開く</source>
        <translation>Open this example</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>例題</source>
        <translation>Worked examples</translation>
    </message>
</context>
<context>
    <name>HallChart</name>
    <message>
        <source>モデル, R_H &gt; 0 (正孔)</source>
        <translation>model, R_H &gt; 0 (holes)</translation>
    </message>
    <message>
        <source>モデル, R_H &lt; 0 (電子)</source>
        <translation>model, R_H &lt; 0 (electrons)</translation>
    </message>
    <message>
        <source>測定, R_H &gt; 0</source>
        <translation>measured, R_H &gt; 0</translation>
    </message>
    <message>
        <source>測定, R_H &lt; 0</source>
        <translation>measured, R_H &lt; 0</translation>
    </message>
</context>
<context>
    <name>IonizationChart</name>
    <message>
        <source>ΣN⁺/ΣND (ドナー)</source>
        <translation>ΣN⁺/ΣND (donors)</translation>
    </message>
    <message>
        <source>ΣN⁻/ΣNA (アクセプタ)</source>
        <translation>ΣN⁻/ΣNA (acceptors)</translation>
    </message>
    <message>
        <source>イオン化率は計算した表にだけあります (ファイルから読み込んだ表にはありません)</source>
        <translation>Ionized fractions exist only for a calculated table (not for one read from a file)</translation>
    </message>
</context>
<context>
    <name>MeasuredColumnsDialog</name>
    <message>
        <source>測定データの列</source>
        <translation>Columns of the measured data</translation>
    </message>
    <message>
        <source>温度 [K]</source>
        <translation>Temperature [K]</translation>
    </message>
    <message>
        <source>温度 [°C]</source>
        <translation>Temperature [°C]</translation>
    </message>
    <message>
        <source>電子密度 n [cm⁻³]</source>
        <translation>Electron density n [cm⁻³]</translation>
    </message>
    <message>
        <source>正孔密度 p [cm⁻³]</source>
        <translation>Hole density p [cm⁻³]</translation>
    </message>
    <message>
        <source>電子密度 n [m⁻³]</source>
        <translation>Electron density n [m⁻³]</translation>
    </message>
    <message>
        <source>正孔密度 p [m⁻³]</source>
        <translation>Hole density p [m⁻³]</translation>
    </message>
    <message>
        <source>ホール係数 R_H [cm³/C]</source>
        <translation>Hall coefficient R_H [cm³/C]</translation>
    </message>
    <message>
        <source>ホール係数 R_H [m³/C]</source>
        <translation>Hall coefficient R_H [m³/C]</translation>
    </message>
    <message>
        <source>ホール電圧 V_H [V]</source>
        <translation>Hall voltage V_H [V]</translation>
    </message>
    <message>
        <source>ホール電圧 V_H [mV]</source>
        <translation>Hall voltage V_H [mV]</translation>
    </message>
    <message>
        <source>1 列目</source>
        <translation>Column 1</translation>
    </message>
    <message>
        <source>2 列目</source>
        <translation>Column 2</translation>
    </message>
    <message>
        <source>3 列目</source>
        <translation>Column 3</translation>
    </message>
    <message>
        <source>相対不確かさ sigma_rel</source>
        <translation>Relative uncertainty sigma_rel</translation>
    </message>
    <message>
        <source>電流 I (A, mA, uA)</source>
        <translation>Current I (A, mA, uA)</translation>
    </message>
    <message>
        <source>磁場 B (T, mT)</source>
        <translation>Field B (T, mT)</translation>
    </message>
    <message>
        <source>厚さ d (m, cm, mm, um)</source>
        <translation>Thickness d (m, cm, mm, um)</translation>
    </message>
    <message>
        <source>%1 は正の数に単位を付けたものにしてください: %2</source>
        <translation>%1 must be a positive number with its unit: %2</translation>
    </message>
    <message>
        <source>電流 I</source>
        <translation>Current I</translation>
    </message>
    <message>
        <source>磁場 B</source>
        <translation>Field B</translation>
    </message>
    <message>
        <source>厚さ d</source>
        <translation>Thickness d</translation>
    </message>
    <message>
        <source>このファイルの見出しからは、各列の内容と単位が分かりません。選んでください。</source>
        <translation>The file&apos;s headings do not say what each column holds and in which unit: choose them.</translation>
    </message>
    <message>
        <source>試料: R_H = V_H d / (I B), ρ = V w d / (I L)</source>
        <translation>The sample: R_H = V_H d / (I B), ρ = V w d / (I L)</translation>
    </message>
    <message>
        <source>端子の間の長さ L (m, cm, mm, um)</source>
        <translation>Length L between the contacts (m, cm, mm, um)</translation>
    </message>
    <message>
        <source>幅 w (m, cm, mm, um)</source>
        <translation>Width w (m, cm, mm, um)</translation>
    </message>
    <message>
        <source>長さ L</source>
        <translation>Length L</translation>
    </message>
    <message>
        <source>幅 w</source>
        <translation>Width w</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>この計算では以後表示しない</source>
        <translation>Do not show again in this calculation</translation>
    </message>
    <message>
        <source>%1 を %2 回表示しませんでした。</source>
        <translation>%1 was not shown %2 times.</translation>
    </message>
</context>
<context>
    <name>ModelDialog</name>
    <message>
        <source>モデル設定</source>
        <translation>Model settings</translation>
    </message>
    <message>
        <source>ボルツマン</source>
        <translation>Boltzmann</translation>
    </message>
    <message>
        <source>フェルミ・ディラック</source>
        <translation>Fermi-Dirac</translation>
    </message>
    <message>
        <source>材料の既定</source>
        <translation>The material&apos;s default</translation>
    </message>
    <message>
        <source>材料の既定: 既定の材料は従来値, ほかの材料は CODATA 2022 の推奨値</source>
        <translation>The material&apos;s default: the traditional values for the default material, the CODATA 2022 values for the others</translation>
    </message>
    <message>
        <source>従来値 (k = 1.38e-23/1.602e-19, C = 4.82e15)</source>
        <translation>Traditional (k = 1.38e-23/1.602e-19, C = 4.82e15)</translation>
    </message>
    <message>
        <source>不完全電離</source>
        <translation>Incomplete ionization</translation>
    </message>
    <message>
        <source>完全電離</source>
        <translation>Complete ionization</translation>
    </message>
    <message>
        <source>等間隔 (刻み)</source>
        <translation>Even (step)</translation>
    </message>
    <message>
        <source>対数で等間隔</source>
        <translation>Even in log T</translation>
    </message>
    <message>
        <source>1/T で等間隔</source>
        <translation>Even in 1/T</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>統計</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>物理定数</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>電離</source>
        <translation>Ionization</translation>
    </message>
    <message>
        <source>ドナー 1 の縮退度 gD</source>
        <translation>Degeneracy gD of donor 1</translation>
    </message>
    <message>
        <source>アクセプタ 1 の縮退度 gA</source>
        <translation>Degeneracy gA of acceptor 1</translation>
    </message>
    <message>
        <source>温度の格子 (100 点)</source>
        <translation>Temperature grid (100 points)</translation>
    </message>
    <message>
        <source>最初の温度 [K]</source>
        <translation>First temperature [K]</translation>
    </message>
    <message>
        <source>温度の刻み [K] (100 点)</source>
        <translation>Temperature step [K] (100 points)</translation>
    </message>
    <message>
        <source>最後の温度 [K]</source>
        <translation>Last temperature [K]</translation>
    </message>
    <message>
        <source>キャンセル</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>そのほかのドナー・アクセプタ</source>
        <translation>Further donors and acceptors</translation>
    </message>
    <message>
        <source> (ユーザー定義)</source>
        <translation> (user-defined)</translation>
    </message>
    <message>
        <source>ユーザー定義 (新しい材料)</source>
        <translation>User-defined (a new material)</translation>
    </message>
    <message>
        <source>保存する材料の名前を入れてください</source>
        <translation>Enter a name for the material to save</translation>
    </message>
    <message>
        <source>ドナー</source>
        <translation>Donor</translation>
    </message>
    <message>
        <source>アクセプタ</source>
        <translation>Acceptor</translation>
    </message>
    <message>
        <source>%1 の %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
    <message>
        <source>そのほかのドナー・アクセプタ %1 行目の %2</source>
        <translation>Further donors and acceptors, row %1, %2</translation>
    </message>
    <message>
        <source>励起状態: 縮退度 g(T) = g + G1 exp(−ΔE1/kT)、ΔE1 は meV (空欄はなし)</source>
        <translation>Excited state: degeneracy g(T) = g + G1 exp(−ΔE1/kT), ΔE1 in meV (empty: none)</translation>
    </message>
    <message>
        <source>ドナー 1 の励起状態 G1:ΔE1</source>
        <translation>Excited state of donor 1, G1:ΔE1</translation>
    </message>
    <message>
        <source>アクセプタ 1 の励起状態 G1:ΔE1</source>
        <translation>Excited state of acceptor 1, G1:ΔE1</translation>
    </message>
    <message>
        <source>励起 G1:ΔE1</source>
        <translation>Excited G1:ΔE1</translation>
    </message>
    <message>
        <source>合金の組成 x</source>
        <translation>the alloy&apos;s composition x</translation>
    </message>
    <message>
        <source> (合金)</source>
        <translation> (alloy)</translation>
    </message>
    <message>
        <source>合金の組成 x (0 から %1)</source>
        <translation>The alloy&apos;s composition x (0 to %1)</translation>
    </message>
    <message>
        <source>材料: プログラムの材料、ユーザーの材料、合金、ユーザー定義 (それぞれの数値と出典は一覧の項目の上に)</source>
        <translation>The material: the program&apos;s, the user&apos;s, an alloy or a user-defined one (each entry&apos;s figures and sources show over it in the list)</translation>
    </message>
    <message>
        <source>キャリアの統計: ボルツマン (非縮退の近似) かフェルミ・ディラック (縮退した試料にも)</source>
        <translation>The carriers&apos; statistics: Boltzmann (the non-degenerate approximation) or Fermi-Dirac (degenerate samples too)</translation>
    </message>
    <message>
        <source>ドナー (ΔED1, ND1) の縮退度 g (既定 1)</source>
        <translation>The degeneracy g of the donor (ΔED1, ND1) (default 1)</translation>
    </message>
    <message>
        <source>アクセプタ (ΔEA1, NA1) の縮退度 g (既定 1)</source>
        <translation>The degeneracy g of the acceptor (ΔEA1, NA1) (default 1)</translation>
    </message>
    <message>
        <source>温度の並べ方: 刻みで等間隔、対数で等間隔、1/T で等間隔 (100 点)</source>
        <translation>How the temperatures are spaced: evenly by a step, evenly in log T, or evenly in 1/T (100 points)</translation>
    </message>
    <message>
        <source>温度の刻み [K] (等間隔のとき)</source>
        <translation>The temperature step [K] (evenly spaced grid)</translation>
    </message>
    <message>
        <source>最後の温度 [K] (対数と 1/T のとき)</source>
        <translation>The last temperature [K] (grids in log T and 1/T)</translation>
    </message>
    <message>
        <source>Altermatt (高濃度のシリコン)</source>
        <translation>Altermatt (heavily doped silicon)</translation>
    </message>
    <message>
        <source>ドナーとアクセプタの電離: 準位から求める (不完全)、すべて電離 (完全)、または高濃度のシリコンで準位と局在する割合が濃度で変わる (Altermatt ら 2006)</source>
        <translation>The donors&apos; and acceptors&apos; ionization: from their levels (incomplete), all ionized (complete), or heavily doped silicon whose levels and localized shares change with the density (Altermatt et al. 2006)</translation>
    </message>
</context>
<context>
    <name>PlotCommand</name>
    <message>
        <source>当てはめたモデル</source>
        <translation>Fitted model</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>プロジェクトファイルの %1 が読めません</source>
        <translation>The project file&apos;s %1 cannot be read</translation>
    </message>
</context>
<context>
    <name>ResistivityDialog</name>
    <message>
        <source>シリコンの抵抗率と濃度</source>
        <translation>Silicon&apos;s resistivity and doping</translation>
    </message>
    <message>
        <source>23 °C のシリコンの抵抗率とドーパント密度 (ASTM F723, Thurber ら NBS SP 400-64)</source>
        <translation>Silicon&apos;s resistivity and dopant density at 23 °C (ASTM F723, Thurber et al., NBS SP 400-64)</translation>
    </message>
    <message>
        <source>ボロン (p 型)</source>
        <translation>boron (p-type)</translation>
    </message>
    <message>
        <source>リン (n 型)</source>
        <translation>phosphorus (n-type)</translation>
    </message>
    <message>
        <source>密度を求める</source>
        <translation>Density</translation>
    </message>
    <message>
        <source>抵抗率を求める</source>
        <translation>Resistivity</translation>
    </message>
    <message>
        <source>ドーパント</source>
        <translation>Dopant</translation>
    </message>
    <message>
        <source>抵抗率 ρ [Ω cm]</source>
        <translation>Resistivity ρ [Ω cm]</translation>
    </message>
    <message>
        <source>ドーパント密度 N [cm⁻³]</source>
        <translation>Dopant density N [cm⁻³]</translation>
    </message>
    <message>
        <source>二つの向きは別々の当てはめで、厳密な逆ではありません (往復で ボロン 3 %、リン 4.5 % 以内)</source>
        <translation>The two directions are fits of their own, not exact inverses (a round trip within 3 % for boron, 4.5 % for phosphorus)</translation>
    </message>
    <message>
        <source>抵抗率から密度を求めました</source>
        <translation>The density from the resistivity</translation>
    </message>
    <message>
        <source>密度から抵抗率を求めました</source>
        <translation>The resistivity from the density</translation>
    </message>
</context>
<context>
    <name>ResultFileDialog</name>
    <message>
        <source>テキストファイル(*.txt)</source>
        <translation>Text files (*.txt)</translation>
    </message>
</context>
<context>
    <name>ScanChart</name>
    <message>
        <source>フェルミ準位の %1 依存性 (T = %2 K)</source>
        <translation>Fermi level against %1 (T = %2 K)</translation>
    </message>
    <message>
        <source>エネルギー準位[eV] (Ev から)</source>
        <translation>Energy level [eV] (from Ev)</translation>
    </message>
</context>
<context>
    <name>ScanView</name>
    <message>
        <source>計算開始で計算したモデルの入力のひとつを、ひとつの温度で走査します</source>
        <translation>Scans one input of the model from Calculate at one temperature</translation>
    </message>
    <message>
        <source>等間隔</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>等比</source>
        <translation>Geometric</translation>
    </message>
    <message>
        <source>フェルミ準位</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>密度</source>
        <translation>Densities</translation>
    </message>
    <message>
        <source>横軸を対数目盛</source>
        <translation>Log x axis</translation>
    </message>
    <message>
        <source>走査</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>から</source>
        <translation>to</translation>
    </message>
    <message>
        <source>まで</source>
        <translation>in</translation>
    </message>
    <message>
        <source>点</source>
        <translation>points</translation>
    </message>
    <message>
        <source>温度</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>グラフ</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>走査の始めの値</source>
        <translation>First value of the scan</translation>
    </message>
    <message>
        <source>走査の終わりの値</source>
        <translation>Last value of the scan</translation>
    </message>
    <message>
        <source>走査の点の数</source>
        <translation>Number of points of the scan</translation>
    </message>
    <message>
        <source>走査の温度</source>
        <translation>Temperature of the scan</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>計算開始</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>グラフを表示</source>
        <translation>Show graphs</translation>
    </message>
    <message>
        <source>Form1</source>
        <comment>The main window&apos;s title</comment>
        <translation>Carrier statistics</translation>
    </message>
    <message>
        <source>入力は %1 文字までです。それ以降は切り捨てました。</source>
        <translation>An input holds at most %1 characters; the rest was cut off.</translation>
    </message>
    <message>
        <source>ファイル(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>データを CSV で保存(&amp;C)...</source>
        <translation>Save data as &amp;CSV...</translation>
    </message>
    <message>
        <source>測定データを開く(&amp;M)...</source>
        <translation>Open &amp;measured data...</translation>
    </message>
    <message>
        <source>モデル(&amp;M)</source>
        <translation>&amp;Model</translation>
    </message>
    <message>
        <source>モデル設定(&amp;S)...</source>
        <translation>Model &amp;settings...</translation>
    </message>
    <message>
        <source>フィッティング(&amp;F)...</source>
        <translation>&amp;Fitting...</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>言語 / Language(&amp;L)</source>
        <translation>&amp;Language / 言語</translation>
    </message>
    <message>
        <source>ヘルプ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>バージョン情報(&amp;A)...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>すべてコピー</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>データを CSV で保存</source>
        <translation>Save data as CSV</translation>
    </message>
    <message>
        <source>CSV ファイル (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <source>測定データを開く</source>
        <translation>Open measured data</translation>
    </message>
    <message>
        <source>測定データ (*.txt *.csv *.tsv *.dat)</source>
        <translation>Measured data (*.txt *.csv *.tsv *.dat)</translation>
    </message>
    <message>
        <source>すべてのファイル (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>先に ファイル → 測定データを開く... で測定データを読み込んでください</source>
        <translation>First read measured data with File → Open measured data...</translation>
    </message>
    <message>
        <source>表はファイル &apos;%1&apos; から読み込みました</source>
        <translation>The table was read from the file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>使い方と例題(&amp;G)...</source>
        <translation>&amp;Guide and worked examples...</translation>
    </message>
    <message>
        <source>プロジェクトを保存(&amp;P)...</source>
        <translation>Save &amp;project...</translation>
    </message>
    <message>
        <source>プロジェクトを開く(&amp;O)...</source>
        <translation>&amp;Open project...</translation>
    </message>
    <message>
        <source>プロジェクトを保存</source>
        <translation>Save project</translation>
    </message>
    <message>
        <source>プロジェクト (*.carrier.json)</source>
        <translation>Projects (*.carrier.json)</translation>
    </message>
    <message>
        <source>プロジェクトを開く</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>シリコンの抵抗率と濃度(&amp;R)...</source>
        <translation>Silicon&apos;s &amp;resistivity and doping...</translation>
    </message>
    <message>
        <source>欠陥の系を開く(&amp;D)...</source>
        <translation>Open a &amp;defect system...</translation>
    </message>
    <message>
        <source>欠陥の系を開く</source>
        <translation>Open a defect system</translation>
    </message>
    <message>
        <source>欠陥の系 (*.yaml *.yml input_fermi.dat *.dat)</source>
        <translation>Defect systems (*.yaml *.yml input_fermi.dat *.dat)</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>TabSheet1</source>
        <translation>Fermi level</translation>
    </message>
    <message>
        <source>TabSheet2</source>
        <translation>Electrons</translation>
    </message>
    <message>
        <source>TabSheet3</source>
        <translation>Holes</translation>
    </message>
    <message>
        <source>Form2</source>
        <comment>The graph window&apos;s title</comment>
        <translation>Graphs</translation>
    </message>
    <message>
        <source>現在の表</source>
        <translation>Current table</translation>
    </message>
    <message>
        <source>現在の表: %1</source>
        <translation>Current table: %1</translation>
    </message>
    <message>
        <source>イオン化率</source>
        <translation>Ionization</translation>
    </message>
    <message>
        <source>分布</source>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>走査</source>
        <translation>Scan</translation>
    </message>
    <message>
        <source>対数目盛</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>対数目盛の下限...</source>
        <translation>Lower limit of the log scale...</translation>
    </message>
    <message>
        <source>論文用の書式</source>
        <translation>Publication style</translation>
    </message>
    <message>
        <source>画像として保存...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <source>この曲線はすでに比較用に保持しています</source>
        <translation>These curves are already kept for comparison</translation>
    </message>
    <message>
        <source>比較用に保持できるのは %1 組までです。クリアで空けてください</source>
        <translation>At most %1 sets can be kept for comparison; make room with Clear</translation>
    </message>
    <message>
        <source>表 %1</source>
        <translation>Table %1</translation>
    </message>
    <message>
        <source>画像として保存</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG images (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG images (*.svg)</translation>
    </message>
    <message>
        <source>対数目盛の下限</source>
        <translation>Lower limit of the log scale</translation>
    </message>
    <message>
        <source>対数目盛で示す最も小さい値 (空欄: 点のある限り下まで)</source>
        <translation>The smallest value the log scale shows (empty: as far down as there are points)</translation>
    </message>
    <message>
        <source>ホール係数</source>
        <translation>Hall coefficient</translation>
    </message>
    <message>
        <source>自動 (曲線の少ない隅)</source>
        <translation>Automatic (the corner with fewest curves)</translation>
    </message>
    <message>
        <source>左上</source>
        <translation>Top left</translation>
    </message>
    <message>
        <source>右上</source>
        <translation>Top right</translation>
    </message>
    <message>
        <source>左下</source>
        <translation>Bottom left</translation>
    </message>
    <message>
        <source>右下</source>
        <translation>Bottom right</translation>
    </message>
    <message>
        <source>凡例を表示</source>
        <translation>Show legend</translation>
    </message>
    <message>
        <source>凡例の位置</source>
        <translation>Legend position</translation>
    </message>
    <message>
        <source>ホール移動度</source>
        <translation>Hall mobility</translation>
    </message>
    <message>
        <source>欠陥</source>
        <translation>Defects</translation>
    </message>
</context>
<context>
    <name>TransportChart</name>
    <message>
        <source>測定</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>当てはめたモデル</source>
        <translation>fitted model</translation>
    </message>
    <message>
        <source>ASTM F723, ボロン (p 型)</source>
        <translation>ASTM F723, boron (p-type)</translation>
    </message>
    <message>
        <source>ASTM F723, リン (n 型)</source>
        <translation>ASTM F723, phosphorus (n-type)</translation>
    </message>
    <message>
        <source>モデルの移動度, p 型</source>
        <translation>the model&apos;s mobility, p-type</translation>
    </message>
    <message>
        <source>モデルの移動度, n 型</source>
        <translation>the model&apos;s mobility, n-type</translation>
    </message>
    <message>
        <source>ドーパント密度 N [cm⁻³]</source>
        <translation>dopant density N [cm⁻³]</translation>
    </message>
    <message>
        <source>一定の準位</source>
        <translation>constant level</translation>
    </message>
</context>
</TS>

// The page's own words in both languages, the window's where it has them. The core's messages
// come in the language chosen from the core itself (--lang).

const WORDS = {
  ja: {
    title: 'キャリア統計の計算',
    subtitle: 'ドナーとアクセプタから 10 K〜1000 K のフェルミ準位と電子・正孔の密度を求めます。すべてブラウザの中で計算します。',
    calculate: '計算開始',
    save: '保存',
    open: '開く',
    model: 'モデルの設定',
    modelLine: 'モデル',
    charts: 'グラフ',
    chartKind: '表示',
    kinds: {
      fermi: 'フェルミ準位 EF', carriers: '電子と正孔 n, p', ionized: 'イオン化率',
      bands: 'バンド端と準位', distribution: 'エネルギー分布 g(E)f(E)', doping: 'フェルミ準位と濃度',
      hall: 'ホール係数 R_H', fit: '当てはめ',
    },
    xAxis: '横軸', inverse: '1000/T', temperature: 'T', logY: '縦軸を対数に',
    keep: '曲線を残す', clearKept: '残した曲線を消す',
    atTemperature: '温度', scanOf: '走査する入力',
    downloads: 'ダウンロード', resultFile: '結果ファイル', tableText: '表 (テキスト)',
    csv: 'CSV', json: 'JSON', png: 'PNG', svg: 'SVG', link: 'このモデルへのリンク',
    linkCopied: 'アドレス欄のリンクがこのモデルを開きます',
    measured: '測定データ', dropHere: 'ファイルを選ぶか、ここに落としてください (T_K と n_cm3, p_cm3 または RH_cm3C)',
    fitParams: '当てはめるパラメータ', fitRun: '実行', fitResult: '当てはめの結果',
    parameter: 'パラメータ', value: '値', stderr: '標準誤差', unit: '単位',
    chi2: 'χ²', dof: '自由度', warnings: '注意', residuals: '残差', converged: '収束',
    yes: 'はい', no: 'いいえ', ok: 'OK', error: 'エラー', working: '計算中…',
    applyModel: '適用', resetModel: '既定に戻す', language: '言語',
    sourceOf: '出典', noHall: 'ホール係数には移動度のモデル (mobility) が要ります。',
    data: 'データ', fitted: '当てはめた曲線', kept: '残した曲線',
    offline: '読み込み後はオフラインでも使えます。',
    fraction: 'イオン化した割合',
  },
  en: {
    title: 'Carrier statistics calculator',
    subtitle: 'The Fermi level and the electron and hole densities from 10 K to 1000 K for a donor and an acceptor, computed entirely in your browser.',
    calculate: 'Calculate',
    save: 'Save',
    open: 'Open',
    model: 'Model settings',
    modelLine: 'Model',
    charts: 'Graphs',
    chartKind: 'Show',
    kinds: {
      fermi: 'Fermi level EF', carriers: 'Electrons and holes n, p', ionized: 'Ionized fractions',
      bands: 'Band edges and levels', distribution: 'Energy distribution g(E)f(E)',
      doping: 'Fermi level against doping', hall: 'Hall coefficient R_H', fit: 'Fit',
    },
    xAxis: 'X axis', inverse: '1000/T', temperature: 'T', logY: 'Logarithmic Y axis',
    keep: 'Keep curves', clearKept: 'Clear kept curves',
    atTemperature: 'Temperature', scanOf: 'Input scanned',
    downloads: 'Downloads', resultFile: 'Result file', tableText: 'Table (text)',
    csv: 'CSV', json: 'JSON', png: 'PNG', svg: 'SVG', link: 'Link to this model',
    linkCopied: 'The address bar now holds a link that opens this model',
    measured: 'Measured data', dropHere: 'Choose a file or drop it here (T_K with n_cm3, p_cm3 or RH_cm3C)',
    fitParams: 'Parameters to fit', fitRun: 'Run', fitResult: 'Fit result',
    parameter: 'Parameter', value: 'Value', stderr: 'Standard error', unit: 'Unit',
    chi2: 'χ²', dof: 'Degrees of freedom', warnings: 'Warnings', residuals: 'Residuals',
    converged: 'Converged', yes: 'yes', no: 'no', ok: 'OK', error: 'Error', working: 'Working…',
    applyModel: 'Apply', resetModel: 'Back to the defaults', language: 'Language',
    sourceOf: 'Source', noHall: 'The Hall coefficient needs a mobility model (mobility).',
    data: 'data', fitted: 'fitted curve', kept: 'kept',
    offline: 'Once loaded, it also works offline.',
    fraction: 'ionized fraction',
  },
};

let current = 'ja';

export function setLanguage(language) {
  current = language === 'en' ? 'en' : 'ja';
  document.documentElement.lang = current;
}

export function language() {
  return current;
}

export function word(key) {
  return key.split('.').reduce((entry, part) => entry?.[part], WORDS[current]) ?? key;
}

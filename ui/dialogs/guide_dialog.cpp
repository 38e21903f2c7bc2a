/*
 * Shows a fixed guide text above a list of worked examples and hands the chosen one to the rest of
 * the program. The examples are built once, when the dialog is constructed, and a list row is used
 * directly as an index into that vector, so the two have to keep the same order. Moving through
 * the list shows the row's explanation. The open button, or activating a row, emits ExampleChosen
 * and then accepts the dialog; the calculation is left to the receiver of the signal.
 */
#include "ui/dialogs/guide_dialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/app/screen_size.h"

namespace {

// Fills in only these two texts. The other fields stay as a new ModelTexts has them, so an example
// states just what differs from the default model.
ModelTexts MaterialTexts(const char* name, const char* statistics) {
  ModelTexts texts;
  texts.material = std::string(name);
  texts.statistics = std::string(statistics);
  return texts;
}

}  // namespace

// Built anew on each call, because tr() translates at the moment it runs; a static table would
// keep the language of its first use. The four inputs are donor energy, donor concentration,
// acceptor energy and acceptor concentration: {"39", "1e16", "45", "5e15"} is the compensated
// sample, whose net doping is 1e16 - 5e15 = 5e15.
std::vector<WorkedExample> WorkedExamples() {
  ModelTexts hallModel = MaterialTexts("Ge", "fermi-dirac");
  // Both degeneracies are given because the model dialog takes 1 for one that is left unset.
  hallModel.gD = std::string("2");
  hallModel.gA = std::string("4");
  return {
      {GuideDialog::tr("凍結 (フリーズアウト)"),
       GuideDialog::tr(
           "既定の試料: ドナー 1e16 cm⁻³ (39 meV) と わずかなアクセプタ。低温ではドナーの"
           "電子が準位に戻り、n が急に減ります。グラフの 電子密度 のタブを対数目盛で見て、"
           "Shift を押しながら 20 と 50 (1000/T) の辺りを 2 回クリックすると、傾きが "
           "ΔED1 の半分ほどになります。"),
       {"39", "1e16", "45", "1e10"},
       {},
       {},
       {}},
      {GuideDialog::tr("真性領域"),
       GuideDialog::tr(
           "ドナー 1e14 cm⁻³ の薄い試料。高温では価電子帯から伝導帯への励起がドナーの"
           "電子を上回り、n と p がそろって ni に近づきます。フェルミ準位のタブでは EF が"
           "ギャップの中央へ下りていきます。"),
       {"39", "1e14", "45", "1e10"},
       {},
       {},
       {}},
      {GuideDialog::tr("補償"),
       GuideDialog::tr(
           "ドナー 1e16 cm⁻³ に アクセプタ 5e15 cm⁻³。アクセプタがドナーの電子を受け取る"
           "ので、室温の n は ND − NA = 5e15 cm⁻³ です。低温の n の傾きは ΔED1 の半分では"
           "なく ΔED1 そのものになります (凍結の例と比べてください)。"),
       {"39", "1e16", "45", "5e15"},
       {},
       {},
       {}},
      {GuideDialog::tr("縮退した半導体"),
       GuideDialog::tr(
           "GaAs にドナー 1e19 cm⁻³ (6 meV)、フェルミ・ディラック統計。EF が伝導帯の中に"
           "入り (フェルミ準位のタブで Ec の上)、n は温度によらずほぼ ND のままです。"
           "モデル設定 で統計をボルツマンに替えると、n が大きく違ってきます。"),
       {"6", "1e19", "45", "1e10"},
       MaterialTexts("GaAs", "fermi-dirac"),
       {},
       {}},
      {GuideDialog::tr("ホール係数の当てはめ"),
       GuideDialog::tr(
           "p 形ゲルマニウムのホール係数 (プログラムに付いた ge_hall.txt、モデルで作った"
           "データ)。R_H は 380 K 付近で符号を変えます。フィッティング が開いたら 実行 を"
           "押すと、NA1, ND1 と移動度比 b が誤差とともに求まり、ホール係数のタブにデータと"
           "当てはめた曲線が並びます。"),
       {"12", "5e13", "11", "3e15"},
       hallModel,
       QStringLiteral(":/examples/ge_hall.txt"),
       {{"NA1", "ND1", "b"}, {{"mobility-ratio", QStringLiteral("1.5")}}}},
  };
}

GuideDialog::GuideDialog(QWidget* parent) : QDialog(parent), examples_(WorkedExamples()) {
  setWindowTitle(tr("使い方と例題"));
  Guide = new QTextBrowser(this);
  Guide->setObjectName(QStringLiteral("Guide"));
  Guide->setHtml(tr(
      "<p><b>使い方</b></p><ol>"
      "<li>左の 4 つの欄に、ドナーとアクセプタのイオン化エネルギー [meV] と濃度 [cm⁻³] "
      "を入れます。</li>"
      "<li><b>計算開始</b> で、10 K から 1000 K までの温度ごとに、電荷中性の条件からフェルミ準位 "
      "EF を"
      "求め、電子密度 n と正孔密度 p とともに表にします。</li>"
      "<li><b>グラフを表示</b> で、表を 1000/T に対して描きます "
      "(ドラッグで移動、ホイールで拡大)。</li>"
      "<li><b>モデル → モデル設定</b> で、材料、統計、電離、温度の格子、ほかのドナーとアクセプタを"
      "選びます。</li>"
      "<li><b>ファイル → 測定データを開く</b> と <b>モデル → フィッティング</b> で、測った曲線に"
      "モデルを当てはめます。</li>"
      "<li><b>保存</b> と <b>開く</b> は表をテキストファイルに書き、読み戻します。</li></ol>"
      "<p>下の例題を選んで <b>この例を開く</b> "
      "を押すと、その入力で計算してグラフを開きます。</p>"));
  Examples = new QListWidget(this);
  Examples->setObjectName(QStringLiteral("Examples"));
  for (const WorkedExample& example : examples_) Examples->addItem(example.title);
  explanation_ = new QTextBrowser(this);
  auto* open = new QPushButton(tr("この例を開く"), this);
  open->setObjectName(QStringLiteral("OpenExample"));
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));

  auto* examples = new QHBoxLayout;
  examples->addWidget(Examples, 1);
  examples->addWidget(explanation_, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(open);
  bottom->addStretch();
  bottom->addWidget(buttons);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Guide, 2);
  layout->addWidget(new QLabel(tr("例題"), this));
  layout->addLayout(examples, 2);
  layout->addLayout(bottom);

  // Connected before the first row is selected at the end of the constructor, so that this
  // selection already fills the explanation.
  connect(Examples, &QListWidget::currentRowChanged, this, &GuideDialog::ShowExample);
  connect(open, &QPushButton::clicked, this, [this] {
    const int row = Examples->currentRow();
    // The current row is -1 when nothing is selected, which must be caught before the cast to an
    // unsigned index.
    if (row < 0 || row >= static_cast<int>(examples_.size())) return;
    // The receiver gets a reference into examples_, so one that keeps the example past the
    // dialog's life has to copy it.
    emit ExampleChosen(examples_[static_cast<std::size_t>(row)]);
    accept();
  });
  // Activating an item goes through the button's click, so both ways share the row check and the
  // order of signal and accept.
  connect(Examples, &QListWidget::itemActivated, open, &QPushButton::click);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  Examples->setCurrentRow(0);
  // Comes after the layout is filled, since minimumSizeHint() is computed from the widgets in it.
  resize(SizeOnScreen({620, 620}, minimumSizeHint(), parent));
}

void GuideDialog::ShowExample(int row) {
  if (row < 0 || row >= static_cast<int>(examples_.size())) return;
  const WorkedExample& example = examples_[static_cast<std::size_t>(row)];
  explanation_->setPlainText(example.explanation);
}

// The class-set dialog.
#include "ui/main/class_set_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

#include "batch/batch.h"
#include "engine/maze_difficulty.h"
#include "engine/maze_geometry.h"
#include "platform/qt/dialogs.h"
#include "sheet/paper_names.h"
#include "sheet/sheet_files.h"
#include "ui/main/difficulty_chart.h"
#include "ui/main/maze_menu.h"
#include "ui/main/window_start.h"

namespace velkaro {

namespace {

// The files a set writes, named as makeSheets names them: the PDF, or each page's file and its
// answer's; then the figures' table.
QStringList filesOfSet(const ClassSetChoice& c) {
  // sheetFormatOf decides the format from the name alone. A name it does not recognise yields no
  // files, so mayReplace then has nothing to ask about.
  const std::optional<SheetFormat> format = sheetFormatOf(c.file);
  if (!format) return {};
  QStringList files;
  if (*format == SheetFormat::Pdf) {
    files << c.file;
  } else {
    const int perPage = mazesPerPage(c.layout);
    // Pages round up. With 30 mazes and a layout of 4 per page, (30 + 3) / 4 gives 8 pages, the
    // last one half full.
    const int pages = (c.count + perPage - 1) / perPage;
    for (int page = 1; page <= pages; ++page) {
      const QString name = numberedName(c.file, page, pages);
      files << name;
      // Each page's answer name is derived from that page's own name, so the two stay paired page
      // by page.
      if (c.answers) files << answerFileName(name);
    }
  }
  if (c.figures) {
    // The table takes the set's name with its suffix swapped: "set.pdf" has suffix "pdf", left(7 -
    // 3) keeps "set." and "csv" is appended, giving "set.csv". A name with no known format has
    // already returned above.
    files << c.file.left(c.file.size() - QFileInfo(c.file).suffix().size()) + QStringLiteral("csv");
  }
  return files;
}

// Where the fields are kept between openings and sessions.
namespace key {
// Each key is a QSettings path under one "classSet" group. remember() writes all eleven and
// startFrom reads all eleven back, so renaming a key loses what users had kept under it.
const QString kFile = QStringLiteral("classSet/file");
const QString kCount = QStringLiteral("classSet/count");
const QString kMatchOn = QStringLiteral("classSet/matchOn");
const QString kMatch = QStringLiteral("classSet/match");
const QString kTargetOn = QStringLiteral("classSet/targetOn");
const QString kTarget = QStringLiteral("classSet/target");
const QString kLayout = QStringLiteral("classSet/layout");
const QString kTitle = QStringLiteral("classSet/title");
const QString kAnswers = QStringLiteral("classSet/answers");
const QString kFigures = QStringLiteral("classSet/figures");
const QString kGaps = QStringLiteral("classSet/gaps");
}  // namespace key

// The layouts the dialog offers; a book is made by 本を作る….
constexpr PageLayout kSetLayouts[] = {PageLayout::Sheet, PageLayout::Worksheet, PageLayout::TwoUp,
                                      PageLayout::FourUp};

// A kept number, when it is one and lies within the control's range.
std::optional<double> keptNumber(const QSettings& settings, const QString& name, double low,
                                 double high) {
  // A missing or non-numeric value leaves ok false. The negated range test also turns down NaN,
  // which fails both comparisons. For example, a kept count of 0 with low 1 gives nullopt, and the
  // caller's default is used.
  bool ok = false;
  const double value = settings.value(name).toDouble(&ok);
  if (!ok || !(value >= low && value <= high)) return std::nullopt;
  return value;
}

// The width and target an unticked box shows: the ones it last had, or the defaults.
double keptMatchWidth() { return keptNumber(QSettings(), key::kMatch, 0.1, 100).value_or(10.0); }
double keptTarget() {
  return keptNumber(QSettings(), key::kTarget, 1, kMaxDifficulty).value_or(60.0);
}

}  // namespace

// Every field starts from ClassSetChoice's defaults and is overwritten only by a kept value. An
// empty settings store therefore gives the defaults plus the window's four values.
ClassSetChoice ClassSetDialog::startFrom(const WindowStart& window) {
  ClassSetChoice c;
  const QSettings settings;
  c.file = settings.value(key::kFile, c.file).toString();
  c.count = static_cast<int>(
      keptNumber(settings, key::kCount, 1, kMaxSheets).value_or(static_cast<double>(c.count)));
  // The tick's default is whether the default choice has a width. When the tick is on, the width
  // comes from the kept value or 10, not from the default choice.
  if (settings.value(key::kMatchOn, c.match.has_value()).toBool()) {
    c.match = keptMatchWidth();
  } else {
    // The reset is needed because the default choice may carry a width while the kept tick says
    // off.
    c.match.reset();
  }
  // Unlike match, target is only set here and never reset, so an unticked kept box leaves whatever
  // target the default choice holds.
  if (settings.value(key::kTargetOn, false).toBool()) c.target = keptTarget();
  const std::optional<PageLayout> layout = pageLayoutOf(settings.value(key::kLayout).toString());
  // A kept layout name that does not parse, or that names a layout the combo box does not list, is
  // ignored and the default layout stays.
  if (layout &&
      std::find(std::begin(kSetLayouts), std::end(kSetLayouts), *layout) != std::end(kSetLayouts)) {
    c.layout = *layout;
  }
  c.title = settings.value(key::kTitle, c.title).toString();
  c.answers = settings.value(key::kAnswers, c.answers).toBool();
  c.figures = settings.value(key::kFigures, c.figures).toBool();
  c.gaps = settings.value(key::kGaps, c.gaps).toBool();
  // The window's own.
  c.size = window.size;
  c.level = window.level;
  c.paper = window.paper;
  c.ink = window.ink;
  return c;
}

// The values of unticked boxes are saved too, so keptMatchWidth and keptTarget can show them again
// at the next opening. The file name is trimmed as choice() trims it.
void ClassSetDialog::remember() const {
  QSettings settings;
  settings.setValue(key::kFile, file_->text().trimmed());
  settings.setValue(key::kCount, count_->value());
  settings.setValue(key::kMatchOn, matchOn_->isChecked());
  settings.setValue(key::kMatch, match_->value());
  settings.setValue(key::kTargetOn, targetOn_->isChecked());
  settings.setValue(key::kTarget, target_->value());
  // The layout is stored by name, the same form startFrom parses with pageLayoutOf.
  settings.setValue(key::kLayout, pageLayoutName(chosenLayout()));
  settings.setValue(key::kTitle, title_->text());
  settings.setValue(key::kAnswers, answers_->isChecked());
  settings.setValue(key::kFigures, figures_->isChecked());
  settings.setValue(key::kGaps, gaps_->isChecked());
}

void ClassSetDialog::done(int result) {
  remember();
  QDialog::done(result);
}

ClassSetDialog::ClassSetDialog(const ClassSetChoice& start, ClassSetMaker maker, Dialogs& dialogs,
                               QWidget* parent)
    : QDialog(parent), maker_(std::move(maker)), dialogs_(dialogs) {
  setWindowTitle(tr("クラス分の迷路"));
  // Widgets made without a parent are adopted by the dialog once the column layout is installed on
  // it, so they are deleted with it.
  auto* form = new QFormLayout;

  file_ = new QLineEdit(start.file);
  file_->setObjectName(QStringLiteral("classSetFile"));
  auto* browse = new QPushButton(tr("参照…"));
  browse->setObjectName(QStringLiteral("classSetBrowse"));
  connect(browse, &QPushButton::clicked, this, &ClassSetDialog::browse);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_);
  fileRow->addWidget(browse);
  form->addRow(tr("ファイル:"), fileRow);

  count_ = new QSpinBox;
  count_->setObjectName(QStringLiteral("classSetCount"));
  count_->setRange(1, 10000);
  count_->setValue(start.count);
  form->addRow(tr("枚数:"), count_);

  size_ = new QSpinBox;
  size_->setObjectName(QStringLiteral("classSetSize"));
  size_->setRange(kMinSize, kMaxSize);
  size_->setValue(start.size);
  form->addRow(tr("大きさ:"), size_);

  level_ = new QComboBox;
  level_->setObjectName(QStringLiteral("classSetLevel"));
  level_->addItems({tr("初級"), tr("中級"), tr("上級")});
  // The items must stay in the order of Level's values: the start level's number picks the item
  // here, and choice() casts the index straight back.
  level_->setCurrentIndex(static_cast<int>(start.level));
  form->addRow(tr("レベル:"), level_);

  matchOn_ = new QCheckBox(tr("難しさを揃える (中央値から ±)"));
  matchOn_->setObjectName(QStringLiteral("classSetMatchOn"));
  matchOn_->setChecked(start.match.has_value());
  match_ = new QDoubleSpinBox;
  match_->setObjectName(QStringLiteral("classSetMatch"));
  match_->setRange(0.1, 100);
  match_->setSuffix(QStringLiteral(" %"));
  // An unticked box still shows a width, either the last kept one or 10. It stays disabled until
  // ticked, and the toggled connection keeps the two in step.
  match_->setValue(start.match.value_or(keptMatchWidth()));
  match_->setEnabled(start.match.has_value());
  connect(matchOn_, &QCheckBox::toggled, match_, &QWidget::setEnabled);
  auto* matchRow = new QHBoxLayout;
  matchRow->addWidget(matchOn_);
  matchRow->addWidget(match_);
  form->addRow(tr("揃える:"), matchRow);

  targetOn_ = new QCheckBox(tr("難しさの目標 (1〜100、± は上の幅)"));
  targetOn_->setObjectName(QStringLiteral("classSetTargetOn"));
  targetOn_->setChecked(start.target.has_value());
  target_ = new QDoubleSpinBox;
  target_->setObjectName(QStringLiteral("classSetTarget"));
  target_->setRange(1, kMaxDifficulty);
  target_->setDecimals(1);
  target_->setValue(start.target.value_or(keptTarget()));
  target_->setEnabled(start.target.has_value());
  connect(targetOn_, &QCheckBox::toggled, target_, &QWidget::setEnabled);
  auto* targetRow = new QHBoxLayout;
  targetRow->addWidget(targetOn_);
  targetRow->addWidget(target_);
  form->addRow(tr("目標:"), targetRow);

  layout_ = new QComboBox;
  layout_->setObjectName(QStringLiteral("classSetLayout"));
  const std::pair<PageLayout, QString> layouts[] = {
      {PageLayout::Sheet, tr("窓の用紙 (1 枚に 1 つ)")},
      {PageLayout::Worksheet, tr("ワークシート (題、なまえの欄、難しさつき)")},
      {PageLayout::TwoUp, tr("1 枚に 2 つ")},
      {PageLayout::FourUp, tr("1 枚に 4 つ")},
  };
  for (const auto& [layout, caption] : layouts) {
    // Each item carries the layout's name as data, and chosenLayout parses that name back. The
    // captions can therefore change without affecting what is chosen or kept.
    layout_->addItem(caption, pageLayoutName(layout));
  }
  layout_->setCurrentIndex(layout_->findData(pageLayoutName(start.layout)));
  form->addRow(tr("割り付け:"), layout_);

  paper_ = new QComboBox;
  paper_->setObjectName(QStringLiteral("classSetPaper"));
  const QString startPaper = nameOfPaper(start.paper);
  // Items carry the paper's name as data, which choice() turns back into a page size. The list is
  // built from the start paper's name, and findData then selects that paper.
  for (const QString& name : sheetPaperNames(startPaper)) {
    paper_->addItem(paperCaption(name), name);
  }
  paper_->setCurrentIndex(paper_->findData(startPaper));
  form->addRow(tr("用紙:"), paper_);

  ink_ = new QComboBox;
  ink_->setObjectName(QStringLiteral("classSetInk"));
  // Items carry SheetInk's numeric value, which choice() casts back, so their order does not
  // matter.
  ink_->addItem(tr("塗りつぶし (画面と同じ)"), static_cast<int>(SheetInk::Solid));
  ink_->addItem(tr("線で描く (インクを節約)"), static_cast<int>(SheetInk::Lines));
  ink_->setCurrentIndex(ink_->findData(static_cast<int>(start.ink)));
  form->addRow(tr("壁:"), ink_);

  title_ = new QLineEdit(start.title);
  title_->setObjectName(QStringLiteral("classSetTitle"));
  title_->setPlaceholderText(tr("例: 3ねん1くみ"));
  form->addRow(tr("題:"), title_);
  // The window's sheet has no room for a title.
  const auto showTitle = [this] { title_->setEnabled(chosenLayout() != PageLayout::Sheet); };
  connect(layout_, &QComboBox::currentIndexChanged, this, showTitle);
  // Called once here because the signal fires only on later changes, and the title's state must
  // match the starting layout.
  showTitle();

  answers_ = new QCheckBox(tr("解答の用紙もつける"));
  answers_->setObjectName(QStringLiteral("classSetAnswers"));
  answers_->setChecked(start.answers);
  // An empty label puts each box in the field column with no caption beside it.
  form->addRow(QString(), answers_);
  figures_ = new QCheckBox(tr("迷路ごとの数字を CSV でも書く"));
  figures_->setObjectName(QStringLiteral("classSetFigures"));
  figures_->setChecked(start.figures);
  form->addRow(QString(), figures_);
  gaps_ = new QCheckBox(tr("レベルが残したすき間を埋める (画面の「すき間」と同じ)"));
  gaps_->setObjectName(QStringLiteral("classSetGaps"));
  gaps_->setChecked(start.gaps);
  form->addRow(QString(), gaps_);

  bar_ = new QProgressBar;
  bar_->setObjectName(QStringLiteral("classSetProgress"));
  // A range of 0 to 1 at value 0 shows an empty bar until start sets the real total.
  bar_->setRange(0, 1);
  bar_->setValue(0);
  status_ = new QLabel;
  status_->setObjectName(QStringLiteral("classSetStatus"));
  status_->setWordWrap(true);
  // Each made maze's difficulty, shown once a set is made.
  chart_ = new DifficultyChart;
  chart_->hide();

  auto* buttons = new QDialogButtonBox;
  make_ = buttons->addButton(tr("作成"), QDialogButtonBox::AcceptRole);
  make_->setObjectName(QStringLiteral("classSetMake"));
  cancel_ = buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole);
  cancel_->setObjectName(QStringLiteral("classSetCancel"));
  // 作成 is wired to start rather than to accept. The button box's accepted signal is never
  // connected to the dialog, so pressing it keeps the dialog open while the run goes on.
  connect(make_, &QPushButton::clicked, this, &ClassSetDialog::start);
  connect(cancel_, &QPushButton::clicked, this, &ClassSetDialog::cancelOrClose);

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(bar_);
  column->addWidget(status_);
  column->addWidget(chart_);
  column->addWidget(buttons);

  // What a screen reader calls the fields; the buttons and check boxes read their own captions.
  for (const auto& [field, name] : {std::pair<QWidget*, QString>{file_, tr("ファイル")},
                                    {count_, tr("枚数")},
                                    {size_, tr("大きさ")},
                                    {level_, tr("レベル")},
                                    {match_, tr("揃える幅")},
                                    {target_, tr("難しさの目標")},
                                    {layout_, tr("割り付け")},
                                    {paper_, tr("用紙")},
                                    {ink_, tr("壁の描き方")},
                                    {title_, tr("題")},
                                    {bar_, tr("進み具合")},
                                    {chart_, tr("迷路ごとの難しさ")}}) {
    field->setAccessibleName(name);
  }
}

// remember() runs in the body, before the QWidget base destructor deletes the child widgets, so
// the widgets it reads still exist.
ClassSetDialog::~ClassSetDialog() { remember(); }

PageLayout ClassSetDialog::chosenLayout() const {
  // An item whose data does not parse falls back to Sheet, the first layout offered.
  return pageLayoutOf(layout_->currentData().toString()).value_or(PageLayout::Sheet);
}

ClassSetChoice ClassSetDialog::choice() const {
  ClassSetChoice c;
  c.file = file_->text().trimmed();
  c.count = count_->value();
  c.size = size_->value();
  c.level = static_cast<Level>(level_->currentIndex());
  // An unticked box yields no value, even though its spin box still holds one.
  c.match = matchOn_->isChecked() ? std::optional<double>(match_->value()) : std::nullopt;
  c.target = targetOn_->isChecked() ? std::optional<double>(target_->value()) : std::nullopt;
  c.layout = chosenLayout();
  // A4 is used when the stored paper name does not resolve.
  c.paper = paperNamed(paper_->currentData().toString()).value_or(QPageSize(QPageSize::A4));
  c.title = title_->text();
  c.answers = answers_->isChecked();
  c.figures = figures_->isChecked();
  c.ink = static_cast<SheetInk>(ink_->currentData().toInt());
  c.gaps = gaps_->isChecked();
  return c;
}

void ClassSetDialog::browse() {
  // formats and the filter list must stay in the same order. One index picks matching entries in
  // both, for the preselected filter and for the type read back.
  const SheetFormat formats[] = {SheetFormat::Pdf, SheetFormat::Png, SheetFormat::Svg};
  const QStringList filters =
      tr("PDF (*.pdf);;PNG (*.png);;SVG (*.svg)").split(QStringLiteral(";;"));
  // The type of the name there is offered first.
  const std::optional<SheetFormat> current = sheetFormatOf(file_->text().trimmed());
  // With no recognised type in the field, the first filter (PDF) is preselected. A field holding
  // "class.svg" preselects the SVG filter instead.
  QString selected = filters.front();
  for (std::size_t i = 0; i < std::size(formats); ++i) {
    if (current == formats[i]) selected = filters[static_cast<qsizetype>(i)];
  }
  const QString chosen =
      dialogs_.saveFileOfType(this, tr("書き出すファイル"), file_->text().trimmed(),
                              filters.join(QStringLiteral(";;")), &selected);
  // An empty name from the dialog leaves both the field and confirmed_ as they were.
  if (chosen.isEmpty()) return;
  // A name without one of the three extensions gets the chosen type's, PDF unless another was
  // chosen; the dialog then never asked about the file the name becomes.
  SheetFormat format = SheetFormat::Pdf;
  for (std::size_t i = 0; i < std::size(formats); ++i) {
    // selected is compared after the call, because the file dialog was given its address.
    if (selected == filters[static_cast<qsizetype>(i)]) format = formats[i];
  }
  const QString path = sheetFormatOf(chosen) ? chosen : withSuffix(chosen, format);
  // Only a name the dialog returned unchanged counts as confirmed. For example, "list" with PNG
  // chosen becomes a suffixed name nobody was asked about, so confirmed_ is cleared and mayReplace
  // will check that file.
  confirmed_ = path == chosen ? chosen : QString();
  file_->setText(path);
}

bool ClassSetDialog::mayReplace(const ClassSetChoice& c) {
  QStringList there;
  // Checks every file the set will write, not only the field's name, because a PNG or SVG set
  // writes a file per page plus answers and a table.
  for (const QString& file : filesOfSet(c)) {
    // The file dialog already asked about the name it gave.
    if (file != confirmed_ && QFileInfo::exists(file)) there << file;
  }
  if (there.isEmpty()) return true;
  // With several existing files, the question names only the first and gives the total count.
  const QString question = there.size() == 1
                               ? tr("「%1」はもうあります。置き換えますか？").arg(there.front())
                               : tr("「%1」など %2 個のファイルがもうあります。置き換えますか？")
                                     .arg(there.front())
                                     .arg(there.size());
  return dialogs_.ask(this, windowTitle(), question);
}

void ClassSetDialog::start() {
  // A press during a run, or in a dialog made without a maker, does nothing.
  if (run_.running() || !maker_) return;
  if (file_->text().trimmed().isEmpty()) {
    status_->setText(tr("書き出すファイルを指定してください。"));
    return;
  }
  // The choice is taken once, before the checks and the run, so later edits to the fields cannot
  // change a run under way.
  const ClassSetChoice c = choice();
  if (!mayReplace(c)) {
    status_->setText(tr("ファイルはそのままです。"));
    return;
  }
  remember();
  // Cleared so that outcome() reads empty while this run is going.
  outcome_.clear();
  // This is an estimated total until the maker reports its own: 30 mazes with answers give 60
  // steps.
  bar_->setRange(0, c.answers ? 2 * c.count : c.count);
  bar_->setValue(0);
  chart_->hide();
  status_->setText(c.match || c.target ? tr("難しさの揃った迷路を選んでいます…")
                                       : tr("迷路を作っています…"));
  // Disabled so a second run cannot start; ended enables the button again.
  make_->setEnabled(false);
  // Resets a 閉じる left by an earlier successful run, so the button cancels this run.
  cancel_->setText(tr("キャンセル"));
  // The run paints only on images and files of its own.
  run_.start([this, c](const BackgroundRun<ClassSetMade>::Progress& progress,
                       const std::atomic<bool>& cancel) { return maker_(c, progress, cancel); },
             [this](int done, int total) {
               // The range follows each report's total, so the bar ends full even when the maker
               // counts differently from the estimate above.
               bar_->setRange(0, total);
               bar_->setValue(done);
             },
             [this](const Result<ClassSetMade>& made) { ended(made); });
}

void ClassSetDialog::ended(const Result<ClassSetMade>& made) {
  make_->setEnabled(true);
  // A cancel that came after the last maze is too late: the files are there.
  if (made) {
    outcome_ = tr("できました。");
  } else {
    // A failure is sorted by whether a cancel was requested. A cancelled run reports that nothing
    // was written; any other failure shows the maker's one-line reason.
    outcome_ = run_.cancelled() ? tr("取り消しました。ファイルは書いていません。") : made.error();
  }
  status_->setText(outcome_);
  // A failure passes an empty set, which makes showSet hide the chart.
  chart_->showSet(made ? *made : ClassSetMade{});
  // Once the set is on the disk there is nothing left to cancel.
  if (made) cancel_->setText(tr("閉じる"));
  emit finished(made.ok());
}

void ClassSetDialog::cancelOrClose() {
  // The dialog stays open. The run finishes through ended, and a further press then closes it.
  if (run_.running()) {
    run_.cancel();
    status_->setText(tr("取り消しています…"));
    return;
  }
  // With no run going, this closes the dialog through done, which saves the fields.
  QDialog::reject();
}

// Escape and the window's close box both reach reject, so they cancel a run instead of closing the
// dialog under it.
void ClassSetDialog::reject() { cancelOrClose(); }

ClassSetCommand::ClassSetCommand(QWidget& window, const MazeSession& session,
                                 const SheetCommands& sheets, Dialogs& dialogs)
    : QObject(&window), window_(window), session_(session), sheets_(sheets), dialogs_(dialogs) {}

void ClassSetCommand::addTo(MazeMenu& menu) {
  auto* action = new QAction(tr("クラス分の迷路…"), this);
  action->setObjectName(QStringLiteral("classSetAction"));
  connect(action, &QAction::triggered, this, [this] {
    // Each trigger builds a fresh start from the window's current state and the kept fields.
    // Nothing carries over from an earlier dialog except through settings.
    const ClassSetChoice start = ClassSetDialog::startFrom(windowStart(session_, sheets_));
    auto* dialog = new ClassSetDialog(start, makeClassSet, dialogs_, &window_);
    // The dialog frees itself on closing, so repeated openings do not pile up children on the
    // window.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // open() shows the dialog window-modal and returns at once.
    dialog->open();
  });
  menu.setAction(MazeMenu::Entry::ClassSet, action);
}

}  // namespace velkaro

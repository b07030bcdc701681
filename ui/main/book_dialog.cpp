// The book dialog.
#include "ui/main/book_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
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
#include <optional>
#include <utility>

#include "engine/maze_geometry.h"
#include "platform/qt/dialogs.h"
#include "sheet/paper_names.h"
#include "sheet/sheet_files.h"
#include "ui/main/maze_menu.h"
#include "ui/main/window_start.h"

namespace velkaro {

namespace {

// The only counts the combo box offers; a kept count that is not among them falls back to 4 in the
// constructor.
constexpr int kAnswersPerPage[] = {1, 2, 4, 6, 9};
// It must be the name of a trim in kPaperNames, because startFrom dereferences trimNamed of it
// with no check.
constexpr const char* kDefaultTrim = "8.5x11in";

// Names a control for tests (objectName) and for assistive technology (its accessible name).
template <class W>
W* named(W* widget, const char* objectName, const QString& accessibleName) {
  widget->setObjectName(QLatin1String(objectName));
  widget->setAccessibleName(accessibleName);
  return widget;
}

// Where the fields are kept between openings and sessions.
namespace key {
// Every key is written by remember and read back by startFrom, so the two lists must stay in step.
const QString kTitle = QStringLiteral("book/title");
const QString kSubtitle = QStringLiteral("book/subtitle");
const QString kCount = QStringLiteral("book/count");
const QString kSizeFrom = QStringLiteral("book/sizeFrom");
const QString kTrim = QStringLiteral("book/trim");
const QString kAnswers = QStringLiteral("book/answers");
const QString kAnswersPerPage = QStringLiteral("book/answersPerPage");
const QString kCover = QStringLiteral("book/cover");
const QString kStock = QStringLiteral("book/paperStock");
const QString kFile = QStringLiteral("book/file");
}  // namespace key

// A kept whole number, when it is one and lies within [low, high].
std::optional<int> keptWhole(const QSettings& settings, const QString& name, int low, int high) {
  bool ok = false;
  // A missing key gives an invalid QVariant, so ok is false and the caller's default is used; a
  // kept count of 0 against low 1 also gives nullopt, and the count becomes 40.
  const int value = settings.value(name).toInt(&ok);
  if (!ok || value < low || value > high) return std::nullopt;
  return value;
}

// The trim a paper's name stands for; none for a sheet's paper or an unknown name.
std::optional<QPageSize> trimNamed(const QString& name) {
  for (const PaperName& paper : kPaperNames) {
    // Only trims match, so a sheet paper of the same name is skipped.
    if (paper.trim() && name == QLatin1String(paper.name)) return paper.pageSize();
  }
  return std::nullopt;
}

}  // namespace

BatchRequest BookDialog::startFrom(const WindowStart& window) {
  // Before anything is remembered: forty mazes from size 10 up to the maze's, with their
  // answers.
  BatchRequest r;
  r.layout = PageLayout::Book;
  const QSettings settings;
  r.title = settings.value(key::kTitle).toString();
  r.subtitle = settings.value(key::kSubtitle).toString();
  r.count = keptWhole(settings, key::kCount, 1, kMaxSheets).value_or(40);
  r.size = keptWhole(settings, key::kSizeFrom, kMinSize, kMaxSize).value_or(10);
  // With the window's size 25 and a kept first size of 10, the last size is 25; with the window's
  // size 8, it is max(10, 40), so 40.
  r.sizeTo = window.size > r.size ? window.size : std::max(r.size, 40);
  r.answers = settings.value(key::kAnswers, true).toBool();
  // The fallback is BatchRequest's own default for the count per page.
  r.answersPerPage = keptWhole(settings, key::kAnswersPerPage, 1, 9).value_or(r.answersPerPage);
  r.cover = settings.value(key::kCover).toString();
  // A kept stock outside White..Cream falls back to White.
  r.paperStock =
      static_cast<PaperStock>(keptWhole(settings, key::kStock, static_cast<int>(PaperStock::White),
                                        static_cast<int>(PaperStock::Cream))
                                  .value_or(static_cast<int>(PaperStock::White)));
  r.output = settings.value(key::kFile).toString();
  r.level = window.level;
  r.ink = window.ink;
  // The order of choice is the window's paper when it is a trim, then the trim kept here, then
  // kDefaultTrim.
  r.paper = trimNamed(nameOfPaper(window.paper))
                .value_or(trimNamed(settings.value(key::kTrim).toString())
                              .value_or(*trimNamed(QLatin1String(kDefaultTrim))));
  return r;
}

void BookDialog::remember() const {
  QSettings settings;
  settings.setValue(key::kTitle, title_->text().trimmed());
  settings.setValue(key::kSubtitle, subtitle_->text().trimmed());
  settings.setValue(key::kCount, count_->value());
  settings.setValue(key::kSizeFrom, sizeFrom_->value());
  settings.setValue(key::kTrim, trim_->currentData().toString());
  settings.setValue(key::kAnswers, answers_->isChecked());
  settings.setValue(key::kAnswersPerPage, answersPerPage_->currentData().toInt());
  settings.setValue(key::kCover, cover_->text().trimmed());
  settings.setValue(key::kStock, stock_->currentData().toInt());
  settings.setValue(key::kFile, file_->text().trimmed());
}

void BookDialog::done(int result) {
  // Both remember here and the destructor run, so the fields are kept whichever way the dialog
  // ends or goes.
  remember();
  QDialog::done(result);
}

BookDialog::~BookDialog() { remember(); }

BookDialog::BookDialog(const BatchRequest& start, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), start_(start), dialogs_(dialogs) {
  setWindowTitle(tr("本を作る"));
  auto* form = new QFormLayout;

  title_ = named(new QLineEdit(start.title), "bookTitle", tr("題"));
  title_->setPlaceholderText(tr("例: めいろの ぼうけん"));
  form->addRow(tr("題:"), title_);
  subtitle_ = named(new QLineEdit(start.subtitle), "bookSubtitle", tr("副題"));
  subtitle_->setPlaceholderText(tr("なくてもかまいません"));
  form->addRow(tr("副題:"), subtitle_);

  count_ = named(new QSpinBox, "bookCount", tr("迷路の数"));
  count_->setRange(1, kMaxSheets);
  count_->setValue(start.count);
  form->addRow(tr("迷路の数:"), count_);

  // The mazes rise from the first size to the second; the same size twice keeps one size.
  sizeFrom_ = named(new QSpinBox, "bookSizeFrom", tr("最初の大きさ"));
  sizeFrom_->setRange(kMinSize, kMaxSize);
  sizeFrom_->setValue(start.size);
  sizeTo_ = named(new QSpinBox, "bookSizeTo", tr("最後の大きさ"));
  sizeTo_->setRange(start.size, kMaxSize);
  // No second size means the book keeps one size throughout.
  sizeTo_->setValue(start.sizeTo.value_or(start.size));
  connect(sizeFrom_, &QSpinBox::valueChanged, sizeTo_, &QSpinBox::setMinimum);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(sizeFrom_);
  sizeRow->addWidget(new QLabel(QStringLiteral("〜")));
  sizeRow->addWidget(sizeTo_);
  form->addRow(tr("大きさ:"), sizeRow);

  level_ = named(new QComboBox, "bookLevel", tr("レベル"));
  level_->addItems({tr("初級"), tr("中級"), tr("上級")});
  // The item order must match Level's, since request casts currentIndex straight back to Level.
  level_->setCurrentIndex(static_cast<int>(start.level));
  form->addRow(tr("レベル:"), level_);

  ink_ = named(new QComboBox, "bookInk", tr("壁の描き方"));
  ink_->addItem(tr("塗りつぶし (画面と同じ)"), static_cast<int>(SheetInk::Solid));
  ink_->addItem(tr("線で描く (インクを節約)"), static_cast<int>(SheetInk::Lines));
  ink_->setCurrentIndex(ink_->findData(static_cast<int>(start.ink)));
  form->addRow(tr("壁:"), ink_);

  trim_ = named(new QComboBox, "bookTrim", tr("判型"));
  for (const PaperName& paper : kPaperNames) {
    // Each item's text and data are the same paper name, which remember keeps and request looks up
    // again.
    if (paper.trim()) trim_->addItem(QLatin1String(paper.name), QLatin1String(paper.name));
  }
  const int startTrim = trim_->findData(nameOfPaper(start.paper));
  // A start paper that is not a trim shows kDefaultTrim instead.
  trim_->setCurrentIndex(startTrim >= 0 ? startTrim : trim_->findData(QLatin1String(kDefaultTrim)));
  form->addRow(tr("判型:"), trim_);

  answers_ = named(new QCheckBox(tr("巻末に解答をつける")), "bookAnswers", tr("解答をつける"));
  answers_->setChecked(start.answers);
  answersPerPage_ = named(new QComboBox, "bookAnswersPerPage", tr("1 ページの解答の数"));
  for (const int n : kAnswersPerPage) answersPerPage_->addItem(QString::number(n), n);
  const int startPerPage = answersPerPage_->findData(start.answersPerPage);
  // A count per page that is not offered shows 4.
  answersPerPage_->setCurrentIndex(startPerPage >= 0 ? startPerPage : answersPerPage_->findData(4));
  // The count per page can be changed only while answers are on.
  answersPerPage_->setEnabled(start.answers);
  connect(answers_, &QCheckBox::toggled, answersPerPage_, &QWidget::setEnabled);
  auto* answersRow = new QHBoxLayout;
  answersRow->addWidget(answers_);
  answersRow->addWidget(new QLabel(tr("1 ページに")));
  answersRow->addWidget(answersPerPage_);
  form->addRow(tr("解答:"), answersRow);

  // The cover is optional; the paper's stock only sets its spine's width.
  cover_ = named(new QLineEdit(start.cover), "bookCover", tr("表紙のファイル"));
  cover_->setPlaceholderText(tr("なし"));
  auto* coverBrowse =
      named(new QPushButton(tr("参照…")), "bookCoverBrowse", tr("表紙のファイルを選ぶ"));
  connect(coverBrowse, &QPushButton::clicked, this, [this] {
    // A cancelled file dialog returns an empty name and leaves the field as it was.
    const QString chosen = choosePdf(tr("表紙のファイル"), cover_->text().trimmed());
    if (!chosen.isEmpty()) cover_->setText(chosen);
  });
  auto* coverRow = new QHBoxLayout;
  coverRow->addWidget(cover_);
  coverRow->addWidget(coverBrowse);
  form->addRow(tr("表紙 (PDF):"), coverRow);
  stock_ = named(new QComboBox, "bookStock", tr("本文の紙"));
  stock_->addItem(tr("白い紙"), static_cast<int>(PaperStock::White));
  stock_->addItem(tr("クリーム色の紙"), static_cast<int>(PaperStock::Cream));
  stock_->setCurrentIndex(stock_->findData(static_cast<int>(start.paperStock)));
  form->addRow(tr("本文の紙:"), stock_);

  file_ = named(new QLineEdit(start.output), "bookFile", tr("書き出すファイル"));
  auto* browse = named(new QPushButton(tr("参照…")), "bookBrowse", tr("書き出すファイルを選ぶ"));
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString chosen = choosePdf(tr("書き出すファイル"), file_->text().trimmed());
    if (!chosen.isEmpty()) file_->setText(chosen);
  });
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file_);
  fileRow->addWidget(browse);
  form->addRow(tr("ファイル (PDF):"), fileRow);

  bar_ = named(new QProgressBar, "bookProgress", tr("進み具合"));
  // A range of 0..1 at 0 shows an empty bar until a run sets the real range.
  bar_->setRange(0, 1);
  bar_->setValue(0);
  status_ = named(new QLabel, "bookStatus", tr("状態"));
  status_->setWordWrap(true);

  auto* buttons = new QDialogButtonBox;
  make_ =
      named(buttons->addButton(tr("作成"), QDialogButtonBox::AcceptRole), "bookMake", tr("作成"));
  cancel_ = named(buttons->addButton(tr("キャンセル"), QDialogButtonBox::RejectRole), "bookCancel",
                  tr("キャンセル"));
  // 作成 starts the run instead of accepting, so the dialog stays open through the run; the box's
  // accepted and rejected signals are left unconnected.
  connect(make_, &QPushButton::clicked, this, &BookDialog::start);
  connect(cancel_, &QPushButton::clicked, this, &BookDialog::cancelOrClose);
  connect(title_, &QLineEdit::textChanged, this, &BookDialog::showReady);
  connect(file_, &QLineEdit::textChanged, this, &BookDialog::showReady);
  connect(cover_, &QLineEdit::textChanged, this, &BookDialog::showReady);
  // Sets the first state of 作成 and the stock box before any text changes.
  showReady();

  auto* column = new QVBoxLayout(this);
  column->addLayout(form);
  column->addWidget(bar_);
  column->addWidget(status_);
  column->addWidget(buttons);
}

BatchRequest BookDialog::request() const {
  // Starts from start_ so that fields without a control here pass through unchanged.
  BatchRequest r = start_;
  r.layout = PageLayout::Book;
  r.format = SheetFormat::Pdf;
  r.output = file_->text().trimmed();
  r.title = title_->text().trimmed();
  r.subtitle = subtitle_->text().trimmed();
  r.count = count_->value();
  r.size = sizeFrom_->value();
  // Equal sizes give nullopt: 12 and 12 give one size, while 10 and 30 keep 30.
  r.sizeTo =
      sizeTo_->value() != r.size ? std::optional<std::int32_t>(sizeTo_->value()) : std::nullopt;
  r.level = static_cast<Level>(level_->currentIndex());
  r.ink = static_cast<SheetInk>(ink_->currentData().toInt());
  // A name that paperNamed does not know keeps the start paper.
  r.paper = paperNamed(trim_->currentData().toString()).value_or(r.paper);
  r.answers = answers_->isChecked();
  r.answersPerPage = answersPerPage_->currentData().toInt();
  r.cover = cover_->text().trimmed();
  r.paperStock = static_cast<PaperStock>(stock_->currentData().toInt());
  return r;
}

QString BookDialog::choosePdf(const QString& title, const QString& current) {
  QString chosen = dialogs_.saveFileName(this, title, current, tr("PDF (*.pdf)"));
  if (chosen.isEmpty()) return {};
  // A name without .pdf gets it; the dialog then never asked about the file the name becomes.
  if (sheetFormatOf(chosen) == SheetFormat::Pdf) {
    // The dialog asked already about this exact name, so mayReplace will not ask again.
    confirmed_.insert(chosen);
    return chosen;
  }
  return withSuffix(chosen, SheetFormat::Pdf);
}

void BookDialog::showReady() {
  // A book needs its title and its file; the paper's stock matters only to a cover.
  make_->setEnabled(!run_.running() && !title_->text().trimmed().isEmpty() &&
                    !file_->text().trimmed().isEmpty());
  stock_->setEnabled(!cover_->text().trimmed().isEmpty());
}

bool BookDialog::mayReplace(const BatchRequest& r) {
  QStringList there;
  // Checks both the output and the cover; an empty cover, a name already confirmed and a file not
  // yet there are all skipped.
  for (const QString& file : {r.output, r.cover}) {
    if (!file.isEmpty() && !confirmed_.contains(file) && QFileInfo::exists(file)) there << file;
  }
  if (there.isEmpty()) return true;
  // At most two names can be listed, one for each file checked.
  const QString question =
      there.size() == 1
          ? tr("「%1」はもうあります。置き換えますか？").arg(there.front())
          : tr("「%1」と「%2」はもうあります。置き換えますか？").arg(there.front(), there.back());
  return dialogs_.ask(this, windowTitle(), question);
}

void BookDialog::start() {
  const BatchRequest r = request();
  // The same rules as the enabling of 作成, kept here too in case start is reached while it should
  // not run.
  if (run_.running() || r.title.isEmpty() || r.output.isEmpty()) return;
  if (!mayReplace(r)) {
    status_->setText(tr("ファイルはそのままです。"));
    return;
  }
  // The fields are kept before the run, so they survive even if the run fails.
  remember();
  // Cleared so that outcome() reads empty while this run is going.
  outcome_.clear();
  // With answers each maze counts twice: 40 mazes make a range of 80; the first progress report
  // then replaces it with the run's own total.
  bar_->setRange(0, r.answers ? 2 * r.count : r.count);
  bar_->setValue(0);
  status_->setText(tr("本を作っています…"));
  cancel_->setText(tr("キャンセル"));
  // The run paints only on images and files of its own.
  run_.start([r](const BackgroundRun<void>::Progress& progress,
                 const std::atomic<bool>& cancel) { return makeSheets(r, progress, &cancel); },
             [this](int done, int total) {
               bar_->setRange(0, total);
               bar_->setValue(done);
             },
             [this](const Result<>& made) { ended(made); });
  // Disables 作成 for as long as the run is going.
  showReady();
}

void BookDialog::ended(const Result<>& made) {
  // The run has already cleared its thread before calling ended, so running() is false here and 作成
  // comes back.
  showReady();
  // A cancel that came after the last page is too late: the files are there.
  if (made) {
    outcome_ = tr("できました。");
  } else {
    // A cancelled run reports the cancel instead of the error the run gave.
    outcome_ = run_.cancelled() ? tr("取り消しました。ファイルは書いていません。") : made.error();
  }
  status_->setText(outcome_);
  // Once the book is on the disk there is nothing left to cancel.
  if (made) cancel_->setText(tr("閉じる"));
  // Tells listeners whether the book was made, after the status has been shown.
  emit finished(made.ok());
}

void BookDialog::cancelOrClose() {
  // While a run is going, キャンセル only asks it to stop and leaves the dialog open; ended then
  // reports the outcome.
  if (run_.running()) {
    run_.cancel();
    status_->setText(tr("取り消しています…"));
    return;
  }
  QDialog::reject();
}

// Esc and the close box come through here, so they cancel a running book instead of closing the
// dialog under it.
void BookDialog::reject() { cancelOrClose(); }

BookCommand::BookCommand(QWidget& window, const MazeSession& session, const SheetCommands& sheets,
                         Dialogs& dialogs)
    : QObject(&window), window_(window), session_(session), sheets_(sheets), dialogs_(dialogs) {}

void BookCommand::addTo(MazeMenu& menu) {
  auto* action = new QAction(tr("本を作る…"), this);
  action->setObjectName(QStringLiteral("bookAction"));
  connect(action, &QAction::triggered, this, [this] {
    // Each opening starts from the window as it is now and from the fields kept last time.
    const BatchRequest start = BookDialog::startFrom(windowStart(session_, sheets_));
    auto* dialog = new BookDialog(start, dialogs_, &window_);
    // Deleted on close, which also runs the destructor's remember; open() returns at once.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
  });
  menu.setAction(MazeMenu::Entry::Book, action);
}

}  // namespace velkaro

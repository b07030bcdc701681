// Sheets written as files: the pages of PDF documents, or a PNG or SVG file for each sheet, all
// staged together so that none replaces a file on the disk before every one is complete.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "platform/result.h"
#include "sheet/sheet_files.h"
#include "sheet/staged_files.h"

namespace velkaro {

class PdfPages;
struct LayoutPage;
struct SheetContent;

class SheetWriter {
 public:
  SheetWriter(SheetFormat format, const QPageSize& paper);
  // Without finish(), removes what was written and leaves every file on the disk as it was.
  ~SheetWriter();
  SheetWriter(const SheetWriter&) = delete;
  // A PDF then says it was made at `at` rather than now, so the same sheets give the same bytes.
  void setCreationDate(std::optional<QDateTime> at) { createdAt_ = std::move(at); }
  SheetWriter& operator=(const SheetWriter&) = delete;
  // A PDF then carries `title` as its title (a book's) rather than the program's name.
  void setTitle(QString title) { title_ = std::move(title); }

  // Each failure says why in one line for the user, naming the file; after one nothing more is
  // written, and every later call fails the same.
  //
  // Writes a page of a layout (page_layout.h) into the file `fileName`: for a PDF the next page
  // of the document of that name (pages added one after another under one name share a
  // document), otherwise a file of its own, closed before addPage() returns.
  Result<> addPage(const LayoutPage& page, const QString& fileName);
  // The same for the window's sheet.
  Result<> add(const SheetContent& sheet, const QString& fileName);
  // Writes `bytes` as the file `fileName`, staged with the sheets (a table beside them). Ends
  // the PDF document being written, so it comes after that document's last sheet.
  Result<> addFile(const QString& fileName, const QByteArray& bytes);
  // The same for a file that `write` puts into the device (a document on paper of its own),
  // saying whether the device took it all.
  Result<> addFile(const QString& fileName, const std::function<bool(QIODevice&)>& write);
  // Ends the last document and moves every file onto its name, all of them or none.
  Result<> finish();

 private:
  Result<> endDocument();
  // Writes into a new file `fileName` with `write`, which says whether the device took it all.
  Result<> addFileWith(const QString& fileName, const std::function<bool(QIODevice&)>& write);
  // Removes what was written and fails from then on.
  Failure stop(const QString& why);

  SheetFormat format_;
  QPageSize paper_;
  StagedFiles files_;
  std::unique_ptr<PdfPages> pdf_;  // writes into the file files_ has open, so it goes first
  QString pdfName_;
  std::optional<QDateTime> createdAt_;
  QString title_;
  std::optional<QString> stopped_;  // why it failed
};

// Saves one sheet as the file `path`; a failure says why, for the user.
Result<> saveSheet(const QString& path, SheetFormat format, const SheetContent& content,
                   const QPageSize& paper = QPageSize(QPageSize::A4));

// Saves a sheet and then its answer sheet: a PDF of two pages, or two PNG or SVG files, the
// answer's named by answerFileName(). Neither replaces a file unless both are complete.
Result<> saveSheetWithAnswer(const QString& path, SheetFormat format, const SheetContent& sheet,
                             const SheetContent& answer,
                             const QPageSize& paper = QPageSize(QPageSize::A4));

}  // namespace velkaro

// Sheets written as files.
#include "sheet/sheet_writer.h"

#include <QIODevice>
#include <QPainter>

#include "platform/qt/qt_sheet_printer.h"
#include "sheet/page_layout.h"
#include "sheet/sheet.h"

namespace velkaro {

SheetWriter::SheetWriter(SheetFormat format, const QPageSize& paper)
    : format_(format), paper_(paper) {}

SheetWriter::~SheetWriter() = default;

Result<> SheetWriter::add(const SheetContent& sheet, const QString& fileName) {
  return addPage(sheetPage(sheet), fileName);
}

// Any format but PDF gives each page a file of its own through addFileWith(). For a PDF, the page
// joins the document open under `fileName`, or starts a new document on a freshly staged file.
Result<> SheetWriter::addPage(const LayoutPage& page, const QString& fileName) {
  if (stopped_) return failure(*stopped_);
  if (format_ != SheetFormat::Pdf) {
    return addFileWith(fileName, [&](QIODevice& device) {
      return writeLayoutPage(device, format_, page, paper_);
    });
  }
  // A different name ends the open document first. So pages share a document only when they come
  // one after another under the same name: a, a, b, a gives two documents, and the second "a" is
  // staged again.
  if (pdf_ && fileName != pdfName_) {
    if (Result<> ended = endDocument(); !ended) return stop(ended.error());
  }
  if (!pdf_) {
    const Result<QIODevice*> device = files_.begin(fileName);
    if (!device) return stop(device.error());
    pdf_ = std::make_unique<PdfPages>(**device, paper_, createdAt_, title_);
    pdfName_ = fileName;
  }
  const QSizeF paperMm = paper_.size(QPageSize::Millimeter);
  // The page is painted onto the PDF's paper rectangle, with the paper's size in millimetres
  // passed along.
  if (pdf_->add([&](QPainter& painter, const QRectF& paper) {
        paintLayoutPage(painter, page, paper, paperMm);
      })) {
    return {};
  }
  // A page the PDF refused drops the PDF writer before its file is closed, since the writer writes
  // into that file. end(false) then reports the file as not written.
  pdf_.reset();
  return stop(files_.end(false).error());
}

Result<> SheetWriter::addFile(const QString& fileName, const QByteArray& bytes) {
  return addFile(fileName,
                 [&bytes](QIODevice& device) { return device.write(bytes) == bytes.size(); });
}

Result<> SheetWriter::addFile(const QString& fileName,
                              const std::function<bool(QIODevice&)>& write) {
  if (stopped_) return failure(*stopped_);
  // Ending the open document first stages this file after the document's last sheet.
  if (pdf_) {
    if (Result<> ended = endDocument(); !ended) return stop(ended.error());
  }
  return addFileWith(fileName, write);
}

Result<> SheetWriter::addFileWith(const QString& fileName,
                                  const std::function<bool(QIODevice&)>& write) {
  const Result<QIODevice*> device = files_.begin(fileName);
  if (!device) return stop(device.error());
  // A write the device refused shows when the file is closed, if not before.
  const bool written = write(**device);
  if (Result<> ended = files_.end(written); !ended) return stop(ended.error());
  return {};
}

Result<> SheetWriter::finish() {
  if (stopped_) return failure(*stopped_);
  if (pdf_) {
    if (Result<> ended = endDocument(); !ended) return stop(ended.error());
  }
  // commit() moves every staged file onto its name, or puts back what it had moved.
  if (Result<> committed = files_.commit(); !committed) return stop(committed.error());
  return {};
}

Result<> SheetWriter::endDocument() {
  // Callers check pdf_ before calling, since this dereferences it. The document's own finish
  // decides whether the staged file counts as complete.
  const bool finished = pdf_->finish();
  pdf_.reset();
  return files_.end(finished);
}

// Remembering why makes every later call fail with this same message. The PDF writer goes before
// the staged temporaries are removed.
Failure SheetWriter::stop(const QString& why) {
  stopped_ = why;
  pdf_.reset();
  files_.discard();
  return failure(why);
}

Result<> saveSheet(const QString& path, SheetFormat format, const SheetContent& content,
                   const QPageSize& paper) {
  SheetWriter writer(format, paper);
  if (Result<> added = writer.add(content, path); !added) return added;
  return writer.finish();
}

Result<> saveSheetWithAnswer(const QString& path, SheetFormat format, const SheetContent& sheet,
                             const SheetContent& answer, const QPageSize& paper) {
  // A PDF takes the answer as its second page; an image has it in a file of its own.
  const QString answerPath = format == SheetFormat::Pdf ? path : answerFileName(path);
  SheetWriter writer(format, paper);
  // When the answer fails, the writer is destroyed without finish(), so the sheet staged before it
  // never reaches the disk either.
  if (Result<> added = writer.add(sheet, path); !added) return added;
  if (Result<> added = writer.add(answer, answerPath); !added) return added;
  return writer.finish();
}

}  // namespace velkaro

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

bool SheetWriter::add(const SheetContent& sheet, const QString& fileName) {
  return addWith(
      fileName,
      [&sheet](QPainter& painter, const QRectF& paper) { paintSheet(painter, sheet, paper); },
      [&](QIODevice& device) { return writeSheet(device, format_, sheet, paper_); });
}

bool SheetWriter::addPage(const LayoutPage& page, const QString& fileName) {
  if (page.layout == PageLayout::Sheet) return add(page.sheets.at(0).content, fileName);
  const QSizeF paperMm = paper_.size(QPageSize::Millimeter);
  return addWith(
      fileName,
      [&](QPainter& painter, const QRectF& paper) {
        paintLayoutPage(painter, page, paper, paperMm);
      },
      [&](QIODevice& device) { return writeLayoutPage(device, format_, page, paper_); });
}

bool SheetWriter::addWith(const QString& fileName,
                          const std::function<void(QPainter&, const QRectF&)>& paint,
                          const std::function<bool(QIODevice&)>& write) {
  if (stopped_) return false;
  if (format_ != SheetFormat::Pdf) {
    QIODevice* device = files_.begin(fileName);
    if (device == nullptr) return stop();
    // A write the device refused shows when the file is closed, if not before.
    const bool written = write(*device);
    return files_.end(written) || stop();
  }
  if (pdf_ && fileName != pdfName_ && !endDocument()) return stop();
  if (!pdf_) {
    QIODevice* device = files_.begin(fileName);
    if (device == nullptr) return stop();
    pdf_ = std::make_unique<PdfPages>(*device, paper_, createdAt_);
    pdfName_ = fileName;
  }
  if (pdf_->add(paint)) return true;
  pdf_.reset();
  files_.end(false);
  return stop();
}

bool SheetWriter::addFile(const QString& fileName, const QByteArray& bytes) {
  if (stopped_) return false;
  if (pdf_ && !endDocument()) return stop();
  QIODevice* device = files_.begin(fileName);
  if (device == nullptr) return stop();
  const bool written = device->write(bytes) == bytes.size();
  return files_.end(written) || stop();
}

bool SheetWriter::finish() {
  if (stopped_) return false;
  if (pdf_ && !endDocument()) return stop();
  return files_.commit() || stop();
}

bool SheetWriter::endDocument() {
  const bool finished = pdf_->finish();
  pdf_.reset();
  return files_.end(finished);
}

bool SheetWriter::stop() {
  stopped_ = true;
  pdf_.reset();
  files_.discard();
  return false;
}

QString saveSheet(const QString& path, SheetFormat format, const SheetContent& content,
                  const QPageSize& paper) {
  SheetWriter writer(format, paper);
  if (writer.add(content, path) && writer.finish()) return {};
  return writer.error();
}

QString saveSheetWithAnswer(const QString& path, SheetFormat format, const SheetContent& sheet,
                            const SheetContent& answer, const QPageSize& paper) {
  // A PDF takes the answer as its second page; an image has it in a file of its own.
  const QString answerPath = format == SheetFormat::Pdf ? path : answerFileName(path);
  SheetWriter writer(format, paper);
  if (writer.add(sheet, path) && writer.add(answer, answerPath) && writer.finish()) return {};
  return writer.error();
}

}  // namespace velkaro

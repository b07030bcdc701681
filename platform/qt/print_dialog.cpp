// The standard print dialog.
#include "platform/qt/print_dialog.h"

#include <QPrintDialog>

#include "platform/qt/page_choice.h"

namespace velkaro {
namespace {

// One sheet, or a sheet and its answer: page ranges and a selection mean nothing here.
void offerOnlyWhatMatters(QPrintDialog& dialog) {
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

}  // namespace

bool PrintDialog::chooseWithPage(QWidget* parent, QPrinter& printer, PageOffer& /*page*/) {
  return choose(parent, printer);
}

bool QtPrintDialog::choose(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  offerOnlyWhatMatters(dialog);
  return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialog::chooseWithPage(QWidget* parent, QPrinter& printer, PageOffer& page) {
  QPrintDialog dialog(&printer, parent);
  offerOnlyWhatMatters(dialog);
  // Qt's own dialog shows the tab among its options, the printer's settings untouched.
  const PageChoice choice(page, &dialog);
  dialog.setOptionTabs({choice.page(&dialog)});
  if (dialog.exec() != QDialog::Accepted) return false;
  choice.answer(page);
  return true;
}

}  // namespace velkaro

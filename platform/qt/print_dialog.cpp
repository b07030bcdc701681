// The standard print dialog.
#include "platform/qt/print_dialog.h"

#include <QPrintDialog>

namespace velkaro {

bool QtPrintDialog::choose(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  // One sheet: page ranges and a selection mean nothing here.
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace velkaro

// The standard print dialog, behind an interface so that window tests can answer it.
#pragma once

class QPrinter;
class QWidget;

namespace velkaro {

class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  // Lets the user set up `printer` (printer, paper, copies, orientation); false when cancelled.
  virtual bool choose(QWidget* parent, QPrinter& printer) = 0;
};

class QtPrintDialog final : public PrintDialog {
 public:
  bool choose(QWidget* parent, QPrinter& printer) override;
};

}  // namespace velkaro

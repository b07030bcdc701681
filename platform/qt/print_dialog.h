// The standard print dialog, behind an interface so that window tests can answer it.
#pragma once

class QPrinter;
class QWidget;

namespace velkaro {

struct PageOffer;

class PrintDialog {
 public:
  virtual ~PrintDialog() = default;
  // Lets the user set up `printer` (printer, paper, copies, orientation); false when cancelled.
  virtual bool choose(QWidget* parent, QPrinter& printer) = 0;
  // The same with `page` (the page's layout and title) offered on a tab of its own. A stand-in
  // that does not override it answers as choose(), with the page kept.
  virtual bool chooseWithPage(QWidget* parent, QPrinter& printer, PageOffer& page);
};

class QtPrintDialog final : public PrintDialog {
 public:
  bool choose(QWidget* parent, QPrinter& printer) override;
  bool chooseWithPage(QWidget* parent, QPrinter& printer, PageOffer& page) override;
};

}  // namespace velkaro

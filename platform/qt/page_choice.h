// The fields a save or print dialog shows for a PageOffer: the page's layout and its title.
#pragma once

#include <QCoreApplication>
#include <utility>
#include <vector>

#include "platform/qt/dialogs.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace velkaro {

class PageChoice {
  Q_DECLARE_TR_FUNCTIONS(velkaro::PageChoice)

 public:
  // A title longer than this is cut as it is typed: no page has room for more.
  static constexpr int kLongestTitle = 200;

  // The fields, owned by `parent`, showing what `offer` shows first.
  PageChoice(const PageOffer& offer, QWidget* parent);
  // Each field with its caption, in the order they are shown.
  std::vector<std::pair<QLabel*, QWidget*>> rows() const;
  // A page of its own holding the fields, titled for a dialog's tab, owned by `parent`.
  QWidget* page(QWidget* parent) const;
  // What the fields hold now, written into `offer`.
  void answer(PageOffer& offer) const;

 private:
  QLabel* layoutLabel_;
  QComboBox* layouts_;
  QLabel* titleLabel_;
  QLineEdit* title_;
};

}  // namespace velkaro

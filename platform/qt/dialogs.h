// Messages to the user, behind an interface so that window tests can read them.
#pragma once

#include <QString>

class QWidget;

namespace velkaro {

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void warn(QWidget* parent, const QString& title, const QString& text) = 0;
};

class QtDialogs final : public Dialogs {
 public:
  void warn(QWidget* parent, const QString& title, const QString& text) override;
};

}  // namespace velkaro

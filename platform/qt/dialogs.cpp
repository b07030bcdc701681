// Message boxes.
#include "platform/qt/dialogs.h"

#include <QMessageBox>

namespace velkaro {

void QtDialogs::warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

}  // namespace velkaro

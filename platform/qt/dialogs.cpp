// Message boxes and the save dialog.
#include "platform/qt/dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

namespace velkaro {

bool Dialogs::ask(QWidget* /*parent*/, const QString& /*title*/, const QString& /*text*/) {
  return false;
}

QString Dialogs::saveFileName(QWidget* /*parent*/, const QString& /*title*/,
                              const QString& /*suggested*/, const QString& /*filter*/) {
  return {};
}

QString Dialogs::saveFileOfType(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filters, QString* /*selectedFilter*/) {
  return saveFileName(parent, title, suggested, filters);
}

void QtDialogs::warn(QWidget* parent, const QString& title, const QString& text) {
  QMessageBox::warning(parent, title, text);
}

bool QtDialogs::ask(QWidget* parent, const QString& title, const QString& text) {
  return QMessageBox::question(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                               QMessageBox::Yes) == QMessageBox::Yes;
}

QString QtDialogs::saveFileName(QWidget* parent, const QString& title, const QString& suggested,
                                const QString& filter) {
  return QFileDialog::getSaveFileName(parent, title, suggested, filter);
}

QString QtDialogs::saveFileOfType(QWidget* parent, const QString& title, const QString& suggested,
                                  const QString& filters, QString* selectedFilter) {
  return QFileDialog::getSaveFileName(parent, title, suggested, filters, selectedFilter);
}

}  // namespace velkaro

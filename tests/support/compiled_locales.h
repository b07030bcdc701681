// Locales compiled for the tests into a folder of their own, for the C library to find through
// LOCPATH: a fresh machine has none installed but C and POSIX, and a test must not need root to
// add one. Also a scope that puts environment variables back as they were.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <map>
#include <optional>

namespace velkaro {

class CompiledLocales {
 public:
  // Compiles each of `names` ("en_US", "ja_JP", ...) in UTF-8, as NAME.UTF-8 in path().
  explicit CompiledLocales(const QStringList& names) {
    for (const QString& name : names) {
      const QString target = folder_.filePath(name + QStringLiteral(".UTF-8"));
      QProcess localedef;
      localedef.start(
          QStringLiteral("localedef"),
          {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"), target});
      // localedef says 1 for warnings it still wrote the locale through.
      if (!localedef.waitForFinished(120000) || localedef.exitCode() > 1 ||
          !QFile::exists(QDir(target).filePath(QStringLiteral("LC_PAPER")))) {
        failed_ << name + QStringLiteral(": ") +
                       QString::fromLocal8Bit(localedef.readAllStandardError());
      }
    }
  }

  // The locales that could not be compiled, with what localedef said; empty when all were.
  const QStringList& failed() const { return failed_; }
  QString path() const { return folder_.path(); }

 private:
  QTemporaryDir folder_;
  QStringList failed_;
};

// Sets and unsets environment variables of this process, and puts them back at the end of the
// scope.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment() {
    for (const auto& [name, value] : saved_) {
      if (value) {
        qputenv(name.constData(), *value);
      } else {
        qunsetenv(name.constData());
      }
    }
  }

  void set(const char* name, const QString& value) {
    keep(name);
    qputenv(name, value.toUtf8());
  }
  void unset(const char* name) {
    keep(name);
    qunsetenv(name);
  }

 private:
  void keep(const char* name) {
    if (saved_.count(name) != 0) return;
    saved_[name] =
        qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt;
  }

  std::map<QByteArray, std::optional<QByteArray>> saved_;
};

// The environment in which the C library reads its paper from `locale` of `compiled`, through
// LC_PAPER, which Qt does not read for the language the program speaks.
inline void usePaperOf(ScopedEnvironment& environment, const CompiledLocales& compiled,
                       const QString& locale) {
  environment.set("LOCPATH", compiled.path());
  environment.unset("LC_ALL");
  environment.set("LC_PAPER", locale);
}

}  // namespace velkaro

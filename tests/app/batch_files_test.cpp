// A run from the command line and the files it leaves: stopped by Ctrl+C, SIGTERM or SIGHUP it
// removes every file it began and ends by the signal; past a file size limit it says so in one
// line; the files it makes follow the umask.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/sheet_doubles.h"

namespace velkaro {
namespace {

struct Limits {
  mode_t umask = 022;
  rlim_t fileSize = RLIM_INFINITY;
};

// The program as a process of its own in `folder`, without a display, with the umask and file size
// limit given and every ending signal at its default action, as a shell starts a command.
class Program {
 public:
  Program(const QStringList& arguments, const QString& folder, Limits limits = {}) {
    // Everything the child needs is made before the fork: after it, only plain system calls.
    std::vector<std::string> words{VELKARO_PROGRAM};
    for (const QString& a : arguments) words.push_back(a.toStdString());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
      environment.remove(QLatin1String(name));
    }
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR"))) {
      const QString runtime = QDir::temp().filePath(QStringLiteral("velkaro-runtime"));
      QDir().mkpath(runtime);
      QFile::setPermissions(
          runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    }
    std::vector<std::string> settings;
    for (const QString& s : environment.toStringList()) settings.push_back(s.toStdString());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& s : settings) envp.push_back(s.data());
    envp.push_back(nullptr);
    const QByteArray where = QFile::encodeName(folder);

    int errors[2];
    if (pipe(errors) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(errors[1], STDERR_FILENO);
      close(errors[0]);
      close(errors[1]);
      if (chdir(where.constData()) != 0) _exit(126);
      umask(limits.umask);
      rlimit size{};
      getrlimit(RLIMIT_FSIZE, &size);
      size.rlim_cur = limits.fileSize;
      setrlimit(RLIMIT_FSIZE, &size);
      for (int s : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) std::signal(s, SIG_DFL);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    close(errors[1]);
    errors_ = errors[0];
  }
  ~Program() {
    if (pid_ > 0 && !ended_) {
      kill(pid_, SIGKILL);
      wait();
    }
    if (errors_ >= 0) close(errors_);
  }
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  bool started() const { return pid_ > 0; }
  void signal(int s) const { kill(pid_, s); }
  // Waits for the end and returns the wait status; the error output is read by then.
  int wait() {
    char buffer[4096];
    for (ssize_t n; (n = read(errors_, buffer, sizeof buffer)) > 0;) {
      errorOutput_ += QString::fromUtf8(buffer, static_cast<qsizetype>(n));
    }
    int status = 0;
    waitpid(pid_, &status, 0);
    ended_ = true;
    return status;
  }
  const QString& errorOutput() const { return errorOutput_; }

 private:
  pid_t pid_ = -1;
  int errors_ = -1;
  bool ended_ = false;
  QString errorOutput_;
};

std::string describe(int status) {
  if (WIFSIGNALED(status)) return std::string("ended by ") + strsignal(WTERMSIG(status));
  return "exited with " + std::to_string(WEXITSTATUS(status));
}

// Waits until `folder` holds at least `count` entries; false after two minutes.
bool waitForEntries(const QString& folder, std::size_t count) {
  for (int k = 0; k < 12000; ++k) {
    if (folderContents(folder).size() >= count) return true;
    QThread::msleep(10);
  }
  return false;
}

TEST(BatchFilesTest, AStoppedRunRemovesEveryFileItBeganAndEndsByTheSignal) {
  struct Case {
    int signal;
    const char* output;
    std::size_t begun;  // files on the disk when the signal comes
  };
  for (const Case& c : std::vector<Case>{
           {SIGINT, "x.png", 3},
           {SIGTERM, "x.png", 3},
           {SIGHUP, "x.png", 3},
           {SIGTERM, "x.svg", 3},
           {SIGINT, "x.pdf", 1},
       }) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + ", " + c.output);
    QTemporaryDir folder;
    Program run({"-o", c.output, "--count", "1000", "--size", "10"}, folder.path());
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(waitForEntries(folder.path(), c.begun));
    run.signal(c.signal);
    const int status = run.wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << describe(status);
    EXPECT_TRUE(folderContents(folder.path()).empty())
        << filesIn(folder.path()).join(' ').toStdString();
  }
}

TEST(BatchFilesTest, AFileSizeLimitIsOneLineAndStatusTwoAndLeavesNoFile) {
  struct Case {
    const char* output;
    const char* named;  // the first file that cannot be written in full
  };
  for (const Case& c : std::vector<Case>{{"x.png", "x-001.png"}, {"x.pdf", "x.pdf"}}) {
    SCOPED_TRACE(c.output);
    QTemporaryDir folder;
    Program run({"-o", c.output, "--count", "3", "--size", "10"}, folder.path(),
                {.fileSize = 4096});
    ASSERT_TRUE(run.started());
    const int status = run.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << describe(status);
    EXPECT_EQ(run.errorOutput().count('\n'), 1) << run.errorOutput().toStdString();
    EXPECT_TRUE(run.errorOutput().contains(QLatin1String(c.named)))
        << run.errorOutput().toStdString();
    EXPECT_TRUE(folderContents(folder.path()).empty())
        << filesIn(folder.path()).join(' ').toStdString();
  }
}

TEST(BatchFilesTest, TheFilesFollowTheUmask) {
  struct Case {
    mode_t umask;
    const char* output;
    mode_t expected;
  };
  for (const Case& c : std::vector<Case>{
           {022, "u.png", 0644},
           {077, "u.png", 0600},
           {027, "u.pdf", 0640},
           {077, "u.svg", 0600},
       }) {
    SCOPED_TRACE(QStringLiteral("umask %1, %2")
                     .arg(c.umask, 3, 8, QLatin1Char('0'))
                     .arg(QLatin1String(c.output))
                     .toStdString());
    QTemporaryDir folder;
    Program run({"-o", c.output, "--count", "2", "--size", "5"}, folder.path(), {.umask = c.umask});
    ASSERT_TRUE(run.started());
    const int status = run.wait();
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << describe(status);
    const auto files = folderContents(folder.path());
    ASSERT_FALSE(files.empty());
    for (const auto& [name, contents] : files) {
      struct stat written {};
      ASSERT_EQ(::stat(QFile::encodeName(folder.filePath(name)).constData(), &written), 0);
      EXPECT_EQ(written.st_mode & 07777, c.expected)
          << name.toStdString() << ": " << std::oct << (written.st_mode & 07777);
    }
  }
}

}  // namespace
}  // namespace velkaro

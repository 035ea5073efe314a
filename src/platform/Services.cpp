/*
 * Implements the desktop services, their recording doubles and the helpers around them: help topic
 * files, shell open targets and the recent-file list. Services() keeps one process-wide CServices,
 * built on first use from the desktop implementations. CServiceDoubles swaps a fresh set of
 * doubles into it and holds the previous set to put back when it is destroyed, so the references
 * it exposes are valid only during its lifetime. The settings service reopens QSettings on every
 * call.
 */
#include "platform/Services.h"

#include "platform/HelpWindow.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <algorithm>

namespace {

std::filesystem::path s_helpFolder;

CServices MakeDesktopServices() {
    // The order follows the CServices members: help, shell, process, settings, clock, printers.
    return {std::make_unique<CHelpWindowService>(),    std::make_unique<CDesktopShellService>(),
            std::make_unique<CDirectProcessService>(), std::make_unique<CQSettingsService>(),
            std::make_unique<CSystemClock>(),          std::make_unique<CDesktopPrinterService>()};
}

} // namespace

CServices MakeServiceDoubles() {
    return {std::make_unique<CRecordingHelpService>(),
            std::make_unique<CRecordingShellService>(),
            std::make_unique<CRecordingProcessService>(),
            std::make_unique<CMemorySettingsService>(),
            std::make_unique<CFixedClock>(),
            std::make_unique<CPdfPrinterService>()};
}

void SetHelpFolder(const std::filesystem::path& folder) {
    s_helpFolder = folder;
}

const std::filesystem::path& HelpFolder() {
    return s_helpFolder;
}

std::filesystem::path HelpTopicFile(const std::filesystem::path& helpFolder,
                                    std::string_view topic) {
    // "::/Units.htm" becomes "Units.htm"; a bare "Units.htm" passes through unchanged.
    if (topic.starts_with("::/")) {
        topic.remove_prefix(3);
    }
    const std::filesystem::path name(topic);
    // A topic is a plain file name; anything that would climb out of the folder is not a topic.
    if (topic.empty() || name.has_parent_path() || name == "." || name == "..") {
        return helpFolder / "index.htm";
    }
    return helpFolder / name;
}

void ShowHelpTopic(const std::string& sTopic) {
    if (!Services().m_pHelp->ShowTopic(sTopic)) {
        AfxMessageBox("The help topic \"" + (sTopic.empty() ? std::string("Contents") : sTopic) +
                          "\" could not be opened.",
                      MB_ICONEXCLAMATION);
    }
}

QUrl ShellOpenTarget(const std::string& sPath) {
    const QString path = QString::fromStdString(sPath);
    if (path.startsWith(QLatin1String("https://")) || path.startsWith(QLatin1String("http://"))) {
        const QUrl url(path, QUrl::StrictMode);
        return url.isValid() && !url.host().isEmpty() ? url : QUrl();
    }
    // Only an existing regular file qualifies; directories and missing paths give an invalid QUrl.
    return QFileInfo(path).isFile() ? QUrl::fromLocalFile(path) : QUrl();
}

CServices& Services() {
    // A function-local static is built once, on the first call.
    static CServices services = MakeDesktopServices();
    return services;
}

void AddRecentFile(std::vector<std::string>& files, const std::string& sPath) {
    // Removing first keeps each path once: adding "b" to [a, b, c] gives [b, a, c].
    RemoveRecentFile(files, sPath);
    files.insert(files.begin(), sPath);
    // A full list of 6 grows to 7 with the new path, and the oldest entry is cut off.
    if (files.size() > kRecentFiles) {
        files.resize(kRecentFiles);
    }
}

void RemoveRecentFile(std::vector<std::string>& files, const std::string& sPath) {
    files.erase(std::remove(files.begin(), files.end(), sPath), files.end());
}

bool CDesktopShellService::Open(const std::string& sPath, std::function<void()> onNotOpened) {
    const QUrl target = ShellOpenTarget(sPath);
    if (!target.isValid()) {
        return false;
    }
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    // Web addresses, and systems without xdg-open, go to QDesktopServices, whose answer is
    // immediate; onNotOpened never runs on that path.
    if (!target.isLocalFile() || opener.isEmpty()) {
        return QDesktopServices::openUrl(target);
    }
    // The opener lives on past this call, owned by the application; its output goes nowhere, so
    // that a program it starts can never block on a full pipe.
    auto* pOpener = new QProcess(QCoreApplication::instance());
    pOpener->setProgram(opener);
    pOpener->setArguments({target.toLocalFile()});
    pOpener->setStandardInputFile(QProcess::nullDevice());
    pOpener->setStandardOutputFile(QProcess::nullDevice());
    pOpener->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(pOpener, &QProcess::finished, pOpener,
                     [pOpener, onNotOpened = std::move(onNotOpened)](int nExitCode,
                                                                     QProcess::ExitStatus eStatus) {
                         pOpener->deleteLater();
                         // A crash or a non-zero exit code counts as no program having taken the
                         // file.
                         if ((eStatus != QProcess::NormalExit || nExitCode != 0) && onNotOpened) {
                             onNotOpened();
                         }
                     });
    pOpener->start();
    // On a failed start the object is deleted here, which also drops its connection. onNotOpened
    // then never runs, and the false result reports the failure instead.
    if (!pOpener->waitForStarted()) {
        delete pOpener;
        return false;
    }
    return true;
}

bool CDirectProcessService::Start(const std::string& sProgram,
                                  const std::vector<std::string>& args) {
    const QString program = QString::fromStdString(sProgram);
    // Relative paths and files that are not executable are refused before anything starts.
    if (!QDir::isAbsolutePath(program) || !QFileInfo(program).isExecutable()) {
        return false;
    }
    QStringList arguments;
    for (const std::string& arg : args) {
        arguments.append(QString::fromStdString(arg));
    }
    // The arguments go as a list, with no shell to interpret them, and the child is not tied to
    // this program.
    return QProcess::startDetached(program, arguments);
}

namespace {

std::unique_ptr<QSettings> OpenSettings(const std::string& sIniFile) {
    // An empty INI path selects the platform's native store under the organisation and application
    // names.
    if (sIniFile.empty()) {
        return std::make_unique<QSettings>(QCoreApplication::organizationName(),
                                           QCoreApplication::applicationName());
    }
    return std::make_unique<QSettings>(QString::fromStdString(sIniFile), QSettings::IniFormat);
}

const QString kRecentGroup = "Recent File List";

} // namespace

std::vector<std::string> CQSettingsService::RecentFiles() {
    const auto settings = OpenSettings(m_sIniFile);
    settings->beginGroup(kRecentGroup);
    std::vector<std::string> files;
    // Keys File1 to File6 are read in order; empty entries are skipped, so gaps close up.
    for (int i = 1; i <= kRecentFiles; ++i) {
        const QString path = settings->value(QString("File%1").arg(i)).toString();
        if (!path.isEmpty()) {
            files.push_back(path.toStdString());
        }
    }
    return files;
}

void CQSettingsService::SetRecentFiles(const std::vector<std::string>& files) {
    const auto settings = OpenSettings(m_sIniFile);
    // The whole group is removed first, so that keys past the end of a shorter new list do not
    // survive from an older, longer one.
    settings->remove(kRecentGroup);
    settings->beginGroup(kRecentGroup);
    // Both bounds apply: a list longer than kRecentFiles is written only up to File6.
    for (int i = 0; i < static_cast<int>(files.size()) && i < kRecentFiles; ++i) {
        settings->setValue(QString("File%1").arg(i + 1), QString::fromStdString(files[i]));
    }
}

bool CDesktopPrinterService::SelectPrinter(QPrinter& printer, const std::string& sName) {
    const QPrinterInfo info = sName.empty()
                                  ? QPrinterInfo::defaultPrinter()
                                  : QPrinterInfo::printerInfo(QString::fromStdString(sName));
    // A name that no printer has gives a null info, and the printer is left untouched.
    if (info.isNull()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(info.printerName());
    return true;
}

bool CPdfPrinterService::SelectPrinter(QPrinter& printer, const std::string& sName) {
    // The first entry with a matching name wins.
    const auto found = std::find_if(m_printers.begin(), m_printers.end(),
                                    [&sName](const auto& entry) { return entry.first == sName; });
    if (found == m_printers.end()) {
        return false;
    }
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(found->second));
    return true;
}

bool CRecordingHelpService::ShowTopic(const std::string& sTopic) {
    m_topics.push_back(sTopic);
    return m_bResult;
}

bool CRecordingShellService::Open(const std::string& sPath, std::function<void()> onNotOpened) {
    m_paths.push_back(sPath);
    if (m_bResult && !m_bOpened && onNotOpened) {
        onNotOpened();
    }
    return m_bResult;
}

bool CRecordingProcessService::Start(const std::string& sProgram,
                                     const std::vector<std::string>& args) {
    // Each start is stored as one vector with the program first: Start("/bin/x", {"a"}) records
    // {"/bin/x", "a"}.
    std::vector<std::string> start{sProgram};
    start.insert(start.end(), args.begin(), args.end());
    m_starts.push_back(std::move(start));
    return m_bResult;
}

namespace {

CServices InstallDoubles() {
    // std::exchange installs the doubles and hands back the previous set, all before
    // CServiceDoubles' members bind to Services().
    return std::exchange(Services(), MakeServiceDoubles());
}

} // namespace

CServiceDoubles::CServiceDoubles() : CServiceDoubles(InstallDoubles()) {}

CServiceDoubles::CServiceDoubles(CServices previous)
    : m_help(static_cast<CRecordingHelpService&>(*Services().m_pHelp)),
      m_shell(static_cast<CRecordingShellService&>(*Services().m_pShell)),
      m_process(static_cast<CRecordingProcessService&>(*Services().m_pProcess)),
      m_settings(static_cast<CMemorySettingsService&>(*Services().m_pSettings)),
      m_clock(static_cast<CFixedClock&>(*Services().m_pClock)),
      m_printers(static_cast<CPdfPrinterService&>(*Services().m_pPrinters)),
      m_previous(std::move(previous)) {}

CServiceDoubles::~CServiceDoubles() {
    // Moving the old set back destroys the doubles, so the reference members must not be used
    // after this.
    Services() = std::move(m_previous);
}

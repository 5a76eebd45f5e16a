#include "DataFolder.h"

#include <system_error>

#include <QCoreApplication>
#include <QFile>

#include "CliError.h"
#include "CommonOptions.h"
#include "Console.h"
#include "core/data/DataFiles.h"
#include "core/data/DrugDatabase.h"
#include "core/data/SampleData.h"
#include "core/text/Text.h"

namespace qv::cli {
namespace {

std::filesystem::path ExistingDataFolder(const Invocation& call) {
  const std::filesystem::path folder = DataFolder(call);
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) {
    throw CliError{QStringLiteral("%1: no such folder (give the data folder with --db-dir DIR)").arg(FromPath(folder))};
  }
  return folder;
}

QString VersionProblem(const std::filesystem::path& path, const DrugTable& table) {
  constexpr std::uintmax_t kCompleteSize = static_cast<std::uintmax_t>(kFileSlots) * kRecordSize;
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (!ec && size < kCompleteSize) {
    return QStringLiteral("holds %1 bytes, fewer than the %2 of 12000 records, so it has no version record")
        .arg(size)
        .arg(kCompleteSize);
  }
  return QStringLiteral("database version is %1; this program reads version 1411")
      .arg(QString::fromStdString(FormatSingle(table.Concentration(kVersionSlot))));
}

}  // namespace

std::filesystem::path ToPath(const QString& text) { return std::filesystem::path(QFile::encodeName(text).toStdString()); }

QString FromPath(const std::filesystem::path& path) { return QFile::decodeName(QByteArray::fromStdString(path.string())); }

std::filesystem::path DataFolder(const Invocation& call) {
  if (call.IsSet(kDbDirOption.name)) {
    const QString folder = call.Value(kDbDirOption.name);
    if (folder.isEmpty()) throw CliError{QStringLiteral("--db-dir needs the name of a folder")};
    return ToPath(folder);
  }
  return DefaultDataFolder(ToPath(QCoreApplication::applicationDirPath()));
}

DrugTable LoadDrugTable(const Invocation& call) {
  const std::filesystem::path path = ExistingDataFolder(call) / kDrugFileName;
  DrugTable table;
  if (auto error = LoadDrugDatabase(path, table)) throw CliError{QString::fromStdString(error->Message())};
  if (!table.DbVersionOk()) throw CliError{QStringLiteral("%1: %2").arg(FromPath(path), VersionProblem(path, table))};
  // Once per run, however many times a command loads a database.
  static bool toldSample = false;
  if (!toldSample && IsSampleData(table)) {
    toldSample = true;
    WriteError(QString::fromUtf8(kSampleNotice.data(), static_cast<qsizetype>(kSampleNotice.size())));
  }
  return table;
}

ClassTable LoadClassTable(const Invocation& call) {
  const std::filesystem::path path = ExistingDataFolder(call) / kClassFileName;
  ClassTable table;
  if (auto error = LoadClassList(path, table)) throw CliError{QString::fromStdString(error->Message())};
  return table;
}

}  // namespace qv::cli

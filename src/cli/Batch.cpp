// SPDX-License-Identifier: MIT
// batch: answers command lines read from standard input, one line of JSON
// each, so that another program can keep one loaded Qorvanta and ask it.

#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CliError.h"
#include "Commands.h"
#include "CommonOptions.h"
#include "Console.h"
#include "Json.h"
#include "Run.h"
#include "ShellWords.h"
#include "core/text/Cp1256.h"

namespace qv::cli {
namespace {

constexpr std::size_t kLongestLine = 65536;  // bytes; no command needs more
// A first word "id=TEXT" names the line; its answer carries "id":"TEXT".
constexpr std::string_view kIdPrefix = "id=";

// The start of an answer: the caller's id when the line gave one.
Json AnswerHead(const std::optional<std::string>& id) { return id ? Json{{"id", *id}} : Json::object(); }

std::string ErrorAnswer(const std::string& message, const std::optional<std::string>& id = std::nullopt) {
  Json answer = AnswerHead(id);
  answer["ok"] = false;
  answer["error"] = message;
  return JsonText(answer) + "\n";
}

// What a command printed: the JSON value it printed (--json), else its lines
// (taken out of `printed`).
std::string ResultAnswer(std::vector<std::string>& printed, std::optional<Json> printedJson,
                         const std::optional<std::string>& id) {
  Json answer = AnswerHead(id);
  answer["ok"] = true;
  if (printedJson) {
    answer["result"] = std::move(*printedJson);
    return JsonText(answer) + "\n";
  }
  Json lines = Json::array();
  lines.get_ref<Json::array_t&>().reserve(printed.size());
  for (auto& line : printed) {
    // A line ends at LF or CR LF (CSV output): the CR is part of the end, not of the line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  answer["result"] = std::move(lines);
  std::string text = JsonText(answer);
  text += '\n';
  return text;
}

// `printed` holds what the line's command prints; it is kept from line to line.
std::string Answer(const std::string& line, const GivenOptions& batchOptions, std::vector<std::string>& printed) {
  if (!DecodeUtf8(line)) return ErrorAnswer("the line is not valid UTF-8");
  const ShellWords split = SplitShellWords(line);
  if (!split.error.empty()) return ErrorAnswer(split.error);
  auto words = split.words.begin();
  std::optional<std::string> id;
  if (words != split.words.end() && words->starts_with(kIdPrefix)) id = (words++)->substr(kIdPrefix.size());
  std::vector<std::string> arguments = {"qorvanta-cli"};
  arguments.insert(arguments.end(), words, split.words.end());
  printed.clear();
  CapturedJson json;
  try {
    const CapturedOutput capture(printed);
    if (const int code = RunBatchLine(arguments, batchOptions); code != kExitOk) {
      return ErrorAnswer("the command ended with status " + std::to_string(code), id);
    }
  } catch (const CliError& error) {
    return ErrorAnswer(error.message, id);
  }
  return ResultAnswer(printed, std::move(json.value), id);
}

// Reads one line (without its line end) into `line`; false at the end of the
// input. A line longer than kLongestLine is read to its end but not kept:
// `tooLong` says so.
bool ReadLine(std::FILE* in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  int c = std::getc(in);
  if (c == EOF) return false;
  for (; c != EOF && c != '\n'; c = std::getc(in)) {
    if (line.size() < kLongestLine) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  if (tooLong) line.clear();
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

class BatchCommand : public Command {
 public:
  BatchCommand()
      : Command(kBatchCommandName, "Answers command lines read from standard input, each with one line of JSON.", {},
                {}, "printf 'card 1664\\nsearch trade amox\\n' | qorvanta-cli batch",
                std::string("Each line holds a command in the same words as on the command line, quoted as in a\n"
                            "shell ('...', \"...\", \\), with its own options (--slots, --json, ...); --db-dir is\n"
                            "given to batch itself and serves every line. Each line is answered with one line:\n"
                            "  {\"ok\":true,\"result\":[\"line\",...]}   the lines the command prints\n"
                            "  {\"ok\":true,\"result\":[{...},...]}     with --json, the JSON it prints\n"
                            "  {\"ok\":false,\"error\":\"...\"}          what it would say on stderr\n"
                            "A line may begin with id=TEXT (a word of its own, quoted as any other); its answer then\n"
                            "begins with \"id\":\"TEXT\", so that a caller can match answers to questions.\n"
                            "The answer is flushed at once. A line that fails (an empty one too) is answered with\n"
                            "an error and the batch goes on; the data files are read once, and again only when\n"
                            "they change. The batch ends with status 0 at the end of the input, and with 2 when\n"
                            "its standard output is closed.")) {}

  int Execute(const Invocation& call) const override {
    GivenOptions batchOptions;
    if (call.IsSet(kDbDirOption.name)) {
      const std::string folder = call.Value(kDbDirOption.name);
      if (folder.empty()) throw CliError{"--db-dir needs the name of a folder"};
      batchOptions[kDbDirOption.name] = folder;
    }
#ifdef SIGPIPE
    // A reader that goes away shows as a failed write, which ends the batch.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    std::string line;
    std::vector<std::string> printed;
    bool tooLong = false;
    int answered = 0;
    while (ReadLine(stdin, line, tooLong)) {
      const std::string answer = tooLong
                                     ? ErrorAnswer("the line is longer than " + std::to_string(kLongestLine) + " bytes")
                                     : Answer(line, batchOptions, printed);
      if (std::fwrite(answer.data(), 1, answer.size(), stdout) != answer.size() || std::fflush(stdout) != 0) {
        throw CliError{"standard output is closed; the batch stops after " + std::to_string(answered) + " answer(s)"};
      }
      ++answered;
    }
    if (std::ferror(stdin)) throw CliError{"standard input cannot be read"};
    return kExitOk;
  }
};

}  // namespace

std::unique_ptr<Command> MakeBatchCommand() { return std::make_unique<BatchCommand>(); }

}  // namespace qv::cli

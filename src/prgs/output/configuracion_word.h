#pragma once

#include "platform/values/result.h"

#include <QString>

#include <array>

namespace tavorix {

class Entorno;
namespace wordproc {
class Document;
}

/// The writer's identity and the word-processor flags that documents are written with, kept in the working
/// folder so that every workstation writes with the set captured first.
struct ConfiguracionWord {
    static constexpr auto archivo = "Word_configuracion.cfg";
    static const std::array<const char*, 5> rutasTexto;
    static const std::array<const char*, 50> rutasLogicas;

    std::array<QString, 5> texto;  ///< user name, initials, address; the two passwords are never kept
    std::array<bool, 50> logico{}; ///< false where the flag has no meaning here

    bool operator==(const ConfiguracionWord&) const = default;
};

/// Restores the stored configuration into the document; when the file is missing, captures it first from
/// this workstation's user and writes it. A generated document never carries an open or write password.
[[nodiscard]] Result<ConfiguracionWord> wordCfg(Entorno& app, wordproc::Document& doc);

} // namespace tavorix

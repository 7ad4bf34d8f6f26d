#pragma once

#include "clases/ficha.h"

namespace tavorix {

/// A technician or collaborator who writes projects or directs works without being one of the members.
class FichaTecnico : public FormPlantilla {
public:
    FichaTecnico(Contexto& app, const Apertura& apertura);

    /// Picks a professional college through the directory list and writes its name into the record.
    void elegirColegio();
};

} // namespace tavorix

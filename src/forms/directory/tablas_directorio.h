#pragma once

#include "clases/form_tabla.h"

namespace tavorix {

/// The clients table, a row at a time: the client, his representative, notes, picture and the list.
class TablaClientes : public FormTabla {
public:
    TablaClientes(Contexto& app, const SinDatos&);

protected:
    void alCambiarModo() override;
};

/// The technicians and collaborators table, a row at a time.
class TablaTecnicos : public FormTabla {
public:
    TablaTecnicos(Contexto& app, const SinDatos&);

protected:
    void alCambiarModo() override;
};

} // namespace tavorix

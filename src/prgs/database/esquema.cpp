#include "prgs/database/esquema.h"

#include "prgs/database/recvistas.h"

#include "prgs/database/tablas/contratos.h"
#include "prgs/database/tablas/directorio.h"
#include "prgs/database/tablas/documentos.h"
#include "prgs/database/tablas/encargos.h"
#include "prgs/database/tablas/facturas.h"

namespace tavorix {

const Personal personal{"personal"};
const Tecnicos tecnicos{"tecnicos"};
const Clientes clientes{"clientes"};
const Contrata contrata{"contrata"};
const SocProf soc_prof{"soc_prof"};
const SocApa soc_apa{"soc_apa"};
const OtrosSoc otrossoc{"otrossoc"};
const Users users{"users"};
const Bancos bancos{"bancos"};

const Encargos encargos{"encargos"};
const EncApas enc_apas{"enc_apas"};
const EncClientes enc_clie{"enc_clie"};
const EncClientes enc_prom{"enc_prom"};
const EncTecnicos enc_dire{"enc_dire"};
const EncTecnicos enc_proy{"enc_proy"};
const CostesCol costes_col{"costes_col"};
const Dec dec{"dec"};
const SeguroTg segurotg{"segurotg"};

const Estudio estudio{"estudio"};
const Certific certific{"certific"};
const Documen documen{"documen"};
const Presenta presenta{"presenta"};
const FinalOb final_ob{"final_ob"};

const Contrato contrato{"contrato"};

const Factural factural{"factural"};
const Facturad facturad{"facturad"};

const Schema& esquema()
{
    static const Schema todo{.tables = {&personal, &tecnicos, &clientes, &contrata,   &soc_prof, &soc_apa,
                                        &otrossoc, &users,    &bancos,   &encargos,   &enc_apas, &enc_clie,
                                        &enc_prom, &enc_dire, &enc_proy, &costes_col, &dec,      &segurotg,
                                        &estudio,  &certific, &documen,  &presenta,   &final_ob, &contrato,
                                        &factural, &facturad},
                             .views = vistasDelContenedor()};
    return todo;
}

} // namespace tavorix

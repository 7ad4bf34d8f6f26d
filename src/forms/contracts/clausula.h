#pragma once

#include "clases/form_tabla.h"
#include "clases/pantallas/contratos.h"

class QComboBox;

namespace tavorix {

/// The declarations and stipulations of one contract model, with the placeholders they may hold.
class Clausula : public FormTabla {
public:
    Clausula(Contexto& app, const pantallas::PeticionClausula& peticion);

    /// "D" for DECLARACIONES, "E" for ESTIPULACIONES.
    QString tipo() const;
    void elegirTipo(int indice); ///< 0 declarations, 1 stipulations
    void insertarMarca(const QString& nombre);
    void ordenar();
    void simular();

protected:
    void alAgregar(Record& fila) override;
    void alCambiarModo() override;
    void enfocarAlEditar() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    /// The placeholder names are offered while the clause text is the box being written, and only then.
    void ofrecerMarcas(bool ofrecer);

    QString modelo_, titulo_;
    QComboBox* tipo_;
    QComboBox* marcas_;
    QPushButton* ordenar_;
};

} // namespace tavorix

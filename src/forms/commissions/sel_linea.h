#pragma once

#include "clases/formulario.h"
#include "clases/pantallas/participantes.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tavorix {

class CajaNumero;

/// The picker of one line of a commission's participants: it shows the person on the line, finds another
/// through the directory's list and takes his share. The technician picker asks for his role as well.
/// It writes nothing: the card stores what it answers.
class SelLinea : public Formulario {
    Q_OBJECT

public:
    SelLinea(Contexto& app, const pantallas::PeticionParticipante& peticion, bool tecnico);

    void buscar();
    void aceptarLinea();

private:
    void cargar(const QString& codigo, bool alAbrir);
    QString vista() const;
    bool miembros() const;
    void ayudaDeBusqueda(); ///< the search button's tip and status text, by where it searches

    pantallas::PeticionParticipante peticion_;
    QString opcion_;
    bool tecnico_;
    bool tablaApas_;
    QString codigo_;
    pantallas::ParticipanteElegido linea_;
    QLineEdit* nombre_;
    QLineEdit* apellido1_;
    QLineEdit* apellido2_;
    QLabel* etiquetaNombre_;
    QLabel* etiquetaApellidos_;
    QLabel* etiquetaPorcentaje_;
    QLabel* etiquetaTitulo_;
    CajaNumero* porcentaje_;
    QLineEdit* titulo_;
    QCheckBox* tablaApasCaja_;
    QPushButton* buscar_;
    QComboBox* funcion_ = nullptr;
};

/// The partner picker of a professional company: a member of the college or a partner who is not, with
/// his share, post and whether he represents the company.
class SelSocio : public Formulario {
    Q_OBJECT

public:
    SelSocio(Contexto& app, const pantallas::PeticionSocio& peticion);

    void buscar();

private:
    void cargar(const QString& codigo);
    void cambiarClase();
    void buscarDesde(const QString& codigo);

    pantallas::PeticionSocio peticion_;
    pantallas::SocioElegido socio_;
    QLineEdit* nombre_;
    QLineEdit* apellido1_;
    QLineEdit* apellido2_;
    CajaNumero* porcentaje_;
    QLineEdit* cargo_;
    QComboBox* clase_;
    QCheckBox* representante_;
};

} // namespace tavorix

-- The service contract of the block of flats, made from the safety-coordination model.

INSERT INTO contrato (contrato, cod_orden, tipo_contr, colegio, cod_expte, fecha_cont, lugar_cont, denomina, moneda,
                      forma_pago, porc_resct, porc_rescc, plazo_resc, porc_indem, porc_compl, plazo_pago, plazo_entr,
                      plazo_para, ayuntamie, ordd_letra, orde_letra, titulo, resumen) VALUES
    ('contrato02', '00001-0002', 'Coordinación de seguridad y salud', 'SALAMANCA', '00001', '2024-03-01',
     'Salamanca', 'Edificio de 12 viviendas y garaje en la calle Peña de Francia', 'Euros',
     'mediante transferencia bancaria', 20, 20, 30, 25, 2.5, 30, 30, 6, 'SALAMANCA', 0, 1, 'Arquitecta Técnica', 1);

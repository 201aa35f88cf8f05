# brenvik-cli ... --pdf FILE as a batch script uses it: the PDF holds the
# report's lines with the amounts of the JSON output; a file that cannot be
# written gives exit code 1, a message and no file; the tool itself does not
# load Qt unless --pdf is given.
set(ordner ${ARBEIT}/pdf)
file(REMOVE_RECURSE ${ordner})
file(MAKE_DIRECTORY ${ordner})

function(pdftext pdf ergebnis)
    execute_process(COMMAND pdftotext -layout ${pdf} - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "pdftotext ${pdf} failed")
    endif()
    string(REGEX REPLACE "[ ]+" " " text "${text}")
    set(${ergebnis} "${text}" PARENT_SCOPE)
endfunction()

function(enthaelt text teil wo)
    string(FIND "${text}" "${teil}" pos)
    if(pos LESS 0)
        message(FATAL_ERROR "${wo}: '${teil}' missing in\n${text}")
    endif()
endfunction()

# Payroll: every amount line of the statement as the captions show it.
execute_process(COMMAND ${CLI} lohn edJahr=2024 cbMonat=März Eingabe=3000 edName=Meier
                        --pdf ${ordner}/lohn.pdf
                RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lohn --pdf: exit ${rc}: ${fehler}")
endif()
if(NOT fehler STREQUAL "")
    message(FATAL_ERROR "lohn --pdf wrote to standard error: ${fehler}")
endif()
pdftext(${ordner}/lohn.pdf text)
enthaelt("${text}" "Brutto -> Netto - Berechnung" lohn)
enthaelt("${text}" "Name: Meier" lohn)
enthaelt("${text}" "Zeitraum: März 2024" lohn)
foreach(caption showBrutto showLSt showSolZ showKiSt showSteuer showRV showKV showPV showAV
                showSV showNetto showAuszahlung)
    string(JSON betrag GET "${json}" captions ${caption})
    enthaelt("${text}" "${betrag}" "lohn ${caption}")
endforeach()
execute_process(COMMAND pdfinfo ${ordner}/lohn.pdf OUTPUT_VARIABLE info)
enthaelt("${info}" "Lohnabrechnung" "lohn title")
enthaelt("${info}" "(A4)" "lohn page size")

# Wage tax: LSTLZZ and SOLZLZZ of the JSON line, the church tax of BK.
execute_process(COMMAND ${CLI} lst --jahr 2024 LZZ=2 STKL=1 RE4=300000 KVZ=1.70 R=1
                        --name Meier --pdf ${ordner}/lst.pdf
                RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE fehler)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "lst --pdf: exit ${rc}: ${fehler}")
endif()
string(JSON lst GET "${json}" LSTLZZ)
string(JSON bk GET "${json}" BK)
if(NOT lst EQUAL 32208 OR NOT bk EQUAL 32208)
    message(FATAL_ERROR "lst: unexpected result ${json}")
endif()
pdftext(${ordner}/lst.pdf text)
foreach(teil "LSt-Berechnung" "Name: Meier" "Zeitraum: Monat 2024" "Bruttolohn 3.000,00 €"
             "Lohnsteuer 322,08 €" "Solidaritätszuschlag 0,00 €" "Kirchensteuer 28,98 €"
             "Summe Steuerabzüge -351,06 €")
    enthaelt("${text}" "${teil}" lst)
endforeach()

# The other calculators: their report with the captions of their JSON.
function(kommando_pdf name titel)
    execute_process(COMMAND ${CLI} ${ARGN} --pdf ${ordner}/${name}.pdf
                    RESULT_VARIABLE rc OUTPUT_VARIABLE json ERROR_VARIABLE fehler)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name} --pdf: exit ${rc}: ${fehler}")
    endif()
    execute_process(COMMAND pdfinfo ${ordner}/${name}.pdf OUTPUT_VARIABLE info)
    enthaelt("${info}" "${titel}" "${name} title")
    set(json "${json}" PARENT_SCOPE)
endfunction()

kommando_pdf(minijob "Mini-Jobs" minijob edJahr=2024 cbMonat=März Eingabe=450 edName=Meier)
pdftext(${ordner}/minijob.pdf text)
enthaelt("${text}" "Zeitraum: März 2024" minijob)
foreach(caption showBrutto showRV showNetto showRVAG showKVAG showU2AG showLStAG showIGU)
    string(JSON betrag GET "${json}" captions ${caption})
    enthaelt("${text}" "${betrag}" "minijob ${caption}")
endforeach()

kommando_pdf(steuerklassen "Steuerklassenwahl" steuerklassen edJahr=2024 edBAL1=3000
             edBAL2=1500 edName=Meier)
pdftext(${ordner}/steuerklassen.pdf text)
foreach(caption showEr3 showSie5 show35 showEr4 show44 show53 showEr4f show44f showFazit)
    string(JSON betrag GET "${json}" captions ${caption})
    enthaelt("${text}" "${betrag}" "steuerklassen ${caption}")
endforeach()

kommando_pdf(kug "KUG-Abrechnung" kug edJahr=2010 cbMonat=März Eingabe=3000 edName=Meier)
pdftext(${ordner}/kug.pdf text)
enthaelt("${text}" "Zeitraum: März 2010" kug)
foreach(caption showBrutto showKUG showLSt showSolZ showSteuer showRV showKV showPV showAV showSV
                showNetto)
    string(JSON betrag GET "${json}" captions ${caption})
    enthaelt("${text}" "${betrag}" "kug ${caption}")
endforeach()

# A refused case writes no file.
execute_process(COMMAND ${CLI} minijob edJahr=2024 Eingabe=-1 --pdf ${ordner}/abgelehnt.pdf
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 1 OR EXISTS ${ordner}/abgelehnt.pdf)
    message(FATAL_ERROR "refused mini-job: exit ${rc}, or a file was written")
endif()

# A folder that does not exist: exit 1, a message naming the file, no file.
execute_process(COMMAND ${CLI} lohn Eingabe=3000 --pdf ${ordner}/fehlt/x.pdf
                RESULT_VARIABLE rc OUTPUT_VARIABLE aus ERROR_VARIABLE fehler)
if(NOT rc EQUAL 1 OR NOT aus STREQUAL "")
    message(FATAL_ERROR "unwritable folder: exit ${rc}, output '${aus}'")
endif()
enthaelt("${fehler}" "cannot write the PDF file '${ordner}/fehlt/x.pdf'" "unwritable folder")
if(EXISTS ${ordner}/fehlt)
    message(FATAL_ERROR "unwritable folder: something was created")
endif()

# A directory where the file should go: it stays, and no temporary file is
# left beside it.
file(MAKE_DIRECTORY ${ordner}/belegt.pdf)
file(GLOB vorher ${ordner}/*)
execute_process(COMMAND ${CLI} lohn Eingabe=3000 --pdf ${ordner}/belegt.pdf
                RESULT_VARIABLE rc ERROR_VARIABLE fehler)
file(GLOB nachher ${ordner}/*)
if(NOT rc EQUAL 1 OR NOT IS_DIRECTORY ${ordner}/belegt.pdf OR NOT vorher STREQUAL nachher)
    message(FATAL_ERROR "occupied name: exit ${rc}, ${fehler}, files ${nachher}")
endif()

# Usage errors.
execute_process(COMMAND ${CLI} lohn Eingabe=3000 --pdf RESULT_VARIABLE rc ERROR_VARIABLE fehler)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--pdf without a name: exit ${rc}")
endif()

# Without --pdf the tool does not even link Qt.
execute_process(COMMAND ldd ${CLI} OUTPUT_VARIABLE bibliotheken)
string(FIND "${bibliotheken}" "Qt6" pos)
if(NOT pos LESS 0)
    message(FATAL_ERROR "brenvik-cli links Qt:\n${bibliotheken}")
endif()

#pragma once
// PDF output: for one job the program makes the PDF printer "PDF-Drucker
// Steuerprogramme" the default printer, configures it through its driver's
// interface library to write one named file without asking, prints the
// report to it as for paper, and restores the default printer. The driver
// and its installer are ours (pdftreiber/); the program loads the library
// at run time from the PDF driver folder below the program root.

#include <QDialog>
#include <QLibrary>
#include <QString>

#include <cstdint>
#include <stdexcept>

class QLabel;
class QLineEdit;

namespace brenvik {

inline constexpr const char* kPDFDrucker = "PDF-Drucker Steuerprogramme";
inline constexpr const char* kPDFAnschluss = "STEUERN_PDF";
inline constexpr const char* kPDFBibliothek = "CDIntf.DLL";
inline constexpr const char* kPDFInstallation = "Install";

using TDruckerHandle = std::uintptr_t;

// The failure that ends a PDF job before it starts; the text is the
// message for the user.
class TPDFFehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The driver's interface library for one job: loaded on creation, unloaded
// on destruction.
class TPDF {
public:
    // Throws TPDFFehler when the library cannot be loaded or lacks an export.
    TPDF();
    ~TPDF();
    TPDF(const TPDF&) = delete;
    TPDF& operator=(const TPDF&) = delete;

    QLibrary m_Library;
    TDruckerHandle (*DrvCreate)(const char* PrinterName) = nullptr;
    TDruckerHandle (*DrvInit)(const char* PrinterName) = nullptr;
    void (*DrvEnd)(TDruckerHandle Drucker) = nullptr;
    int (*DefaultCfg)(TDruckerHandle Drucker) = nullptr;
    int (*DefaultDir)(TDruckerHandle Drucker, const char* Directory) = nullptr;
    int (*DefaultFileName)(TDruckerHandle Drucker, const char* FileName) = nullptr;
    int (*FileOptions)(TDruckerHandle Drucker, int Options) = nullptr;
    int (*SetDefault)(TDruckerHandle Drucker) = nullptr;
    int (*RestoreDefault)(TDruckerHandle Drucker) = nullptr;
};

// Status window of a job; setting the hidden field's text shows it at once.
class TPDF_inArbeit : public QDialog {
    Q_OBJECT
public:
    explicit TPDF_inArbeit(QWidget* parent = nullptr);
    void Status(const QString& text);

    QLabel* Panel1;
    QLineEdit* Edit1;
};

// ---- module state (one job at a time) ----
QString PDF_Pfad(); // "/Stamm/PDF65" and the like, relative to the program root
bool PDF_Modus();
void PDF_ModusSetzen(bool an);
TDruckerHandle PDF_DruckerHandle();
QString PDF_Datei();
// The progress window of the running job, or nullptr.
TPDF_inArbeit* PDF_Fortschritt();
// Sets the progress text of the running job.
void PDF_Status(const QString& text);

// The driver version to use, in tenths (65 is 6.5).
int PDF_GetAmyuniVersion(int Vorgabe);
// Sets PDF_Pfad from the version; called once by the main window.
void PDF_Pfad_belegen(int Vorgabe);
// The interface library of PDF_Pfad, and whether it exists (windows offer
// PDF output only then).
QString PDF_BibliothekPfad();
bool PDF_BibliothekVorhanden();
// The default folder for PDF files, created if missing.
QString PDF_StandardOrdner();
// True means abort: the file exists and the user keeps it.
bool PDF_DateiPruefen(const QString& Datei);
// Starts a job; true when the PDF printer is configured and is the default
// printer. Throws TPDFFehler when the library is missing.
bool PDF_Ein(QWidget* Fenster, const QString& Verzeichnis, const QString& Dateiname);
// Ends the job: default printer back, library and progress window released.
void PDF_Aus(QWidget* Fenster);
// Installs or creates the PDF printer; 0 on failure.
TDruckerHandle PDF_DruckerTreiberInstallieren();
// Opens the file with the program the system associates with it.
void Dokument_Oeffnen(QWidget* Fenster, const QString& Datei);

// Runs an outside program (its path in double quotes, then its arguments)
// and waits for it, keeping the windows responsive (150 ms polling). The
// exit code, or -1 when it could not be started.
int AusfuehrenUndWarten(const QString& Befehlszeile);

} // namespace brenvik

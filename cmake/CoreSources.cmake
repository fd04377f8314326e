# The portable core: builds natively and for Windows.
set(NESTOREL_CORE_SOURCES
  fw/AnsiText.cpp
  fw/File.cpp
  fw/MessageSink.cpp
  fw/Utf.cpp
  app/RunState.cpp
  nk2/NK2Reader.cpp
  nk2/NK2Row.cpp
  nk2/ReaderArena.cpp
  nk2/BinaryText.cpp
  nk2/PropertyText.cpp
  nk2/ColumnProperties.cpp
  nk2/VCardExport.cpp
  nk2/CsvExport.cpp
  nk2/ExportFileNames.cpp
  nk2/EntryExport.cpp
  frame/RowToColumnTexts.cpp
  frame/ScanWorker.cpp
  frame/ScanHostLink.cpp
  frame/EntrySave.cpp
  frame/ProgressSteps.cpp
  frame/ProductPaths.cpp
)
list(TRANSFORM NESTOREL_CORE_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)

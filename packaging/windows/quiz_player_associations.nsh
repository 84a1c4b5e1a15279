; Per-user file associations of the quiz player on Windows: a double-click
; on an ipuz crossword (.ipuz) or a word list (.crossword) opens it in
; quiz_player.exe. Nothing is written for all users, so no administrator is
; asked. Another program's claim to a file type is kept: the player then
; only joins the type's "Open with" list.
;
; In the installer script (Unicode true, this file stays UTF-8 with BOM):
;   !include "quiz_player_associations.nsh"
;   Section: after quiz_player.exe is in $INSTDIR:  !insertmacro QuizPlayerAssociate
;   Uninstall section:                               !insertmacro QuizPlayerDisassociate

!define QUIZ_PLAYER_CLASSES "Software\Classes"

; One file type: its extension, our name for it, its description.
!macro QuizPlayerAssociateType EXTENSION PROGID DESCRIPTION
  WriteRegStr HKCU "${QUIZ_PLAYER_CLASSES}\${PROGID}" "" "${DESCRIPTION}"
  WriteRegStr HKCU "${QUIZ_PLAYER_CLASSES}\${PROGID}\DefaultIcon" "" '"$INSTDIR\quiz_player.exe",0'
  WriteRegStr HKCU "${QUIZ_PLAYER_CLASSES}\${PROGID}\shell\open\command" "" '"$INSTDIR\quiz_player.exe" "%1"'
  WriteRegStr HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}\OpenWithProgids" "${PROGID}" ""
  ClearErrors
  ReadRegStr $0 HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}" ""
  ${If} $0 == ""
    WriteRegStr HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}" "" "${PROGID}"
  ${EndIf}
!macroend

!macro QuizPlayerDisassociateType EXTENSION PROGID
  DeleteRegValue HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}\OpenWithProgids" "${PROGID}"
  ReadRegStr $0 HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}" ""
  ${If} $0 == "${PROGID}"
    DeleteRegValue HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}" ""
  ${EndIf}
  DeleteRegKey /ifempty HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}\OpenWithProgids"
  DeleteRegKey /ifempty HKCU "${QUIZ_PLAYER_CLASSES}\${EXTENSION}"
  DeleteRegKey HKCU "${QUIZ_PLAYER_CLASSES}\${PROGID}"
!macroend

!include "LogicLib.nsh"

!macro QuizPlayerAssociate
  !insertmacro QuizPlayerAssociateType ".ipuz" "CrosswordQuizzes.ipuz" "Кроссворд ipuz"
  !insertmacro QuizPlayerAssociateType ".crossword" "CrosswordQuizzes.wordlist" "Список слов для кроссворда"
  ; Explorer shows the new types without a restart.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

!macro QuizPlayerDisassociate
  !insertmacro QuizPlayerDisassociateType ".ipuz" "CrosswordQuizzes.ipuz"
  !insertmacro QuizPlayerDisassociateType ".crossword" "CrosswordQuizzes.wordlist"
  ; The install may have been the first to make the user's classes key.
  DeleteRegKey /ifempty HKCU "${QUIZ_PLAYER_CLASSES}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

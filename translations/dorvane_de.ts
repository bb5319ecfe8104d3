<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AlarmClock</name>
    <message>
        <source>, so this alarm will be reset to go off at midnight tonight.</source>
        <translation>, daher wird dieser Alarm auf heute Mitternacht zurückgesetzt.</translation>
    </message>
    <message>
        <source>The repeat option specified in alarm %1 is invalid (it is %2), so the repeat will be disabled.</source>
        <translation>Die Wiederholung von Alarm %1 ist ungültig (sie ist %2), daher wird die Wiederholung abgeschaltet.</translation>
    </message>
    <message>
        <source>Internal error: We were called to delete an alarm, but no alarms have been set as yet!</source>
        <translation>Interner Fehler: Ein Alarm sollte gelöscht werden, aber es ist noch gar kein Alarm gestellt!</translation>
    </message>
    <message>
        <source>This error is NOT critical.</source>
        <translation>Dieser Fehler ist NICHT schwerwiegend.</translation>
    </message>
    <message>
        <source>However, I&apos;d appreciate it (a lot) if you could let me know how you got this message to appear; please email me at:</source>
        <translation>Ich wäre Ihnen aber (sehr) dankbar, wenn Sie mir mitteilen, wie es zu dieser Meldung kam; bitte schreiben Sie mir an:</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this alarm?</source>
        <translation>Möchten Sie diesen Alarm wirklich löschen?</translation>
    </message>
    <message>
        <source>If you see this message, please email me and tell me what you did...</source>
        <translation>Wenn Sie diese Meldung sehen, schreiben Sie mir bitte, was Sie getan haben...</translation>
    </message>
    <message>
        <source>MustAbort: Autodefer called for alarm without a repeat option</source>
        <translation>MustAbort: Automatisches Verschieben für einen Alarm ohne Wiederholung aufgerufen</translation>
    </message>
    <message>
        <source>MustAbort: Auto-defer option unknown, is &apos;%1&apos;.</source>
        <translation>MustAbort: Unbekannte Wiederholung für das automatische Verschieben: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only a repeating alarm&apos;s reminder can be deleted.</source>
        <translation>Nur die Erinnerung eines sich wiederholenden Alarms kann gelöscht werden.</translation>
    </message>
    <message>
        <source>No reminder is waiting for an answer.</source>
        <translation>Keine Erinnerung wartet auf eine Antwort.</translation>
    </message>
    <message>
        <source>Only a repeating alarm has a next time to skip.</source>
        <translation>Nur ein sich wiederholender Alarm hat ein nächstes Mal, das sich überspringen lässt.</translation>
    </message>
    <message>
        <source>The alarm&apos;s repeat &apos;%1&apos; is unknown.</source>
        <translation>Die Wiederholung &apos;%1&apos; des Alarms ist unbekannt.</translation>
    </message>
    <message>
        <source>The alarm&apos;s following time would be later than 2100.</source>
        <translation>Der folgende Termin des Alarms läge nach 2100.</translation>
    </message>
</context>
<context>
    <name>AlarmClockWakeUp</name>
    <message>
        <source>the wake-up timer refused the moment (%1)</source>
        <translation>der Wecktimer hat den Zeitpunkt abgelehnt (%1)</translation>
    </message>
    <message>
        <source>this computer has no clock that can wake it (%1)</source>
        <translation>dieser Rechner hat keine Uhr, die ihn wecken kann (%1)</translation>
    </message>
    <message>
        <source>this session may not set wake-up timers (CAP_WAKE_ALARM: %1)</source>
        <translation>diese Sitzung darf keine Wecktimer stellen (CAP_WAKE_ALARM: %1)</translation>
    </message>
    <message>
        <source>%1, and the helper %2 is missing</source>
        <translation>%1, und der Helfer %2 fehlt</translation>
    </message>
    <message>
        <source>%1, and the helper %2 could not set one either%3; it needs the file capability cap_wake_alarm+ep</source>
        <translation>%1, und auch der Helfer %2 konnte keinen stellen%3; er braucht die Dateifähigkeit cap_wake_alarm+ep</translation>
    </message>
    <message>
        <source>the helper %1 has ended</source>
        <translation>der Helfer %1 ist beendet</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>No hour value was specified.</source>
        <translation>Es wurde keine Stunde angegeben.</translation>
    </message>
    <message>
        <source>No minutes value was specified.</source>
        <translation>Es wurden keine Minuten angegeben.</translation>
    </message>
    <message>
        <source>The hour value must be in the range 0 to 23...</source>
        <translation>Die Stunde muss zwischen 0 und 23 liegen...</translation>
    </message>
    <message>
        <source>The minute value must be in the range 0 to 59...</source>
        <translation>Die Minute muss zwischen 0 und 59 liegen...</translation>
    </message>
    <message>
        <source>You are setting an alarm in the past!</source>
        <translation>Sie stellen einen Alarm in der Vergangenheit!</translation>
    </message>
    <message>
        <source>You cannot set an alarm without a message, how will you know what the alarm is for? :-)</source>
        <translation>Ein Alarm braucht eine Nachricht, woher wüssten Sie sonst, wofür er ist? :-)</translation>
    </message>
    <message>
        <source>Alarm set for </source>
        <translation>Alarm gestellt auf </translation>
    </message>
    <message>
        <source>No day of the week is ticked for this daily alarm; tick at least one day.</source>
        <translation>Für diesen täglichen Alarm ist kein Wochentag angehakt; haken Sie mindestens einen Tag an.</translation>
    </message>
    <message>
        <source>Dorvane keeps alarms up to the year 2100.</source>
        <translation>Dorvane verwaltet Alarme bis zum Jahr 2100.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>The year specified in alarm %1 is invalid (it is %2)</source>
        <translation>Das Jahr von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The month specified in alarm %1 is invalid (it is %2)</source>
        <translation>Der Monat von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The day specified in alarm %1 is invalid (it is %2)</source>
        <translation>Der Tag von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The hour specified in alarm %1 is invalid (it is %2)</source>
        <translation>Die Stunde von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The minute specified in alarm %1 is invalid (it is %2)</source>
        <translation>Die Minute von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The display year specified in alarm %1 is invalid (it is %2)</source>
        <translation>Das Anzeigejahr von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The display month specified in alarm %1 is invalid (it is %2)</source>
        <translation>Der Anzeigemonat von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The display day specified in alarm %1 is invalid (it is %2)</source>
        <translation>Der Anzeigetag von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The display hour specified in alarm %1 is invalid (it is %2)</source>
        <translation>Die Anzeigestunde von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The display minute specified in alarm %1 is invalid (it is %2)</source>
        <translation>Die Anzeigeminute von Alarm %1 ist ungültig (Wert %2)</translation>
    </message>
    <message>
        <source>The alarm count in the settings file is invalid (it is &quot;%1&quot;), but alarms up to number %2 are stored there, so all %2 alarms were loaded.</source>
        <translation>Die Anzahl der Alarme in der Einstellungsdatei ist ungültig („%1“), dort sind aber Alarme bis Nummer %2 gespeichert; daher wurden alle %2 Alarme geladen.</translation>
    </message>
    <message>
        <source>Please check your alarms; the next save stores the right count.</source>
        <translation>Bitte prüfen Sie Ihre Alarme; beim nächsten Speichern wird die richtige Anzahl geschrieben.</translation>
    </message>
    <message>
        <source>&lt;this alarm has no message&gt;</source>
        <translation>&lt;dieser Alarm hat keine Nachricht&gt;</translation>
    </message>
    <message>
        <source>Please edit this alarm to set the desired alarm time...</source>
        <translation>Bitte bearbeiten Sie diesen Alarm und stellen Sie die gewünschte Zeit ein...</translation>
    </message>
    <message>
        <source>The message provided with this alarm is:</source>
        <translation>Die Nachricht dieses Alarms lautet:</translation>
    </message>
</context>
<context>
    <name>AlarmInfo</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <source>This alarm repeats hourly.</source>
        <translation>Dieser Alarm wiederholt sich stündlich.</translation>
    </message>
    <message>
        <source>This alarm repeats daily.</source>
        <translation>Dieser Alarm wiederholt sich täglich.</translation>
    </message>
    <message>
        <source>This alarm repeats weekly.</source>
        <translation>Dieser Alarm wiederholt sich wöchentlich.</translation>
    </message>
    <message>
        <source>This alarm repeats fortnightly.</source>
        <translation>Dieser Alarm wiederholt sich alle zwei Wochen.</translation>
    </message>
    <message>
        <source>This alarm repeats monthly.</source>
        <translation>Dieser Alarm wiederholt sich monatlich.</translation>
    </message>
    <message>
        <source>This alarm repeats quarterly.</source>
        <translation>Dieser Alarm wiederholt sich vierteljährlich.</translation>
    </message>
    <message>
        <source>This alarm repeats yearly.</source>
        <translation>Dieser Alarm wiederholt sich jährlich.</translation>
    </message>
    <message>
        <source>This alarm does not repeat.</source>
        <translation>Dieser Alarm wiederholt sich nicht.</translation>
    </message>
    <message>
        <source>This alarm repeats &lt;invalid - %1&gt;</source>
        <translation>Dieser Alarm wiederholt sich &lt;ungültig - %1&gt;</translation>
    </message>
    <message>
        <source>Information on alarm %1 (ID #%2):</source>
        <translation>Informationen zu Alarm %1 (ID #%2):</translation>
    </message>
    <message>
        <source>This alarm is set to trigger at </source>
        <translation>Dieser Alarm ist gestellt auf </translation>
    </message>
    <message>
        <source>THIS ALARM HAS EXPIRED!</source>
        <translation>DIESER ALARM IST ABGELAUFEN!</translation>
    </message>
    <message>
        <source>This alarm has timezone tweak set, so the on-screen time is: </source>
        <translation>Dieser Alarm folgt der Zeitzonenanpassung, die angezeigte Zeit ist daher: </translation>
    </message>
    <message>
        <source>This alarm is &apos;important&apos;.</source>
        <translation>Dieser Alarm ist &apos;wichtig&apos;.</translation>
    </message>
    <message>
        <source>The alarm message is:</source>
        <translation>Die Nachricht des Alarms lautet:</translation>
    </message>
    <message>
        <source>This alarm repeats %1.</source>
        <translation>Dieser Alarm wiederholt sich %1.</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>&amp;Information on this alarm</source>
        <translation>&amp;Informationen zu diesem Alarm</translation>
    </message>
    <message>
        <source>&amp;Edit this alarm...</source>
        <translation>Diesen Alarm &amp;bearbeiten...</translation>
    </message>
    <message>
        <source>&amp;Delete this alarm</source>
        <translation>Diesen Alarm &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;Add a new alarm...</source>
        <translation>&amp;Neuen Alarm hinzufügen...</translation>
    </message>
    <message>
        <source>Defe&amp;r this alarm by:</source>
        <translation>Diesen Alarm &amp;verschieben um:</translation>
    </message>
    <message>
        <source>&amp;Skip the next time</source>
        <translation>Das nächste Mal &amp;überspringen</translation>
    </message>
</context>
<context>
    <name>AlarmText</name>
    <message>
        <source>at %1</source>
        <translation>um %1</translation>
    </message>
    <message>
        <source> (local time)...</source>
        <translation> (Ortszeit)...</translation>
    </message>
    <message>
        <source>daily, %1</source>
        <translation>täglich, %1</translation>
    </message>
</context>
<context>
    <name>AlarmTree</name>
    <message>
        <source>1 alarm</source>
        <translation>1 Alarm</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <translation>
            <numerusform>%n Alarm</numerusform>
            <numerusform>%n Alarme</numerusform>
        </translation>
    </message>
    <message>
        <source>(EXPIRED) </source>
        <translation>(ABGELAUFEN) </translation>
    </message>
</context>
<context>
    <name>BatteryLog</name>
    <message>
        <source>This machine does not appear to have a battery pack installed...</source>
        <translation>Dieser Rechner scheint keinen Akku zu haben...</translation>
    </message>
    <message>
        <source>Your battery pack does not appear to provide power/charge estimates, so this facility cannot be used...</source>
        <translation>Ihr Akku scheint keine Lade- und Leistungswerte zu liefern, daher kann diese Funktion nicht genutzt werden...</translation>
    </message>
    <message>
        <source>No statistics have been logged as yet...</source>
        <translation>Bisher wurden keine Werte aufgezeichnet...</translation>
    </message>
</context>
<context>
    <name>BatteryReading</name>
    <message>
        <source>This is the current reading. </source>
        <translation>Dies ist der aktuelle Wert. </translation>
    </message>
    <message>
        <source>This was 1 minute ago. </source>
        <translation>Dies war vor 1 Minute. </translation>
    </message>
    <message>
        <source>Battery status not recorded at this time.</source>
        <translation>Zu dieser Zeit wurde kein Akkustand aufgezeichnet.</translation>
    </message>
    <message>
        <source>Battery charge is at %1%, running off mains power.</source>
        <translation>Akkuladung %1%, Betrieb am Netz.</translation>
    </message>
    <message>
        <source>Battery charge is at %1%, running off battery power.</source>
        <translation>Akkuladung %1%, Betrieb mit Akku.</translation>
    </message>
    <message numerus="yes">
        <source>This was %n minutes ago. </source>
        <translation>
            <numerusform>Dies war vor %n Minute. </numerusform>
            <numerusform>Dies war vor %n Minuten. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineRun</name>
    <message>
        <source>Dorvane is not running, and cannot be started from here.</source>
        <translation>Dorvane läuft nicht und kann von hier aus nicht gestartet werden.</translation>
    </message>
    <message>
        <source>Dorvane is running but does not answer on the session bus.</source>
        <translation>Dorvane läuft, antwortet aber nicht auf dem Sitzungsbus.</translation>
    </message>
    <message>
        <source>Dorvane is running, but no session bus is there to reach it by.</source>
        <translation>Dorvane läuft, aber es gibt keinen Sitzungsbus, über den es erreichbar wäre.</translation>
    </message>
    <message>
        <source>Dorvane is not running.</source>
        <translation>Dorvane läuft nicht.</translation>
    </message>
    <message>
        <source>The list of alarms Dorvane answered with is not valid JSON.</source>
        <translation>Die Liste der Alarme, mit der Dorvane geantwortet hat, ist kein gültiges JSON.</translation>
    </message>
</context>
<context>
    <name>ConversionsFile</name>
    <message>
        <source>Encountered the following error while loading conversions file:</source>
        <translation>Beim Laden der Umrechnungsdatei ist folgender Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>The conversions file will be regenerated.</source>
        <translation>Die Umrechnungsdatei wird neu erstellt.</translation>
    </message>
    <message>
        <source>Conversion specifier check value is invalid, regenerating conversions file.</source>
        <translation>Die Kennung der Umrechnungsdatei ist ungültig, die Umrechnungsdatei wird neu erstellt.</translation>
    </message>
    <message>
        <source>Sequence mismatch (exp=%1, got=%2), regenerating conversions file.</source>
        <translation>Falsche Reihenfolge (erwartet=%1, gelesen=%2), die Umrechnungsdatei wird neu erstellt.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from -32768 to 32767 (%2).</source>
        <translation>„%1“ ist keine ganze Zahl von -32768 bis 32767 (%2).</translation>
    </message>
    <message>
        <source>the header&apos;s specifier</source>
        <translation>die Kennung im Dateikopf</translation>
    </message>
    <message>
        <source>the count of conversions in the header</source>
        <translation>die Anzahl der Umrechnungen im Dateikopf</translation>
    </message>
    <message>
        <source>the check number in the header</source>
        <translation>die Prüfzahl im Dateikopf</translation>
    </message>
    <message>
        <source>The header&apos;s specifier is &quot;%1&quot;, not &quot;%2&quot;.</source>
        <translation>Die Kennung im Dateikopf lautet „%1“, nicht „%2“.</translation>
    </message>
    <message>
        <source>The count of conversions in the header is %1; there must be at least one.</source>
        <translation>Die Anzahl der Umrechnungen im Dateikopf ist %1; es muss mindestens eine sein.</translation>
    </message>
    <message>
        <source>record %1 of %2</source>
        <translation>Eintrag %1 von %2</translation>
    </message>
    <message>
        <source>the sequence number of %1</source>
        <translation>die laufende Nummer von %1</translation>
    </message>
    <message>
        <source>Record %1 carries the sequence number %2.</source>
        <translation>Eintrag %1 trägt die laufende Nummer %2.</translation>
    </message>
    <message>
        <source>The file ends early, before %1.</source>
        <translation>Die Datei endet zu früh, vor %1.</translation>
    </message>
    <message>
        <source>%1 leads outside Dorvane&apos;s data folder (%2).</source>
        <translation>%1 führt aus dem Datenordner von Dorvane hinaus (%2).</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file.</source>
        <translation>%1 ist %2, keine gewöhnliche Datei.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than any conversions file holds.</source>
        <translation>%1 ist größer als %2 Byte, mehr als jede Umrechnungsdatei enthält.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it leads outside Dorvane&apos;s data folder (%1)</source>
        <translation>sie führt aus dem Datenordner von Dorvane hinaus (%1)</translation>
    </message>
    <message>
        <source>The conversions file could not be written:</source>
        <translation>Die Umrechnungsdatei konnte nicht geschrieben werden:</translation>
    </message>
    <message>
        <source>The default conversions are used until Dorvane is started again.</source>
        <translation>Bis zum nächsten Start von Dorvane gelten die vorgegebenen Umrechnungen.</translation>
    </message>
    <message>
        <source>The conversions file %1 cannot be used:</source>
        <translation>Die Umrechnungsdatei %1 kann nicht verwendet werden:</translation>
    </message>
    <message>
        <source>It could not be kept as %1 (%2), so it was left as it is. The default conversions are used until Dorvane is started again.</source>
        <translation>Sie konnte nicht als %1 aufbewahrt werden (%2) und blieb daher unverändert. Bis zum nächsten Start von Dorvane gelten die vorgegebenen Umrechnungen.</translation>
    </message>
    <message>
        <source>The old file was kept as %1.</source>
        <translation>Die alte Datei wurde als %1 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>DeferMenu</name>
    <message>
        <source>Five minutes</source>
        <translation>Fünf Minuten</translation>
    </message>
    <message>
        <source>Fifteen minutes</source>
        <translation>Fünfzehn Minuten</translation>
    </message>
    <message>
        <source>Half an hour</source>
        <translation>Eine halbe Stunde</translation>
    </message>
    <message>
        <source>An h&amp;our</source>
        <translation>Eine &amp;Stunde</translation>
    </message>
    <message>
        <source>Two hours</source>
        <translation>Zwei Stunden</translation>
    </message>
    <message>
        <source>Six hours</source>
        <translation>Sechs Stunden</translation>
    </message>
    <message>
        <source>A &amp;day</source>
        <translation>Einen &amp;Tag</translation>
    </message>
    <message>
        <source>Two days</source>
        <translation>Zwei Tage</translation>
    </message>
    <message>
        <source>A w&amp;eek</source>
        <translation>Eine &amp;Woche</translation>
    </message>
    <message>
        <source>A fo&amp;rtnight</source>
        <translation>&amp;Zwei Wochen</translation>
    </message>
    <message>
        <source>A mo&amp;nth</source>
        <translation>Einen &amp;Monat</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Drei Monate</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Sechs Monate</translation>
    </message>
    <message>
        <source>A &amp;year</source>
        <translation>Ein &amp;Jahr</translation>
    </message>
    <message>
        <source>Until next &amp;Monday</source>
        <translation>Bis nächsten M&amp;ontag</translation>
    </message>
    <message>
        <source>Until next &amp;Tuesday</source>
        <translation>Bis nächsten &amp;Dienstag</translation>
    </message>
    <message>
        <source>Until next &amp;Wednesday</source>
        <translation>Bis nächsten M&amp;ittwoch</translation>
    </message>
    <message>
        <source>Until next T&amp;hursday</source>
        <translation>Bis nächsten Do&amp;nnerstag</translation>
    </message>
    <message>
        <source>Until next &amp;Friday</source>
        <translation>Bis nächsten &amp;Freitag</translation>
    </message>
    <message>
        <source>Until next &amp;Saturday</source>
        <translation>Bis nächsten S&amp;amstag</translation>
    </message>
    <message>
        <source>Until next S&amp;unday</source>
        <translation>Bis nächsten Sonnta&amp;g</translation>
    </message>
</context>
<context>
    <name>Deferral</name>
    <message>
        <source>MustAbort: Alarm date is later than 2100, can&apos;t do it!</source>
        <translation>MustAbort: Das Alarmdatum liegt nach 2100, das geht nicht!</translation>
    </message>
    <message>
        <source>MustAbort: Defer minute value is out of range...</source>
        <translation>MustAbort: Minutenwert beim Verschieben außerhalb des Bereichs...</translation>
    </message>
    <message>
        <source>MustAbort: Defer hour value is out of range...</source>
        <translation>MustAbort: Stundenwert beim Verschieben außerhalb des Bereichs...</translation>
    </message>
    <message>
        <source>MustAbort: Defer day value is out of range...</source>
        <translation>MustAbort: Tageswert beim Verschieben außerhalb des Bereichs...</translation>
    </message>
    <message>
        <source>MustAbort: Defer month value is out of range...</source>
        <translation>MustAbort: Monatswert beim Verschieben außerhalb des Bereichs...</translation>
    </message>
    <message>
        <source>Alarm deferred until </source>
        <translation>Verschoben auf </translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>The desktop has no program to open addresses (xdg-open is not installed)</source>
        <translation>Die Arbeitsumgebung hat kein Programm zum Öffnen von Adressen (xdg-open ist nicht installiert)</translation>
    </message>
    <message>
        <source>The desktop could not start a program to open it</source>
        <translation>Die Arbeitsumgebung konnte kein Programm zum Öffnen starten</translation>
    </message>
</context>
<context>
    <name>GStreamerAlarmSound</name>
    <message>
        <source>the file is missing</source>
        <translation>die Datei fehlt</translation>
    </message>
    <message>
        <source>it is %1, not a sound file</source>
        <translation>sie ist %1, keine Klangdatei</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is larger than 100 MB</source>
        <translation>die Datei ist größer als 100 MB</translation>
    </message>
    <message>
        <source>the sound player installed is of another version</source>
        <translation>das installierte Wiedergabeprogramm hat eine andere Version</translation>
    </message>
    <message>
        <source>the sound theme has no sound of that name</source>
        <translation>das Klangthema hat keinen Klang dieses Namens</translation>
    </message>
    <message>
        <source>could not play %1: %2</source>
        <translation>Abspielen von %1 nicht möglich: %2</translation>
    </message>
    <message>
        <source>the sound player could not be started (%1)</source>
        <translation>das Wiedergabeprogramm konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>the sound player stopped unexpectedly</source>
        <translation>das Wiedergabeprogramm wurde unerwartet beendet</translation>
    </message>
</context>
<context>
    <name>GammaProfiles</name>
    <message>
        <source>Dorvane&apos;s Gamma Correction</source>
        <translation>Gammakorrektur von Dorvane</translation>
    </message>
    <message>
        <source>Sanity error while loading gamma profile &apos;%1&apos;, will not set this profile as it would most likely result in a BLACK screen!</source>
        <translation>Unplausible Werte im Gammaprofil &apos;%1&apos;. Das Profil wird nicht gesetzt, da es sehr wahrscheinlich einen SCHWARZEN Bildschirm ergäbe!</translation>
    </message>
    <message>
        <source>Sorry, it is not possible to set up gamma correction with your current display hardware.</source>
        <translation>Mit Ihrer jetzigen Grafikausstattung ist eine Gammakorrektur leider nicht möglich.</translation>
    </message>
    <message>
        <source>Sorry, gamma correction is only possible in 24 or 32 bit (16 million colour) resolutions at this time.</source>
        <translation>Die Gammakorrektur ist leider nur bei 24 oder 32 Bit Farbtiefe (16 Millionen Farben) möglich.</translation>
    </message>
    <message>
        <source>The display gamma will be duly corrected when you return to a 24 or 32 bit resolution...</source>
        <translation>Das Gamma des Bildschirms wird korrigiert, sobald wieder 24 oder 32 Bit eingestellt sind...</translation>
    </message>
    <message>
        <source>Unable to set gamma correct, as the specified file (&apos;%1&apos;) does not exist.</source>
        <translation>Die Gammakorrektur kann nicht gesetzt werden, da die angegebene Datei (&apos;%1&apos;) nicht existiert.</translation>
    </message>
    <message>
        <source>Disabling gamma correction.</source>
        <translation>Die Gammakorrektur wird abgeschaltet.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>Die Hilfeseite %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The help page %1 is %2, not a page.</source>
        <translation>Die Hilfeseite %1 ist %2, keine Seite.</translation>
    </message>
    <message>
        <source>The help page %1 cannot be read (%2).</source>
        <translation>Die Hilfeseite %1 kann nicht gelesen werden (%2).</translation>
    </message>
</context>
<context>
    <name>ImportantWakeUps</name>
    <message>
        <source>Dorvane cannot wake this computer from suspend for important alarms:</source>
        <translation>Dorvane kann diesen Rechner für wichtige Alarme nicht aus dem Ruhezustand wecken:</translation>
    </message>
    <message>
        <source>Important alarms still ring while the computer is awake, and at once when it resumes.</source>
        <translation>Wichtige Alarme klingeln weiterhin, solange der Rechner wach ist, und sofort nach dem Aufwachen.</translation>
    </message>
    <message>
        <source>To let Dorvane wake the computer, install it from its package (which gives its helper dorvane-wake the wake-alarm capability) or run it in a session that has CAP_WAKE_ALARM (systemd 254 or later gives local sessions that capability). To stop this notice, untick &quot;%1&quot; in the tray menu.</source>
        <translation>Damit Dorvane den Rechner wecken kann, installieren Sie es aus seinem Paket (das seinem Helfer dorvane-wake die Weckfähigkeit gibt) oder starten Sie es in einer Sitzung mit CAP_WAKE_ALARM (systemd 254 oder neuer gibt lokalen Sitzungen diese Fähigkeit). Um diesen Hinweis abzustellen, entfernen Sie im Menü des Infobereichs den Haken bei „%1“.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>section header without &quot;]&quot;</source>
        <translation>Abschnittsüberschrift ohne „]“</translation>
    </message>
    <message>
        <source>no &quot;=&quot; in the line</source>
        <translation>kein „=“ in der Zeile</translation>
    </message>
    <message>
        <source>a value without a key</source>
        <translation>ein Wert ohne Schlüssel</translation>
    </message>
    <message>
        <source>unbalanced double quote</source>
        <translation>unpaariges doppeltes Anführungszeichen</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>is not a regular file</source>
        <translation>ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>is larger than %1 MB (%2 bytes), far more than any settings file holds</source>
        <translation>ist größer als %1 MB (%2 Byte), weit mehr, als eine Einstellungsdatei je enthält</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>%1 kann nicht geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 %2, so nothing could be read from it.</source>
        <translation>Die Einstellungsdatei %1 %2, daher konnte nichts aus ihr gelesen werden.</translation>
    </message>
    <message>
        <source>The settings file %1 %2,</source>
        <translation>Die Einstellungsdatei %1 %2,</translation>
    </message>
    <message>
        <source>so no alarms or settings were read from it, and nothing will be saved over it.</source>
        <translation>daher wurden weder Alarme noch Einstellungen aus ihr gelesen, und nichts wird über sie gespeichert.</translation>
    </message>
    <message>
        <source>Please move it out of the way and start Dorvane again.</source>
        <translation>Bitte räumen Sie sie beiseite und starten Sie Dorvane erneut.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, und %1 weitere</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Eine Kopie der beschädigten Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>Es konnte keine Kopie der beschädigten Datei aufbewahrt werden.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2),</source>
        <translation>Die Einstellungsdatei %1 ist beschädigt (%2),</translation>
    </message>
    <message>
        <source>so it was read line by line and everything that could be read was kept.</source>
        <translation>daher wurde sie Zeile für Zeile gelesen und alles Lesbare behalten.</translation>
    </message>
    <message>
        <source>Please check your alarms...</source>
        <translation>Bitte prüfen Sie Ihre Alarme...</translation>
    </message>
    <message>
        <source>%1 %2, so nothing was saved over it</source>
        <translation>%1 %2, daher wurde nichts darüber gespeichert</translation>
    </message>
    <message>
        <source>cannot keep a copy of the damaged %1, so nothing was saved over it</source>
        <translation>von der beschädigten Datei %1 kann keine Kopie aufbewahrt werden, daher wurde nichts darüber gespeichert</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1, so nothing was saved over it</source>
        <translation>von %1 kann keine Kopie aufbewahrt werden, daher wurde nichts darüber gespeichert</translation>
    </message>
</context>
<context>
    <name>LogindSleep</name>
    <message>
        <source>Arming the wake-up for the next important alarm</source>
        <translation>Wecken für den nächsten wichtigen Alarm wird gestellt</translation>
    </message>
    <message>
        <source>A reminder waits for an answer</source>
        <translation>Eine Erinnerung wartet auf Antwort</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>You have 1 missed alarm.</source>
        <translation>Sie haben 1 verpassten Alarm.</translation>
    </message>
    <message>
        <source>Would you like to review it now?</source>
        <translation>Möchten Sie ihn jetzt durchsehen?</translation>
    </message>
    <message numerus="yes">
        <source>You have %n missed alarms.</source>
        <translation>
            <numerusform>Sie haben %n verpassten Alarm.</numerusform>
            <numerusform>Sie haben %n verpasste Alarme.</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like to review them now?</source>
        <translation>Möchten Sie sie jetzt durchsehen?</translation>
    </message>
    <message>
        <source>Alarm set for %1, at %2.</source>
        <translation>Alarm gestellt auf %1, um %2.</translation>
    </message>
    <message>
        <source>The message begins:</source>
        <translation>Die Nachricht beginnt mit:</translation>
    </message>
    <message>
        <source>Setting next repeat time.</source>
        <translation>Die nächste Wiederholung wird gestellt.</translation>
    </message>
    <message>
        <source>Would you like to delete this expired alarm?</source>
        <translation>Möchten Sie diesen abgelaufenen Alarm löschen?</translation>
    </message>
</context>
<context>
    <name>QuickTimer</name>
    <message>
        <source>A timer cannot run backwards: &quot;%1&quot; is negative.</source>
        <translation>Ein Timer kann nicht rückwärts laufen: „%1“ ist negativ.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration; give hours, minutes and seconds as in 25m, 1h30m, 90s or 2h.</source>
        <translation>„%1“ ist keine Dauer; geben Sie Stunden, Minuten und Sekunden an wie in 25m, 1h30m, 90s oder 2h.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: a timer runs for at most 68 years, and Dorvane keeps alarms up to the year 2100.</source>
        <translation>„%1“ ist zu lang: Ein Timer läuft höchstens 68 Jahre, und Dorvane verwaltet Alarme bis zum Jahr 2100.</translation>
    </message>
    <message>
        <source>A timer must run for at least one second, not &quot;%1&quot;.</source>
        <translation>Ein Timer muss mindestens eine Sekunde laufen, nicht „%1“.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer: %1 and %2</source>
        <translation>Timer: %1 und %2</translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation>Timer: %1</translation>
    </message>
    <message>
        <source>A timer must run for at least one second.</source>
        <translation>Ein Timer muss mindestens eine Sekunde laufen.</translation>
    </message>
    <message>
        <source>The timer would end after the year 2100, and Dorvane keeps alarms up to the year 2100.</source>
        <translation>Der Timer würde erst nach dem Jahr 2100 ablaufen, und Dorvane verwaltet Alarme bis zum Jahr 2100.</translation>
    </message>
</context>
<context>
    <name>Radix</name>
    <message>
        <source>Overflow</source>
        <translation>Überlauf</translation>
    </message>
    <message>
        <source>Negative number</source>
        <translation>Negative Zahl</translation>
    </message>
    <message>
        <source>Not a denary number</source>
        <translation>Keine Dezimalzahl</translation>
    </message>
    <message>
        <source>Not a hex number</source>
        <translation>Keine Hexzahl</translation>
    </message>
    <message>
        <source>Not an octal number</source>
        <translation>Keine Oktalzahl</translation>
    </message>
    <message>
        <source>Not a binary number</source>
        <translation>Keine Binärzahl</translation>
    </message>
    <message>
        <source>Not a segment address</source>
        <translation>Keine Segmentadresse</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Zahl zu groß</translation>
    </message>
    <message>
        <source>Too big</source>
        <translation>Zu groß</translation>
    </message>
    <message>
        <source>Segment value is too large - 0x0000 to 0xFFFF...</source>
        <translation>Segmentwert zu groß - 0x0000 bis 0xFFFF...</translation>
    </message>
    <message>
        <source>Segment offset is too large - 0x0000 to 0xFFFF...</source>
        <translation>Offset zu groß - 0x0000 bis 0xFFFF...</translation>
    </message>
    <message>
        <source>Segment address is too large! You may only address up to a megabyte using 20 bit segmented addressing; therefore the largest address is FFFF:000F or F000:FFFF, both of which equal 1048575 (in base 10).</source>
        <translation>Segmentadresse zu groß! Mit 20-Bit-Segmentadressierung lässt sich nur ein Megabyte adressieren; die größte Adresse ist daher FFFF:000F oder F000:FFFF, beide gleich 1048575 (dezimal).</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Meep! Meep! Meep! [IMPORTANT alarm]</source>
        <translation>Piep! Piep! Piep! [WICHTIGER Alarm]</translation>
    </message>
    <message>
        <source>Meep! Meep! Meep!</source>
        <translation>Piep! Piep! Piep!</translation>
    </message>
    <message>
        <source>Alarm originally set for %1:</source>
        <translation>Alarm ursprünglich gestellt auf %1:</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in an hour)</source>
        <translation>(wiederholt sich in einer Stunde)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a day)</source>
        <translation>(wiederholt sich in einem Tag)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a week)</source>
        <translation>(wiederholt sich in einer Woche)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in 2 weeks)</source>
        <translation>(wiederholt sich in 2 Wochen)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a month)</source>
        <translation>(wiederholt sich in einem Monat)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in 3 months)</source>
        <translation>(wiederholt sich in 3 Monaten)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a year)</source>
        <translation>(wiederholt sich in einem Jahr)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Dorvane is already running...</source>
        <translation>Dorvane läuft bereits...</translation>
    </message>
    <message>
        <source>Dorvane cannot start: its lock file</source>
        <translation>Dorvane kann nicht starten: seine Sperrdatei</translation>
    </message>
    <message>
        <source>is %1, not a file. Remove or rename it, then start Dorvane again.</source>
        <translation>ist %1, keine Datei. Entfernen oder benennen Sie sie um und starten Sie Dorvane erneut.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>das System hat es abgelehnt</translation>
    </message>
    <message>
        <source>cannot be created (%1), so Dorvane cannot tell whether another copy is running.</source>
        <translation>kann nicht angelegt werden (%1), daher kann Dorvane nicht erkennen, ob bereits eine andere Instanz läuft.</translation>
    </message>
</context>
<context>
    <name>TimeZoneTweak</name>
    <message>
        <source>The time-zone tweak setting &quot;%1&quot; reads &quot;%2&quot;.</source>
        <translation>Die Einstellung „%1“ der Zeitzonenanpassung lautet „%2“.</translation>
    </message>
    <message>
        <source>Its difference of %1 hours is outside the range -23 to 23 hours, so it is ignored and no time-zone tweak is applied.</source>
        <translation>Ihr Unterschied von %1 Stunden liegt außerhalb von -23 bis 23 Stunden; sie wird daher übergangen und keine Zeitzonenanpassung angewandt.</translation>
    </message>
    <message>
        <source>Please correct the setting and restart Dorvane.</source>
        <translation>Bitte korrigieren Sie die Einstellung und starten Sie Dorvane neu.</translation>
    </message>
</context>
<context>
    <name>TimerMenu</name>
    <message>
        <source>&amp;5 minutes</source>
        <translation>&amp;5 Minuten</translation>
    </message>
    <message>
        <source>1&amp;0 minutes</source>
        <translation>1&amp;0 Minuten</translation>
    </message>
    <message>
        <source>15 m&amp;inutes</source>
        <translation>15 M&amp;inuten</translation>
    </message>
    <message>
        <source>&amp;30 minutes</source>
        <translation>&amp;30 Minuten</translation>
    </message>
    <message>
        <source>&amp;60 minutes</source>
        <translation>&amp;60 Minuten</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Andere Dauer...</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <source>%n alarms. LEFT button for alarm list, or RIGHT for menu...</source>
        <translation>
            <numerusform>%n Alarm. LINKE Taste für die Alarmliste, RECHTE für das Menü...</numerusform>
            <numerusform>%n Alarme. LINKE Taste für die Alarmliste, RECHTE für das Menü...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Alarms...</source>
        <translation>&amp;Alarme...</translation>
    </message>
    <message>
        <source>A&amp;dd an alarm...</source>
        <translation>Alarm hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>&amp;Wake for important alarms</source>
        <translation>Für &amp;wichtige Alarme wecken</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Dorvane</source>
        <translation>Über Dorvane</translation>
    </message>
    <message>
        <source>E&amp;xit Dorvane</source>
        <translation>Dorvane &amp;beenden</translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation>W&amp;erkzeuge</translation>
    </message>
    <message>
        <source>&amp;Remind me in</source>
        <translation>E&amp;rinnerung in</translation>
    </message>
</context>
<context>
    <name>UtilitiesMenu</name>
    <message>
        <source>&amp;Battery monitor...</source>
        <translation>&amp;Akkuüberwachung...</translation>
    </message>
    <message>
        <source>&amp;Conversions...</source>
        <translation>&amp;Umrechnungen...</translation>
    </message>
    <message>
        <source>&amp;Gamma correction...</source>
        <translation>&amp;Gammakorrektur...</translation>
    </message>
    <message>
        <source>&amp;Number conversions...</source>
        <translation>&amp;Zahlenumrechnung...</translation>
    </message>
</context>
<context>
    <name>Version</name>
    <message>
        <source>Version %1 (%2)</source>
        <translation>Version %1 (%2)</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>Weekdays</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>The list of days is empty; give days such as mon-fri, mon,wed,fri or weekend.</source>
        <translation>Die Liste der Tage ist leer; geben Sie Tage an wie mon-fri, mon,wed,fri oder weekend.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day of the week; use mon, tue, wed, thu, fri, sat, sun, a run such as mon-fri, weekdays or weekend.</source>
        <translation>„%1“ ist kein Wochentag; verwenden Sie mon, tue, wed, thu, fri, sat, sun, eine Folge wie mon-fri, weekdays oder weekend.</translation>
    </message>
</context>
<context>
    <name>dorvane::AboutDialog</name>
    <message>
        <source>About Dorvane</source>
        <translation>Über Dorvane</translation>
    </message>
    <message>
        <source>An alarm clock that lives in the notification area.</source>
        <translation>Ein Wecker, der im Infobereich wohnt.</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Zum Öffnen doppelklicken</translation>
    </message>
    <message>
        <source>Dorvane comes with no warranty of any kind. Do not rely on it alone for anything that must not be missed.</source>
        <translation>Dorvane kommt ohne jede Gewährleistung. Verlassen Sie sich nicht allein darauf, wo nichts versäumt werden darf.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <translation>&apos;%1&apos; kann nicht geladen werden: %2 (Fehler %3)</translation>
    </message>
</context>
<context>
    <name>dorvane::AlarmEditorDialog</name>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Klingeln bis zur Antwort</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Fade-in</source>
        <translation>Einblenden</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Klang:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <source>Fade-in:</source>
        <translation>Einblenden:</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Piepton</translation>
    </message>
    <message>
        <source>Choose the alarm&apos;s sound</source>
        <translation>Klang des Alarms wählen</translation>
    </message>
    <message>
        <source>Sound files (*.ogg *.oga *.opus *.flac *.wav *.mp3);;All files (*)</source>
        <translation>Klangdateien (*.ogg *.oga *.opus *.flac *.wav *.mp3);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Stündlich</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>Set an alarm</source>
        <translation>Alarm stellen</translation>
    </message>
    <message>
        <source>Set date, time, and options...</source>
        <translation>Datum, Uhrzeit und Optionen einstellen...</translation>
    </message>
    <message>
        <source>At alarm time, display this message...</source>
        <translation>Zur Alarmzeit diese Nachricht anzeigen...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Important alarm</source>
        <translation>Wichtiger Alarm</translation>
    </message>
    <message>
        <source>Repeating alarm</source>
        <translation>Wiederholter Alarm</translation>
    </message>
    <message>
        <source>at</source>
        <translation>um</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>PM</source>
        <translation>PM</translation>
    </message>
    <message>
        <source>You are already using the alarm editor, please finish what you are doing before adding an alarm...</source>
        <translation>Der Alarmeditor ist bereits geöffnet, bitte schließen Sie dort erst ab, bevor Sie einen Alarm hinzufügen...</translation>
    </message>
    <message>
        <source>You are already using the alarm editor, please finish what you are doing before editing an alarm...</source>
        <translation>Der Alarmeditor ist bereits geöffnet, bitte schließen Sie dort erst ab, bevor Sie einen Alarm bearbeiten...</translation>
    </message>
    <message>
        <source>Edit alarm #%1</source>
        <translation>Alarm #%1 bearbeiten</translation>
    </message>
    <message>
        <source>The &apos;PM&apos; option does not need to be ticked if you are entering the time in 24 hour mode.</source>
        <translation>Die Option &apos;PM&apos; muss nicht angehakt werden, wenn Sie die Uhrzeit im 24-Stunden-Format eingeben.</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Arbeitstage</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Wochenende</translation>
    </message>
</context>
<context>
    <name>dorvane::AlarmListWindow</name>
    <message>
        <source>Internal error: We were called to regenerate the alarm list, but no alarms have been set!</source>
        <translation>Interner Fehler: Die Alarmliste sollte neu aufgebaut werden, aber es ist kein Alarm gestellt!</translation>
    </message>
    <message>
        <source>This error is NOT critical, simply add an alarm and try again!</source>
        <translation>Dieser Fehler ist NICHT schwerwiegend, stellen Sie einfach einen Alarm und versuchen Sie es erneut!</translation>
    </message>
    <message>
        <source>However, I&apos;d appreciate it (a lot) if you could let me know how you got this message to appear; please email me at:</source>
        <translation>Ich wäre Ihnen aber (sehr) dankbar, wenn Sie mir mitteilen, wie es zu dieser Meldung kam; bitte schreiben Sie mir an:</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&amp;Edit selected</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Create &amp;new</source>
        <translation>&amp;Neu anlegen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Actual time</source>
        <translation>Wahre Zeit</translation>
    </message>
    <message>
        <source>There are no alarms currently set...</source>
        <translation>Zurzeit sind keine Alarme gestellt...</translation>
    </message>
    <message>
        <source>Would you like to create a new alarm?</source>
        <translation>Möchten Sie einen neuen Alarm anlegen?</translation>
    </message>
</context>
<context>
    <name>dorvane::AlarmRequests</name>
    <message>
        <source>The volume must be from 10 to 100 percent, not %1.</source>
        <translation>Die Lautstärke muss zwischen 10 und 100 Prozent liegen, nicht %1.</translation>
    </message>
    <message>
        <source>The fade-in must be from 0 to 120 seconds, not %1.</source>
        <translation>Das Einblenden muss zwischen 0 und 120 Sekunden dauern, nicht %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a sound file&apos;s full path nor the name of a sound of the desktop&apos;s sound theme.</source>
        <translation>„%1“ ist weder der vollständige Pfad einer Tondatei noch der Name eines Klangs aus dem Klangthema der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>The alarm table is full (%1 alarms); delete an alarm before setting another.</source>
        <translation>Die Alarmliste ist voll (%1 Alarme); löschen Sie einen Alarm, bevor Sie einen neuen stellen.</translation>
    </message>
    <message>
        <source>An alarm message can be at most %1 characters long; this one has %2.</source>
        <translation>Eine Alarmnachricht darf höchstens %1 Zeichen lang sein; diese hat %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a repeat.</source>
        <translation>„%1“ ist keine Wiederholung.</translation>
    </message>
    <message>
        <source>%1: the alarms could not be saved (%2).</source>
        <translation>%1: Die Alarme konnten nicht gespeichert werden (%2).</translation>
    </message>
    <message>
        <source>There is no alarm %1: no alarms are set.</source>
        <translation>Es gibt keinen Alarm %1: Es sind keine Alarme gestellt.</translation>
    </message>
    <message>
        <source>There is no alarm %1; the alarms are numbered 1 to %2.</source>
        <translation>Es gibt keinen Alarm %1; die Alarme sind von 1 bis %2 nummeriert.</translation>
    </message>
    <message>
        <source>The alarm was not set</source>
        <translation>Der Alarm wurde nicht gestellt</translation>
    </message>
    <message>
        <source>Alarm %1 was not deleted</source>
        <translation>Alarm %1 wurde nicht gelöscht</translation>
    </message>
    <message>
        <source>Alarm %1 deleted.</source>
        <translation>Alarm %1 gelöscht.</translation>
    </message>
    <message>
        <source>Alarm %1 was not deferred</source>
        <translation>Alarm %1 wurde nicht verschoben</translation>
    </message>
    <message>
        <source>Alarm %1 could not be deferred.</source>
        <translation>Alarm %1 konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <source>No alarms are set.</source>
        <translation>Es sind keine Alarme gestellt.</translation>
    </message>
    <message>
        <source>important</source>
        <translation>wichtig</translation>
    </message>
    <message>
        <source>Alarm %1 was not skipped</source>
        <translation>Alarm %1 wurde nicht übersprungen</translation>
    </message>
    <message>
        <source>Alarm %1 was not skipped: %2</source>
        <translation>Alarm %1 wurde nicht übersprungen: %2</translation>
    </message>
    <message>
        <source>The timer was not set</source>
        <translation>Der Timer wurde nicht gestellt</translation>
    </message>
</context>
<context>
    <name>dorvane::BatteryGraphWindow</name>
    <message>
        <source>Battery monitor</source>
        <translation>Akkuüberwachung</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>&amp;Neu laden</translation>
    </message>
    <message>
        <source>&amp;Okay</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>dorvane::CommandLine</name>
    <message>
        <source>--sound needs a sound file or the name of a sound of the desktop&apos;s sound theme.</source>
        <translation>--sound braucht eine Tondatei oder den Namen eines Klangs aus dem Klangthema der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>--volume needs a whole number of percent from 10 to 100.</source>
        <translation>--volume braucht eine ganze Zahl von 10 bis 100 Prozent.</translation>
    </message>
    <message>
        <source>--fade needs a whole number of seconds from 0 to 120.</source>
        <translation>--fade braucht eine ganze Zahl von 0 bis 120 Sekunden.</translation>
    </message>
    <message>
        <source>--sound needs a sound file or the name of a sound of the desktop&apos;s sound theme, not an empty text.</source>
        <translation>--sound braucht eine Tondatei oder den Namen eines Klangs aus dem Klangthema der Arbeitsumgebung, keinen leeren Text.</translation>
    </message>
    <message>
        <source>--volume must be a whole number of percent from 10 to 100, not &quot;%1&quot;.</source>
        <translation>--volume muss eine ganze Zahl von 10 bis 100 Prozent sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--fade must be a whole number of seconds from 0 to 120, not &quot;%1&quot;.</source>
        <translation>--fade muss eine ganze Zahl von 0 bis 120 Sekunden sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>The time must be given as YYYY-MM-DD HH:MM (for example 2027-01-31 07:45), not &quot;%1&quot;.</source>
        <translation>Die Zeit muss als YYYY-MM-DD HH:MM angegeben werden (zum Beispiel 2027-01-31 07:45), nicht als „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an alarm number (1, 2, ... as --list shows them).</source>
        <translation>„%1“ ist keine Alarmnummer (1, 2, ... wie --list sie zeigt).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deferral; use one of: %2.</source>
        <translation>„%1“ ist keine Verschiebung; möglich sind: %2.</translation>
    </message>
    <message>
        <source>--repeat needs one of: %1.</source>
        <translation>--repeat braucht einen von: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a repeat; use one of: %2.</source>
        <translation>„%1“ ist keine Wiederholung; möglich sind: %2.</translation>
    </message>
    <message>
        <source>Unknown or misplaced option &quot;%1&quot;; see dorvane --help.</source>
        <translation>Unbekannte oder falsch gestellte Option „%1“; siehe dorvane --help.</translation>
    </message>
    <message>
        <source>There is no such date as %1.</source>
        <translation>Ein Datum %1 gibt es nicht.</translation>
    </message>
    <message>
        <source>Dorvane keeps alarms up to the year 2100.</source>
        <translation>Dorvane verwaltet Alarme bis zum Jahr 2100.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; see dorvane --help.</source>
        <translation>Unbekannter Befehl „%1“; siehe dorvane --help.</translation>
    </message>
    <message>
        <source>%1 needs 1 argument; see dorvane --help.</source>
        <translation>%1 braucht 1 Argument; siehe dorvane --help.</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %n arguments; see dorvane --help.</source>
        <translation>
            <numerusform>%1 braucht %n Argument; siehe dorvane --help.</numerusform>
            <numerusform>%1 braucht %n Argumente; siehe dorvane --help.</numerusform>
        </translation>
    </message>
    <message>
        <source>--days keeps a daily alarm to some days of the week; it cannot go with the repeat &quot;%1&quot;.</source>
        <translation>--days beschränkt einen täglichen Alarm auf einige Wochentage und lässt sich nicht mit der Wiederholung „%1“ verbinden.</translation>
    </message>
    <message>
        <source>Usage: dorvane [COMMAND]
Without a command, starts Dorvane in the notification area.

Commands (a running Dorvane carries them out; without one, the alarms in
the settings file are changed directly):
  --add &apos;YYYY-MM-DD HH:MM&apos; MESSAGE [--important] [--tweak]
        [--repeat hourly|daily|weekly|fortnightly|monthly|quarterly|yearly]
        [--days mon-fri|mon,wed,fri|weekdays|weekend|...]
        [--sound NAME|FILE] [--ring] [--volume 10-100] [--fade 0-120]
                      set an alarm; --sound plays a sound of the desktop&apos;s
                      theme (a NAME) or a FILE (a value with a / or an
                      extension), --ring repeats it until answered,
                      --volume in percent, --fade its rise in seconds;
                      --days keeps a daily alarm to those days; a time
                      alone (HH:MM) is its next coming: today or tomorrow
  --list [--json]     list the alarms with their numbers
  --show N            describe alarm N
  --delete N          delete alarm N
  --defer N WHAT      defer alarm N: m5 m15 m30 h1 h2 h6 d1 d2 d7 d14 d28
                      d84 d168 d365 mon tue wed thu fri sat sun
  --skip N            move repeating alarm N past its next time, unrung
  --in DURATION [MESSAGE] [--important] [--sound NAME|FILE] [--ring]
        [--volume 10-100] [--fade 0-120]
                      set a timer that rings DURATION from now, to the
                      second: 25m, 1h30m, 90s, 2h
  --accept, --snooze  answer the reminder on screen
  --open WINDOW       alarm-list, new-alarm, battery-monitor, conversions,
                      gamma-correction or number-conversions
  --quit              end the running Dorvane
  --help, --version

Exit status: 0 done (the result on standard output), 2 refused (the reason
on standard error).
</source>
        <translation>Aufruf: dorvane [BEFEHL]
Ohne Befehl startet Dorvane im Infobereich.

Befehle (ein laufendes Dorvane führt sie aus; ohne eines werden die Alarme in
der Einstellungsdatei direkt geändert):
  --add &apos;YYYY-MM-DD HH:MM&apos; NACHRICHT [--important] [--tweak]
        [--repeat hourly|daily|weekly|fortnightly|monthly|quarterly|yearly]
        [--days mon-fri|mon,wed,fri|weekdays|weekend|...]
        [--sound NAME|DATEI] [--ring] [--volume 10-100] [--fade 0-120]
                      stellt einen Alarm; --sound spielt einen Klang des
                      Klangthemas der Arbeitsumgebung (ein NAME) oder eine
                      DATEI (ein Wert mit / oder Endung), --ring wiederholt
                      ihn bis zur Antwort, --volume in Prozent, --fade sein
                      Anschwellen in Sekunden; --days beschränkt einen
                      täglichen Alarm auf diese Tage; eine Uhrzeit allein
                      (HH:MM) ist ihr nächstes Eintreten: heute oder morgen
  --list [--json]     listet die Alarme mit ihren Nummern
  --show N            beschreibt Alarm N
  --delete N          löscht Alarm N
  --defer N WAS       verschiebt Alarm N: m5 m15 m30 h1 h2 h6 d1 d2 d7 d14 d28
                      d84 d168 d365 mon tue wed thu fri sat sun
  --skip N            überspringt den nächsten Termin des wiederholten Alarms N
  --in DAUER [NACHRICHT] [--important] [--sound NAME|DATEI] [--ring]
        [--volume 10-100] [--fade 0-120]
                      stellt einen Timer, der nach DAUER klingelt, auf die
                      Sekunde genau: 25m, 1h30m, 90s, 2h
  --accept, --snooze  beantwortet die Erinnerung auf dem Bildschirm
  --open FENSTER      alarm-list, new-alarm, battery-monitor, conversions,
                      gamma-correction oder number-conversions
  --quit              beendet das laufende Dorvane
  --help, --version

Rückgabewert: 0 erledigt (das Ergebnis auf der Standardausgabe), 2 abgelehnt
(der Grund auf der Standardfehlerausgabe).
</translation>
    </message>
</context>
<context>
    <name>dorvane::ConversionsWindow</name>
    <message>
        <source>Conversions</source>
        <translation>Umrechnungen</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Umrechnen...</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Copy result to clipboard</source>
        <translation>Ergebnis in die Zwischenablage &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>dorvane::DBusService</name>
    <message>
        <source>a boolean (b)</source>
        <translation>ein Wahrheitswert (b)</translation>
    </message>
    <message>
        <source>a string (s)</source>
        <translation>eine Zeichenkette (s)</translation>
    </message>
    <message>
        <source>a 32-bit integer (i)</source>
        <translation>eine 32-Bit-Ganzzahl (i)</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; must be %2, not %3.</source>
        <translation>Die Option „%1“ muss %2 sein, nicht %3.</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>kein Sitzungsbus: %1</translation>
    </message>
    <message>
        <source>the object path is taken</source>
        <translation>der Objektpfad ist belegt</translation>
    </message>
    <message>
        <source>the name %1 is taken</source>
        <translation>der Name %1 ist belegt</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; the options are important, tweak, ring, repeat, sound, volume, fade and days.</source>
        <translation>Unbekannte Option „%1“; die Optionen sind important, tweak, ring, repeat, sound, volume, fade und days.</translation>
    </message>
    <message>
        <source>A timer neither repeats nor takes the time-zone tweak; its options are important, ring, sound, volume and fade.</source>
        <translation>Ein Timer wiederholt sich nicht und folgt keiner Zeitzonenanpassung; seine Optionen sind important, ring, sound, volume und fade.</translation>
    </message>
</context>
<context>
    <name>dorvane::GammaWindow</name>
    <message>
        <source>Gamma correction</source>
        <translation>Gammakorrektur</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Erfassen</translation>
    </message>
    <message>
        <source>Please select a profile to set...</source>
        <translation>Bitte ein Profil zum Setzen wählen...</translation>
    </message>
    <message>
        <source>Gamma profile</source>
        <translation>Gammaprofil</translation>
    </message>
    <message>
        <source>Force this profile on display (re)initialise...</source>
        <translation>Bei jedem Bildschirmstart erzwingen...</translation>
    </message>
    <message>
        <source>Set this profile</source>
        <translation>Dieses Profil setzen</translation>
    </message>
    <message>
        <source>Capture current display profile</source>
        <translation>Aktuelles Bildschirmprofil erfassen</translation>
    </message>
    <message>
        <source>Gamma: Red</source>
        <translation>Gamma: Rot</translation>
    </message>
    <message>
        <source>Gamma: Green</source>
        <translation>Gamma: Grün</translation>
    </message>
    <message>
        <source>Gamma: Blue</source>
        <translation>Gamma: Blau</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Bildschirm</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Alle Bildschirme</translation>
    </message>
    <message>
        <source>(no gamma profiles)</source>
        <translation>(keine Gammaprofile)</translation>
    </message>
    <message>
        <source>(please choose a gamma profile)</source>
        <translation>(bitte ein Gammaprofil wählen)</translation>
    </message>
</context>
<context>
    <name>dorvane::NoticeWindow</name>
    <message>
        <source>Message from Dorvane...</source>
        <translation>Nachricht von Dorvane...</translation>
    </message>
</context>
<context>
    <name>dorvane::NumbersWindow</name>
    <message>
        <source>Number conversions</source>
        <translation>Zahlenumrechnung</translation>
    </message>
    <message>
        <source>Number conversions...</source>
        <translation>Zahlenumrechnung...</translation>
    </message>
    <message>
        <source>Enter a number in any of the fields. The others will be updated automatically.</source>
        <translation>Geben Sie in ein beliebiges Feld eine Zahl ein. Die anderen werden selbsttätig nachgeführt.</translation>
    </message>
    <message>
        <source>Denary (base 10)</source>
        <translation>Dezimal (Basis 10)</translation>
    </message>
    <message>
        <source>Hex (base 16)</source>
        <translation>Hex (Basis 16)</translation>
    </message>
    <message>
        <source>Binary (base 2)</source>
        <translation>Binär (Basis 2)</translation>
    </message>
    <message>
        <source>Octal (base 8)</source>
        <translation>Oktal (Basis 8)</translation>
    </message>
    <message>
        <source>x86 segment addr.</source>
        <translation>x86-Segmentadr.</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
</context>
<context>
    <name>dorvane::Program</name>
    <message>
        <source>Error while saving settings: </source>
        <translation>Fehler beim Speichern der Einstellungen: </translation>
    </message>
    <message>
        <source>Please report this to %1</source>
        <translation>Bitte melden Sie dies an %1</translation>
    </message>
    <message>
        <source>Error while saving alarm data: </source>
        <translation>Fehler beim Speichern der Alarmdaten: </translation>
    </message>
    <message>
        <source>Are you sure you wish to quit Dorvane?</source>
        <translation>Möchten Sie Dorvane wirklich beenden?</translation>
    </message>
    <message>
        <source>There are no alarms currently set...</source>
        <translation>Zurzeit sind keine Alarme gestellt...</translation>
    </message>
    <message>
        <source>Would you like to create a new alarm?</source>
        <translation>Möchten Sie einen neuen Alarm anlegen?</translation>
    </message>
    <message>
        <source>Scripts and other programs cannot reach Dorvane over D-Bus (%1); the command line then edits the alarms only while Dorvane is closed.</source>
        <translation>Skripte und andere Programme erreichen Dorvane nicht über D-Bus (%1); die Befehlszeile ändert die Alarme dann nur, solange Dorvane geschlossen ist.</translation>
    </message>
    <message>
        <source>Incomplete shutdown of Dorvane, please use a task monitor to verify complete application termination.</source>
        <translation>Dorvane wurde nicht vollständig beendet, bitte prüfen Sie mit einer Prozessanzeige, ob das Programm ganz beendet ist.</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <translation>Entschuldigung...</translation>
    </message>
    <message>
        <source>Dorvane lives in the notification area of a desktop session; start it from one (no DISPLAY or WAYLAND_DISPLAY is set).
</source>
        <translation>Dorvane wohnt im Infobereich einer Desktop-Sitzung; starten Sie es aus einer solchen (weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt).
</translation>
    </message>
    <message>
        <source>Dorvane cannot start: a file of its installation is missing or damaged (%1).
</source>
        <translation>Dorvane kann nicht starten: Eine Datei seiner Installation fehlt oder ist beschädigt (%1).
</translation>
    </message>
</context>
<context>
    <name>dorvane::ReminderWindow</name>
    <message>
        <source>S&amp;ilence</source>
        <translation>Stu&amp;mm</translation>
    </message>
    <message>
        <source>Your reminder...</source>
        <translation>Ihre Erinnerung...</translation>
    </message>
    <message>
        <source>&quot;&amp;Snooze&quot;</source>
        <translation>„&amp;Später“</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Bestätigen</translation>
    </message>
</context>
<context>
    <name>dorvane::RemoteControl</name>
    <message>
        <source>Dorvane is showing a reminder; answer it first (--accept or --snooze).</source>
        <translation>Dorvane zeigt eine Erinnerung; beantworten Sie sie zuerst (--accept oder --snooze).</translation>
    </message>
    <message>
        <source>Dorvane is waiting for an answer in one of its message boxes; answer it first.</source>
        <translation>Dorvane wartet in einem seiner Meldungsfenster auf eine Antwort; beantworten Sie es zuerst.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an answer; use accept, snooze or delete.</source>
        <translation>„%1“ ist keine Antwort; möglich sind accept, snooze oder delete.</translation>
    </message>
    <message>
        <source>The reminder was answered, but the alarms could not be saved (%1).</source>
        <translation>Die Erinnerung wurde beantwortet, aber die Alarme konnten nicht gespeichert werden (%1).</translation>
    </message>
    <message>
        <source>Reminder answered: %1.</source>
        <translation>Erinnerung beantwortet: %1.</translation>
    </message>
    <message>
        <source>That window is not available yet.</source>
        <translation>Dieses Fenster ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window; use one of: %2.</source>
        <translation>„%1“ ist kein Fenster; möglich sind: %2.</translation>
    </message>
</context>
<context>
    <name>dorvane::Splash</name>
    <message>
        <source>Written for you by the Dorvane team</source>
        <translation>Für Sie geschrieben vom Dorvane-Team</translation>
    </message>
</context>
<context>
    <name>dorvane::TimerDialog</name>
    <message>
        <source>Remind me in</source>
        <translation>Erinnerung in</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Sekunden:</translation>
    </message>
    <message>
        <source>M&amp;essage:</source>
        <translation>&amp;Nachricht:</translation>
    </message>
</context>
</TS>

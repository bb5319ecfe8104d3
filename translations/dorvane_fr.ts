<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AlarmClock</name>
    <message>
        <source>, so this alarm will be reset to go off at midnight tonight.</source>
        <translation>, cette alarme sera donc ramenée à minuit ce soir.</translation>
    </message>
    <message>
        <source>The repeat option specified in alarm %1 is invalid (it is %2), so the repeat will be disabled.</source>
        <translation>La répétition indiquée pour l&apos;alarme %1 est invalide (elle vaut %2), la répétition sera donc désactivée.</translation>
    </message>
    <message>
        <source>Internal error: We were called to delete an alarm, but no alarms have been set as yet!</source>
        <translation>Erreur interne&#xa0;: il fallait supprimer une alarme, mais aucune alarme n&apos;est encore réglée&#xa0;!</translation>
    </message>
    <message>
        <source>This error is NOT critical.</source>
        <translation>Cette erreur n&apos;est PAS grave.</translation>
    </message>
    <message>
        <source>However, I&apos;d appreciate it (a lot) if you could let me know how you got this message to appear; please email me at:</source>
        <translation>J&apos;apprécierais toutefois (beaucoup) que vous me disiez comment ce message est apparu&#xa0;; écrivez-moi à&#xa0;:</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete this alarm?</source>
        <translation>Voulez-vous vraiment supprimer cette alarme&#xa0;?</translation>
    </message>
    <message>
        <source>If you see this message, please email me and tell me what you did...</source>
        <translation>Si vous voyez ce message, écrivez-moi pour me dire ce que vous avez fait...</translation>
    </message>
    <message>
        <source>MustAbort: Autodefer called for alarm without a repeat option</source>
        <translation>MustAbort: report automatique demandé pour une alarme sans répétition</translation>
    </message>
    <message>
        <source>MustAbort: Auto-defer option unknown, is &apos;%1&apos;.</source>
        <translation>MustAbort: option de report automatique inconnue, elle vaut &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Only a repeating alarm&apos;s reminder can be deleted.</source>
        <translation>Seul le rappel d&apos;une alarme répétée peut être supprimé.</translation>
    </message>
    <message>
        <source>No reminder is waiting for an answer.</source>
        <translation>Aucun rappel n&apos;attend de réponse.</translation>
    </message>
    <message>
        <source>Only a repeating alarm has a next time to skip.</source>
        <translation>Seule une alarme répétée a une prochaine fois à sauter.</translation>
    </message>
    <message>
        <source>The alarm&apos;s repeat &apos;%1&apos; is unknown.</source>
        <translation>La répétition &apos;%1&apos; de l&apos;alarme est inconnue.</translation>
    </message>
    <message>
        <source>The alarm&apos;s following time would be later than 2100.</source>
        <translation>L&apos;heure suivante de l&apos;alarme serait après 2100.</translation>
    </message>
</context>
<context>
    <name>AlarmClockWakeUp</name>
    <message>
        <source>the wake-up timer refused the moment (%1)</source>
        <translation>le minuteur de réveil a refusé le moment (%1)</translation>
    </message>
    <message>
        <source>this computer has no clock that can wake it (%1)</source>
        <translation>cet ordinateur n&apos;a pas d&apos;horloge capable de le réveiller (%1)</translation>
    </message>
    <message>
        <source>this session may not set wake-up timers (CAP_WAKE_ALARM: %1)</source>
        <translation>cette session ne peut pas régler de minuteur de réveil (CAP_WAKE_ALARM&#xa0;: %1)</translation>
    </message>
    <message>
        <source>%1, and the helper %2 is missing</source>
        <translation>%1, et l&apos;assistant %2 est absent</translation>
    </message>
    <message>
        <source>%1, and the helper %2 could not set one either%3; it needs the file capability cap_wake_alarm+ep</source>
        <translation>%1, et l&apos;assistant %2 n&apos;a pas pu en régler non plus%3&#xa0;; il lui faut la capacité de fichier cap_wake_alarm+ep</translation>
    </message>
    <message>
        <source>the helper %1 has ended</source>
        <translation>l&apos;assistant %1 s&apos;est terminé</translation>
    </message>
</context>
<context>
    <name>AlarmEditor</name>
    <message>
        <source>No hour value was specified.</source>
        <translation>Aucune heure n&apos;a été indiquée.</translation>
    </message>
    <message>
        <source>No minutes value was specified.</source>
        <translation>Aucune minute n&apos;a été indiquée.</translation>
    </message>
    <message>
        <source>The hour value must be in the range 0 to 23...</source>
        <translation>L&apos;heure doit être comprise entre 0 et 23...</translation>
    </message>
    <message>
        <source>The minute value must be in the range 0 to 59...</source>
        <translation>Les minutes doivent être comprises entre 0 et 59...</translation>
    </message>
    <message>
        <source>You are setting an alarm in the past!</source>
        <translation>Vous réglez une alarme dans le passé&#xa0;!</translation>
    </message>
    <message>
        <source>You cannot set an alarm without a message, how will you know what the alarm is for? :-)</source>
        <translation>Une alarme sans message est impossible, comment sauriez-vous à quoi elle sert&#xa0;? :-)</translation>
    </message>
    <message>
        <source>Alarm set for </source>
        <translation>Alarme réglée au </translation>
    </message>
    <message>
        <source>No day of the week is ticked for this daily alarm; tick at least one day.</source>
        <translation>Aucun jour de la semaine n&apos;est coché pour cette alarme quotidienne&#xa0;; cochez au moins un jour.</translation>
    </message>
    <message>
        <source>Dorvane keeps alarms up to the year 2100.</source>
        <translation>Dorvane gère les alarmes jusqu&apos;en 2100.</translation>
    </message>
</context>
<context>
    <name>AlarmFile</name>
    <message>
        <source>The year specified in alarm %1 is invalid (it is %2)</source>
        <translation>L&apos;année indiquée dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The month specified in alarm %1 is invalid (it is %2)</source>
        <translation>Le mois indiqué dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The day specified in alarm %1 is invalid (it is %2)</source>
        <translation>Le jour indiqué dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The hour specified in alarm %1 is invalid (it is %2)</source>
        <translation>L&apos;heure indiquée dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The minute specified in alarm %1 is invalid (it is %2)</source>
        <translation>La minute indiquée dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The display year specified in alarm %1 is invalid (it is %2)</source>
        <translation>L&apos;année d&apos;affichage indiquée dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The display month specified in alarm %1 is invalid (it is %2)</source>
        <translation>Le mois d&apos;affichage indiqué dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The display day specified in alarm %1 is invalid (it is %2)</source>
        <translation>Le jour d&apos;affichage indiqué dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The display hour specified in alarm %1 is invalid (it is %2)</source>
        <translation>L&apos;heure d&apos;affichage indiquée dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The display minute specified in alarm %1 is invalid (it is %2)</source>
        <translation>La minute d&apos;affichage indiquée dans l&apos;alarme %1 est invalide (valeur %2)</translation>
    </message>
    <message>
        <source>The alarm count in the settings file is invalid (it is &quot;%1&quot;), but alarms up to number %2 are stored there, so all %2 alarms were loaded.</source>
        <translation>Le nombre d&apos;alarmes du fichier de réglages est invalide («&#xa0;%1&#xa0;»), mais des alarmes jusqu&apos;au numéro %2 y sont enregistrées&#xa0;; les %2 alarmes ont donc toutes été chargées.</translation>
    </message>
    <message>
        <source>Please check your alarms; the next save stores the right count.</source>
        <translation>Vérifiez vos alarmes&#xa0;; le prochain enregistrement écrira le bon nombre.</translation>
    </message>
    <message>
        <source>&lt;this alarm has no message&gt;</source>
        <translation>&lt;cette alarme n&apos;a pas de message&gt;</translation>
    </message>
    <message>
        <source>Please edit this alarm to set the desired alarm time...</source>
        <translation>Modifiez cette alarme pour régler l&apos;heure voulue...</translation>
    </message>
    <message>
        <source>The message provided with this alarm is:</source>
        <translation>Le message de cette alarme est&#xa0;:</translation>
    </message>
</context>
<context>
    <name>AlarmInfo</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <source>This alarm repeats hourly.</source>
        <translation>Cette alarme se répète toutes les heures.</translation>
    </message>
    <message>
        <source>This alarm repeats daily.</source>
        <translation>Cette alarme se répète tous les jours.</translation>
    </message>
    <message>
        <source>This alarm repeats weekly.</source>
        <translation>Cette alarme se répète toutes les semaines.</translation>
    </message>
    <message>
        <source>This alarm repeats fortnightly.</source>
        <translation>Cette alarme se répète toutes les deux semaines.</translation>
    </message>
    <message>
        <source>This alarm repeats monthly.</source>
        <translation>Cette alarme se répète tous les mois.</translation>
    </message>
    <message>
        <source>This alarm repeats quarterly.</source>
        <translation>Cette alarme se répète tous les trimestres.</translation>
    </message>
    <message>
        <source>This alarm repeats yearly.</source>
        <translation>Cette alarme se répète tous les ans.</translation>
    </message>
    <message>
        <source>This alarm does not repeat.</source>
        <translation>Cette alarme ne se répète pas.</translation>
    </message>
    <message>
        <source>This alarm repeats &lt;invalid - %1&gt;</source>
        <translation>Cette alarme se répète &lt;invalide - %1&gt;</translation>
    </message>
    <message>
        <source>Information on alarm %1 (ID #%2):</source>
        <translation>Informations sur l&apos;alarme %1 (ID #%2)&#xa0;:</translation>
    </message>
    <message>
        <source>This alarm is set to trigger at </source>
        <translation>Cette alarme est réglée pour sonner à </translation>
    </message>
    <message>
        <source>THIS ALARM HAS EXPIRED!</source>
        <translation>CETTE ALARME A EXPIRÉ&#xa0;!</translation>
    </message>
    <message>
        <source>This alarm has timezone tweak set, so the on-screen time is: </source>
        <translation>Cette alarme suit l&apos;ajustement de fuseau horaire, l&apos;heure affichée est donc&#xa0;: </translation>
    </message>
    <message>
        <source>This alarm is &apos;important&apos;.</source>
        <translation>Cette alarme est «&#xa0;importante&#xa0;».</translation>
    </message>
    <message>
        <source>The alarm message is:</source>
        <translation>Le message de l&apos;alarme est&#xa0;:</translation>
    </message>
    <message>
        <source>This alarm repeats %1.</source>
        <translation>Cette alarme se répète %1.</translation>
    </message>
</context>
<context>
    <name>AlarmMenu</name>
    <message>
        <source>&amp;Information on this alarm</source>
        <translation>&amp;Informations sur cette alarme</translation>
    </message>
    <message>
        <source>&amp;Edit this alarm...</source>
        <translation>&amp;Modifier cette alarme...</translation>
    </message>
    <message>
        <source>&amp;Delete this alarm</source>
        <translation>&amp;Supprimer cette alarme</translation>
    </message>
    <message>
        <source>&amp;Add a new alarm...</source>
        <translation>&amp;Ajouter une nouvelle alarme...</translation>
    </message>
    <message>
        <source>Defe&amp;r this alarm by:</source>
        <translation>&amp;Reporter cette alarme de&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Skip the next time</source>
        <translation>Sau&amp;ter la prochaine fois</translation>
    </message>
</context>
<context>
    <name>AlarmText</name>
    <message>
        <source>at %1</source>
        <translation>à %1</translation>
    </message>
    <message>
        <source> (local time)...</source>
        <translation> (heure locale)...</translation>
    </message>
    <message>
        <source>daily, %1</source>
        <translation>tous les jours, %1</translation>
    </message>
</context>
<context>
    <name>AlarmTree</name>
    <message>
        <source>1 alarm</source>
        <translation>1 alarme</translation>
    </message>
    <message numerus="yes">
        <source>%n alarms</source>
        <translation>
            <numerusform>%n alarme</numerusform>
            <numerusform>%n alarmes</numerusform>
        </translation>
    </message>
    <message>
        <source>(EXPIRED) </source>
        <translation>(EXPIRÉE) </translation>
    </message>
</context>
<context>
    <name>BatteryLog</name>
    <message>
        <source>This machine does not appear to have a battery pack installed...</source>
        <translation>Cet ordinateur ne semble pas avoir de batterie...</translation>
    </message>
    <message>
        <source>Your battery pack does not appear to provide power/charge estimates, so this facility cannot be used...</source>
        <translation>Votre batterie ne semble pas fournir d&apos;estimation de charge, cette fonction ne peut donc pas être utilisée...</translation>
    </message>
    <message>
        <source>No statistics have been logged as yet...</source>
        <translation>Aucune mesure n&apos;a encore été enregistrée...</translation>
    </message>
</context>
<context>
    <name>BatteryReading</name>
    <message>
        <source>This is the current reading. </source>
        <translation>Ceci est la mesure actuelle. </translation>
    </message>
    <message>
        <source>This was 1 minute ago. </source>
        <translation>Il y a 1 minute. </translation>
    </message>
    <message>
        <source>Battery status not recorded at this time.</source>
        <translation>Aucun état de la batterie n&apos;a été enregistré à ce moment.</translation>
    </message>
    <message>
        <source>Battery charge is at %1%, running off mains power.</source>
        <translation>Batterie chargée à %1&#xa0;%, sur secteur.</translation>
    </message>
    <message>
        <source>Battery charge is at %1%, running off battery power.</source>
        <translation>Batterie chargée à %1&#xa0;%, sur batterie.</translation>
    </message>
    <message numerus="yes">
        <source>This was %n minutes ago. </source>
        <translation>
            <numerusform>Il y a %n minute. </numerusform>
            <numerusform>Il y a %n minutes. </numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CommandLineRun</name>
    <message>
        <source>Dorvane is not running, and cannot be started from here.</source>
        <translation>Dorvane ne tourne pas et ne peut pas être lancé d&apos;ici.</translation>
    </message>
    <message>
        <source>Dorvane is running but does not answer on the session bus.</source>
        <translation>Dorvane tourne mais ne répond pas sur le bus de session.</translation>
    </message>
    <message>
        <source>Dorvane is running, but no session bus is there to reach it by.</source>
        <translation>Dorvane tourne, mais aucun bus de session ne permet de le joindre.</translation>
    </message>
    <message>
        <source>Dorvane is not running.</source>
        <translation>Dorvane ne tourne pas.</translation>
    </message>
    <message>
        <source>The list of alarms Dorvane answered with is not valid JSON.</source>
        <translation>La liste des alarmes renvoyée par Dorvane n&apos;est pas du JSON valide.</translation>
    </message>
</context>
<context>
    <name>ConversionsFile</name>
    <message>
        <source>Encountered the following error while loading conversions file:</source>
        <translation>L&apos;erreur suivante s&apos;est produite au chargement du fichier des conversions&#xa0;:</translation>
    </message>
    <message>
        <source>The conversions file will be regenerated.</source>
        <translation>Le fichier des conversions va être recréé.</translation>
    </message>
    <message>
        <source>Conversion specifier check value is invalid, regenerating conversions file.</source>
        <translation>L&apos;identifiant du fichier des conversions est invalide, le fichier des conversions est recréé.</translation>
    </message>
    <message>
        <source>Sequence mismatch (exp=%1, got=%2), regenerating conversions file.</source>
        <translation>Numéro hors séquence (attendu=%1, lu=%2), le fichier des conversions est recréé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number from -32768 to 32767 (%2).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre entier de -32768 à 32767 (%2).</translation>
    </message>
    <message>
        <source>the header&apos;s specifier</source>
        <translation>l&apos;identifiant de l&apos;en-tête</translation>
    </message>
    <message>
        <source>the count of conversions in the header</source>
        <translation>le nombre de conversions de l&apos;en-tête</translation>
    </message>
    <message>
        <source>the check number in the header</source>
        <translation>le nombre de contrôle de l&apos;en-tête</translation>
    </message>
    <message>
        <source>The header&apos;s specifier is &quot;%1&quot;, not &quot;%2&quot;.</source>
        <translation>L&apos;identifiant de l&apos;en-tête est «&#xa0;%1&#xa0;», et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>The count of conversions in the header is %1; there must be at least one.</source>
        <translation>Le nombre de conversions de l&apos;en-tête est %1&#xa0;; il en faut au moins une.</translation>
    </message>
    <message>
        <source>record %1 of %2</source>
        <translation>enregistrement %1 sur %2</translation>
    </message>
    <message>
        <source>the sequence number of %1</source>
        <translation>le numéro de séquence de %1</translation>
    </message>
    <message>
        <source>Record %1 carries the sequence number %2.</source>
        <translation>L&apos;enregistrement %1 porte le numéro de séquence %2.</translation>
    </message>
    <message>
        <source>The file ends early, before %1.</source>
        <translation>Le fichier se termine trop tôt, avant %1.</translation>
    </message>
    <message>
        <source>%1 leads outside Dorvane&apos;s data folder (%2).</source>
        <translation>%1 mène hors du dossier de données de Dorvane (%2).</translation>
    </message>
    <message>
        <source>%1 is %2, not a regular file.</source>
        <translation>%1 est %2, et non un fichier ordinaire.</translation>
    </message>
    <message>
        <source>%1 is larger than %2 bytes, more than any conversions file holds.</source>
        <translation>%1 dépasse %2 octets, plus que ne contient aucun fichier des conversions.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>it leads outside Dorvane&apos;s data folder (%1)</source>
        <translation>il mène hors du dossier de données de Dorvane (%1)</translation>
    </message>
    <message>
        <source>The conversions file could not be written:</source>
        <translation>Le fichier des conversions n&apos;a pas pu être écrit&#xa0;:</translation>
    </message>
    <message>
        <source>The default conversions are used until Dorvane is started again.</source>
        <translation>Les conversions par défaut sont utilisées jusqu&apos;au prochain démarrage de Dorvane.</translation>
    </message>
    <message>
        <source>The conversions file %1 cannot be used:</source>
        <translation>Le fichier des conversions %1 est inutilisable&#xa0;:</translation>
    </message>
    <message>
        <source>It could not be kept as %1 (%2), so it was left as it is. The default conversions are used until Dorvane is started again.</source>
        <translation>Il n&apos;a pas pu être conservé sous %1 (%2), il a donc été laissé tel quel. Les conversions par défaut sont utilisées jusqu&apos;au prochain démarrage de Dorvane.</translation>
    </message>
    <message>
        <source>The old file was kept as %1.</source>
        <translation>L&apos;ancien fichier a été conservé sous %1.</translation>
    </message>
</context>
<context>
    <name>DeferMenu</name>
    <message>
        <source>Five minutes</source>
        <translation>Cinq minutes</translation>
    </message>
    <message>
        <source>Fifteen minutes</source>
        <translation>Quinze minutes</translation>
    </message>
    <message>
        <source>Half an hour</source>
        <translation>Une demi-heure</translation>
    </message>
    <message>
        <source>An h&amp;our</source>
        <translation>Une &amp;heure</translation>
    </message>
    <message>
        <source>Two hours</source>
        <translation>Deux heures</translation>
    </message>
    <message>
        <source>Six hours</source>
        <translation>Six heures</translation>
    </message>
    <message>
        <source>A &amp;day</source>
        <translation>Un &amp;jour</translation>
    </message>
    <message>
        <source>Two days</source>
        <translation>Deux jours</translation>
    </message>
    <message>
        <source>A w&amp;eek</source>
        <translation>Une &amp;semaine</translation>
    </message>
    <message>
        <source>A fo&amp;rtnight</source>
        <translation>&amp;Quinze jours</translation>
    </message>
    <message>
        <source>A mo&amp;nth</source>
        <translation>Un &amp;mois</translation>
    </message>
    <message>
        <source>Three months</source>
        <translation>Trois mois</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Six mois</translation>
    </message>
    <message>
        <source>A &amp;year</source>
        <translation>Un &amp;an</translation>
    </message>
    <message>
        <source>Until next &amp;Monday</source>
        <translation>Jusqu&apos;à &amp;lundi prochain</translation>
    </message>
    <message>
        <source>Until next &amp;Tuesday</source>
        <translation>Jusqu&apos;à ma&amp;rdi prochain</translation>
    </message>
    <message>
        <source>Until next &amp;Wednesday</source>
        <translation>Jusqu&apos;à mer&amp;credi prochain</translation>
    </message>
    <message>
        <source>Until next T&amp;hursday</source>
        <translation>Jusqu&apos;à je&amp;udi prochain</translation>
    </message>
    <message>
        <source>Until next &amp;Friday</source>
        <translation>Jusqu&apos;à &amp;vendredi prochain</translation>
    </message>
    <message>
        <source>Until next &amp;Saturday</source>
        <translation>Jusqu&apos;à sam&amp;edi prochain</translation>
    </message>
    <message>
        <source>Until next S&amp;unday</source>
        <translation>Jusqu&apos;à &amp;dimanche prochain</translation>
    </message>
</context>
<context>
    <name>Deferral</name>
    <message>
        <source>MustAbort: Alarm date is later than 2100, can&apos;t do it!</source>
        <translation>MustAbort: la date de l&apos;alarme dépasse 2100, impossible&#xa0;!</translation>
    </message>
    <message>
        <source>MustAbort: Defer minute value is out of range...</source>
        <translation>MustAbort: minute du report hors limites...</translation>
    </message>
    <message>
        <source>MustAbort: Defer hour value is out of range...</source>
        <translation>MustAbort: heure du report hors limites...</translation>
    </message>
    <message>
        <source>MustAbort: Defer day value is out of range...</source>
        <translation>MustAbort: jour du report hors limites...</translation>
    </message>
    <message>
        <source>MustAbort: Defer month value is out of range...</source>
        <translation>MustAbort: mois du report hors limites...</translation>
    </message>
    <message>
        <source>Alarm deferred until </source>
        <translation>Alarme reportée au </translation>
    </message>
</context>
<context>
    <name>Desktop</name>
    <message>
        <source>The desktop has no program to open addresses (xdg-open is not installed)</source>
        <translation>Le bureau n&apos;a aucun programme pour ouvrir les adresses (xdg-open n&apos;est pas installé)</translation>
    </message>
    <message>
        <source>The desktop could not start a program to open it</source>
        <translation>Le bureau n&apos;a pas pu lancer de programme pour l&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>GStreamerAlarmSound</name>
    <message>
        <source>the file is missing</source>
        <translation>le fichier est absent</translation>
    </message>
    <message>
        <source>it is %1, not a sound file</source>
        <translation>c&apos;est %1, et non un fichier son</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is larger than 100 MB</source>
        <translation>le fichier dépasse 100&#xa0;Mo</translation>
    </message>
    <message>
        <source>the sound player installed is of another version</source>
        <translation>le lecteur de sons installé est d&apos;une autre version</translation>
    </message>
    <message>
        <source>the sound theme has no sound of that name</source>
        <translation>le thème sonore n&apos;a pas de son de ce nom</translation>
    </message>
    <message>
        <source>could not play %1: %2</source>
        <translation>impossible de jouer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the sound player could not be started (%1)</source>
        <translation>le lecteur de sons n&apos;a pas pu être lancé (%1)</translation>
    </message>
    <message>
        <source>the sound player stopped unexpectedly</source>
        <translation>le lecteur de sons s&apos;est arrêté de façon inattendue</translation>
    </message>
</context>
<context>
    <name>GammaProfiles</name>
    <message>
        <source>Dorvane&apos;s Gamma Correction</source>
        <translation>Correction gamma de Dorvane</translation>
    </message>
    <message>
        <source>Sanity error while loading gamma profile &apos;%1&apos;, will not set this profile as it would most likely result in a BLACK screen!</source>
        <translation>Valeurs aberrantes dans le profil gamma &apos;%1&apos;&#xa0;; ce profil ne sera pas appliqué car il donnerait très probablement un écran NOIR&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry, it is not possible to set up gamma correction with your current display hardware.</source>
        <translation>Désolé, la correction gamma est impossible avec votre matériel d&apos;affichage actuel.</translation>
    </message>
    <message>
        <source>Sorry, gamma correction is only possible in 24 or 32 bit (16 million colour) resolutions at this time.</source>
        <translation>Désolé, la correction gamma n&apos;est possible pour l&apos;instant qu&apos;en 24 ou 32 bits (16 millions de couleurs).</translation>
    </message>
    <message>
        <source>The display gamma will be duly corrected when you return to a 24 or 32 bit resolution...</source>
        <translation>Le gamma de l&apos;écran sera corrigé dès le retour en 24 ou 32 bits...</translation>
    </message>
    <message>
        <source>Unable to set gamma correct, as the specified file (&apos;%1&apos;) does not exist.</source>
        <translation>Impossible d&apos;appliquer la correction gamma, car le fichier indiqué (&apos;%1&apos;) n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Disabling gamma correction.</source>
        <translation>La correction gamma est désactivée.</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>The help page %1 could not be found.</source>
        <translation>La page d&apos;aide %1 est introuvable.</translation>
    </message>
    <message>
        <source>The help page %1 is %2, not a page.</source>
        <translation>La page d&apos;aide %1 est %2, pas une page.</translation>
    </message>
    <message>
        <source>The help page %1 cannot be read (%2).</source>
        <translation>La page d&apos;aide %1 ne peut pas être lue (%2).</translation>
    </message>
</context>
<context>
    <name>ImportantWakeUps</name>
    <message>
        <source>Dorvane cannot wake this computer from suspend for important alarms:</source>
        <translation>Dorvane ne peut pas sortir cet ordinateur de la veille pour les alarmes importantes&#xa0;:</translation>
    </message>
    <message>
        <source>Important alarms still ring while the computer is awake, and at once when it resumes.</source>
        <translation>Les alarmes importantes sonnent toujours tant que l&apos;ordinateur est éveillé, et dès sa sortie de veille.</translation>
    </message>
    <message>
        <source>To let Dorvane wake the computer, install it from its package (which gives its helper dorvane-wake the wake-alarm capability) or run it in a session that has CAP_WAKE_ALARM (systemd 254 or later gives local sessions that capability). To stop this notice, untick &quot;%1&quot; in the tray menu.</source>
        <translation>Pour que Dorvane puisse réveiller l&apos;ordinateur, installez-le depuis son paquet (qui donne à son assistant dorvane-wake la capacité de réveil) ou lancez-le dans une session qui dispose de CAP_WAKE_ALARM (systemd 254 ou plus récent donne cette capacité aux sessions locales). Pour ne plus voir cet avis, décochez «&#xa0;%1&#xa0;» dans le menu de la zone de notification.</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>section header without &quot;]&quot;</source>
        <translation>en-tête de section sans «&#xa0;]&#xa0;»</translation>
    </message>
    <message>
        <source>no &quot;=&quot; in the line</source>
        <translation>pas de «&#xa0;=&#xa0;» dans la ligne</translation>
    </message>
    <message>
        <source>a value without a key</source>
        <translation>une valeur sans clé</translation>
    </message>
    <message>
        <source>unbalanced double quote</source>
        <translation>guillemet double non fermé</translation>
    </message>
</context>
<context>
    <name>IniSettingsStore</name>
    <message>
        <source>is not a regular file</source>
        <translation>n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>is larger than %1 MB (%2 bytes), far more than any settings file holds</source>
        <translation>dépasse %1&#xa0;Mo (%2 octets), bien plus que ne contient un fichier de réglages</translation>
    </message>
    <message>
        <source>cannot be read (%1)</source>
        <translation>ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>cannot write %1 (%2)</source>
        <translation>impossible d&apos;écrire %1 (%2)</translation>
    </message>
    <message>
        <source>The settings file %1 %2, so nothing could be read from it.</source>
        <translation>Le fichier de réglages %1 %2, rien n&apos;a donc pu y être lu.</translation>
    </message>
    <message>
        <source>The settings file %1 %2,</source>
        <translation>Le fichier de réglages %1 %2,</translation>
    </message>
    <message>
        <source>so no alarms or settings were read from it, and nothing will be saved over it.</source>
        <translation>aucune alarme ni aucun réglage n&apos;y a donc été lu, et rien ne sera enregistré par-dessus.</translation>
    </message>
    <message>
        <source>Please move it out of the way and start Dorvane again.</source>
        <translation>Déplacez-le ailleurs et relancez Dorvane.</translation>
    </message>
    <message>
        <source>, and %1 more</source>
        <translation>, et %1 de plus</translation>
    </message>
    <message>
        <source>A copy of the damaged file was kept as %1.</source>
        <translation>Une copie du fichier endommagé a été conservée sous %1.</translation>
    </message>
    <message>
        <source>No copy of the damaged file could be kept.</source>
        <translation>Aucune copie du fichier endommagé n&apos;a pu être conservée.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged (%2),</source>
        <translation>Le fichier de réglages %1 est endommagé (%2),</translation>
    </message>
    <message>
        <source>so it was read line by line and everything that could be read was kept.</source>
        <translation>il a donc été lu ligne par ligne et tout ce qui pouvait l&apos;être a été conservé.</translation>
    </message>
    <message>
        <source>Please check your alarms...</source>
        <translation>Vérifiez vos alarmes...</translation>
    </message>
    <message>
        <source>%1 %2, so nothing was saved over it</source>
        <translation>%1 %2, rien n&apos;a donc été enregistré par-dessus</translation>
    </message>
    <message>
        <source>cannot keep a copy of the damaged %1, so nothing was saved over it</source>
        <translation>impossible de conserver une copie du fichier endommagé %1, rien n&apos;a donc été enregistré par-dessus</translation>
    </message>
    <message>
        <source>cannot keep a copy of %1, so nothing was saved over it</source>
        <translation>impossible de conserver une copie de %1, rien n&apos;a donc été enregistré par-dessus</translation>
    </message>
</context>
<context>
    <name>LogindSleep</name>
    <message>
        <source>Arming the wake-up for the next important alarm</source>
        <translation>Réglage du réveil pour la prochaine alarme importante</translation>
    </message>
    <message>
        <source>A reminder waits for an answer</source>
        <translation>Un rappel attend une réponse</translation>
    </message>
</context>
<context>
    <name>MissedAlarms</name>
    <message>
        <source>You have 1 missed alarm.</source>
        <translation>Vous avez manqué 1 alarme.</translation>
    </message>
    <message>
        <source>Would you like to review it now?</source>
        <translation>Voulez-vous la revoir maintenant&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>You have %n missed alarms.</source>
        <translation>
            <numerusform>Vous avez manqué %n alarme.</numerusform>
            <numerusform>Vous avez manqué %n alarmes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Would you like to review them now?</source>
        <translation>Voulez-vous les revoir maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Alarm set for %1, at %2.</source>
        <translation>Alarme réglée pour le %1, à %2.</translation>
    </message>
    <message>
        <source>The message begins:</source>
        <translation>Le message commence par&#xa0;:</translation>
    </message>
    <message>
        <source>Setting next repeat time.</source>
        <translation>Réglage de la prochaine répétition.</translation>
    </message>
    <message>
        <source>Would you like to delete this expired alarm?</source>
        <translation>Voulez-vous supprimer cette alarme expirée&#xa0;?</translation>
    </message>
</context>
<context>
    <name>QuickTimer</name>
    <message>
        <source>A timer cannot run backwards: &quot;%1&quot; is negative.</source>
        <translation>Un minuteur ne peut pas reculer&#xa0;: «&#xa0;%1&#xa0;» est négatif.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a duration; give hours, minutes and seconds as in 25m, 1h30m, 90s or 2h.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une durée&#xa0;; indiquez heures, minutes et secondes comme dans 25m, 1h30m, 90s ou 2h.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is too long: a timer runs for at most 68 years, and Dorvane keeps alarms up to the year 2100.</source>
        <translation>«&#xa0;%1&#xa0;» est trop long&#xa0;: un minuteur dure au plus 68&#xa0;ans, et Dorvane gère les alarmes jusqu&apos;en 2100.</translation>
    </message>
    <message>
        <source>A timer must run for at least one second, not &quot;%1&quot;.</source>
        <translation>Un minuteur doit durer au moins une seconde, pas «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1&#xa0;minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n&#xa0;minute</numerusform>
            <numerusform>%n&#xa0;minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1&#xa0;seconde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n&#xa0;seconde</numerusform>
            <numerusform>%n&#xa0;secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Timer: %1 and %2</source>
        <translation>Minuteur&#xa0;: %1 et %2</translation>
    </message>
    <message>
        <source>Timer: %1</source>
        <translation>Minuteur&#xa0;: %1</translation>
    </message>
    <message>
        <source>A timer must run for at least one second.</source>
        <translation>Un minuteur doit durer au moins une seconde.</translation>
    </message>
    <message>
        <source>The timer would end after the year 2100, and Dorvane keeps alarms up to the year 2100.</source>
        <translation>Le minuteur se terminerait après l&apos;an 2100, et Dorvane gère les alarmes jusqu&apos;en 2100.</translation>
    </message>
</context>
<context>
    <name>Radix</name>
    <message>
        <source>Overflow</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Negative number</source>
        <translation>Nombre négatif</translation>
    </message>
    <message>
        <source>Not a denary number</source>
        <translation>Pas un nombre décimal</translation>
    </message>
    <message>
        <source>Not a hex number</source>
        <translation>Pas un nombre hexa</translation>
    </message>
    <message>
        <source>Not an octal number</source>
        <translation>Pas un nombre octal</translation>
    </message>
    <message>
        <source>Not a binary number</source>
        <translation>Pas un nombre binaire</translation>
    </message>
    <message>
        <source>Not a segment address</source>
        <translation>Pas une adresse segmentée</translation>
    </message>
    <message>
        <source>Number too big</source>
        <translation>Nombre trop grand</translation>
    </message>
    <message>
        <source>Too big</source>
        <translation>Trop grand</translation>
    </message>
    <message>
        <source>Segment value is too large - 0x0000 to 0xFFFF...</source>
        <translation>Segment trop grand - 0x0000 à 0xFFFF...</translation>
    </message>
    <message>
        <source>Segment offset is too large - 0x0000 to 0xFFFF...</source>
        <translation>Offset trop grand - 0x0000 à 0xFFFF...</translation>
    </message>
    <message>
        <source>Segment address is too large! You may only address up to a megabyte using 20 bit segmented addressing; therefore the largest address is FFFF:000F or F000:FFFF, both of which equal 1048575 (in base 10).</source>
        <translation>Adresse segmentée trop grande&#xa0;! L&apos;adressage segmenté sur 20 bits ne couvre qu&apos;un mégaoctet&#xa0;; la plus grande adresse est donc FFFF:000F ou F000:FFFF, toutes deux égales à 1048575 (en base 10).</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>une socket</translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
</context>
<context>
    <name>Reminder</name>
    <message>
        <source>Meep! Meep! Meep! [IMPORTANT alarm]</source>
        <translation>Bip&#xa0;! Bip&#xa0;! Bip&#xa0;! [alarme IMPORTANTE]</translation>
    </message>
    <message>
        <source>Meep! Meep! Meep!</source>
        <translation>Bip&#xa0;! Bip&#xa0;! Bip&#xa0;!</translation>
    </message>
    <message>
        <source>Alarm originally set for %1:</source>
        <translation>Alarme réglée à l&apos;origine pour %1&#xa0;:</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in an hour)</source>
        <translation>(répétition dans une heure)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a day)</source>
        <translation>(répétition dans un jour)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a week)</source>
        <translation>(répétition dans une semaine)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in 2 weeks)</source>
        <translation>(répétition dans 2 semaines)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a month)</source>
        <translation>(répétition dans un mois)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in 3 months)</source>
        <translation>(répétition dans 3 mois)</translation>
    </message>
    <message>
        <source>(alarm will autorepeat in a year)</source>
        <translation>(répétition dans un an)</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>Dorvane is already running...</source>
        <translation>Dorvane tourne déjà...</translation>
    </message>
    <message>
        <source>Dorvane cannot start: its lock file</source>
        <translation>Dorvane ne peut pas démarrer&#xa0;: son fichier de verrou</translation>
    </message>
    <message>
        <source>is %1, not a file. Remove or rename it, then start Dorvane again.</source>
        <translation>est %1, et non un fichier. Supprimez-le ou renommez-le, puis relancez Dorvane.</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <source>the system refused it</source>
        <translation>le système l&apos;a refusé</translation>
    </message>
    <message>
        <source>cannot be created (%1), so Dorvane cannot tell whether another copy is running.</source>
        <translation>ne peut pas être créé (%1), Dorvane ne peut donc pas savoir si une autre copie tourne.</translation>
    </message>
</context>
<context>
    <name>TimeZoneTweak</name>
    <message>
        <source>The time-zone tweak setting &quot;%1&quot; reads &quot;%2&quot;.</source>
        <translation>Le réglage «&#xa0;%1&#xa0;» de l&apos;ajustement de fuseau horaire vaut «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>Its difference of %1 hours is outside the range -23 to 23 hours, so it is ignored and no time-zone tweak is applied.</source>
        <translation>Son écart de %1 heures sort de l&apos;intervalle de -23 à 23 heures&#xa0;; il est donc ignoré et aucun ajustement de fuseau horaire n&apos;est appliqué.</translation>
    </message>
    <message>
        <source>Please correct the setting and restart Dorvane.</source>
        <translation>Corrigez ce réglage et redémarrez Dorvane.</translation>
    </message>
</context>
<context>
    <name>TimerMenu</name>
    <message>
        <source>&amp;5 minutes</source>
        <translation>&amp;5 minutes</translation>
    </message>
    <message>
        <source>1&amp;0 minutes</source>
        <translation>1&amp;0 minutes</translation>
    </message>
    <message>
        <source>15 m&amp;inutes</source>
        <translation>15 m&amp;inutes</translation>
    </message>
    <message>
        <source>&amp;30 minutes</source>
        <translation>&amp;30 minutes</translation>
    </message>
    <message>
        <source>&amp;60 minutes</source>
        <translation>&amp;60 minutes</translation>
    </message>
    <message>
        <source>&amp;Other...</source>
        <translation>&amp;Autre durée...</translation>
    </message>
</context>
<context>
    <name>TrayIcon</name>
    <message numerus="yes">
        <source>%n alarms. LEFT button for alarm list, or RIGHT for menu...</source>
        <translation>
            <numerusform>%n alarme. Bouton GAUCHE pour la liste des alarmes, DROIT pour le menu...</numerusform>
            <numerusform>%n alarmes. Bouton GAUCHE pour la liste des alarmes, DROIT pour le menu...</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Alarms...</source>
        <translation>&amp;Alarmes...</translation>
    </message>
    <message>
        <source>A&amp;dd an alarm...</source>
        <translation>A&amp;jouter une alarme...</translation>
    </message>
    <message>
        <source>&amp;Wake for important alarms</source>
        <translation>&amp;Réveiller pour les alarmes importantes</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>About Dorvane</source>
        <translation>À propos de Dorvane</translation>
    </message>
    <message>
        <source>E&amp;xit Dorvane</source>
        <translation>&amp;Quitter Dorvane</translation>
    </message>
    <message>
        <source>&amp;Utilities</source>
        <translation>&amp;Utilitaires</translation>
    </message>
    <message>
        <source>&amp;Remind me in</source>
        <translation>Me rappeler &amp;dans</translation>
    </message>
</context>
<context>
    <name>UtilitiesMenu</name>
    <message>
        <source>&amp;Battery monitor...</source>
        <translation>Moniteur de &amp;batterie...</translation>
    </message>
    <message>
        <source>&amp;Conversions...</source>
        <translation>&amp;Conversions...</translation>
    </message>
    <message>
        <source>&amp;Gamma correction...</source>
        <translation>Correction &amp;gamma...</translation>
    </message>
    <message>
        <source>&amp;Number conversions...</source>
        <translation>Conversions de &amp;nombres...</translation>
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
        <translation>lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>dim</translation>
    </message>
    <message>
        <source>The list of days is empty; give days such as mon-fri, mon,wed,fri or weekend.</source>
        <translation>La liste des jours est vide&#xa0;; indiquez des jours comme mon-fri, mon,wed,fri ou weekend.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a day of the week; use mon, tue, wed, thu, fri, sat, sun, a run such as mon-fri, weekdays or weekend.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un jour de la semaine&#xa0;; utilisez mon, tue, wed, thu, fri, sat, sun, une suite comme mon-fri, weekdays ou weekend.</translation>
    </message>
</context>
<context>
    <name>dorvane::AboutDialog</name>
    <message>
        <source>About Dorvane</source>
        <translation>À propos de Dorvane</translation>
    </message>
    <message>
        <source>An alarm clock that lives in the notification area.</source>
        <translation>Un réveil qui loge dans la zone de notification.</translation>
    </message>
    <message>
        <source>Double-click to open</source>
        <translation>Double-cliquer pour ouvrir</translation>
    </message>
    <message>
        <source>Dorvane comes with no warranty of any kind. Do not rely on it alone for anything that must not be missed.</source>
        <translation>Dorvane est fourni sans aucune garantie. Ne comptez pas sur lui seul pour ce qui ne doit surtout pas être manqué.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Unable to load &apos;%1&apos; : %2 (Error %3)</source>
        <translation>Impossible de charger &apos;%1&apos;&#xa0;: %2 (erreur %3)</translation>
    </message>
</context>
<context>
    <name>dorvane::AlarmEditorDialog</name>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Ring until answered</source>
        <translation>Sonner jusqu&apos;à la réponse</translation>
    </message>
    <message>
        <source> %</source>
        <translation>&#xa0;%</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>Fade-in</source>
        <translation>Fondu</translation>
    </message>
    <message>
        <source>Sound:</source>
        <translation>Son&#xa0;:</translation>
    </message>
    <message>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <source>Fade-in:</source>
        <translation>Fondu&#xa0;:</translation>
    </message>
    <message>
        <source>Beep</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>Choose the alarm&apos;s sound</source>
        <translation>Choisir le son de l&apos;alarme</translation>
    </message>
    <message>
        <source>Sound files (*.ogg *.oga *.opus *.flac *.wav *.mp3);;All files (*)</source>
        <translation>Fichiers son (*.ogg *.oga *.opus *.flac *.wav *.mp3);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>Arrê&amp;ter</translation>
    </message>
    <message>
        <source>Hourly</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Toutes les semaines</translation>
    </message>
    <message>
        <source>Fortnightly</source>
        <translation>Tous les quinze jours</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Tous les mois</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Tous les trimestres</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Tous les ans</translation>
    </message>
    <message>
        <source>Set an alarm</source>
        <translation>Régler une alarme</translation>
    </message>
    <message>
        <source>Set date, time, and options...</source>
        <translation>Date, heure et options...</translation>
    </message>
    <message>
        <source>At alarm time, display this message...</source>
        <translation>À l&apos;heure de l&apos;alarme, afficher ce message...</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Important alarm</source>
        <translation>Alarme importante</translation>
    </message>
    <message>
        <source>Repeating alarm</source>
        <translation>Alarme répétée</translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
    <message>
        <source>h</source>
        <translation>h</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Heure</translation>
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
        <translation>L&apos;éditeur d&apos;alarmes est déjà ouvert, terminez-y d&apos;abord ce que vous faites avant d&apos;ajouter une alarme...</translation>
    </message>
    <message>
        <source>You are already using the alarm editor, please finish what you are doing before editing an alarm...</source>
        <translation>L&apos;éditeur d&apos;alarmes est déjà ouvert, terminez-y d&apos;abord ce que vous faites avant de modifier une alarme...</translation>
    </message>
    <message>
        <source>Edit alarm #%1</source>
        <translation>Modifier l&apos;alarme n°%1</translation>
    </message>
    <message>
        <source>The &apos;PM&apos; option does not need to be ticked if you are entering the time in 24 hour mode.</source>
        <translation>Inutile de cocher l&apos;option «&#xa0;PM&#xa0;» si vous saisissez l&apos;heure au format 24&#xa0;heures.</translation>
    </message>
    <message>
        <source>Workdays</source>
        <translation>Jours ouvrés</translation>
    </message>
    <message>
        <source>Weekend</source>
        <translation>Week-end</translation>
    </message>
</context>
<context>
    <name>dorvane::AlarmListWindow</name>
    <message>
        <source>Internal error: We were called to regenerate the alarm list, but no alarms have been set!</source>
        <translation>Erreur interne&#xa0;: il fallait reconstruire la liste des alarmes, mais aucune alarme n&apos;est réglée&#xa0;!</translation>
    </message>
    <message>
        <source>This error is NOT critical, simply add an alarm and try again!</source>
        <translation>Cette erreur n&apos;est PAS grave, ajoutez simplement une alarme et réessayez&#xa0;!</translation>
    </message>
    <message>
        <source>However, I&apos;d appreciate it (a lot) if you could let me know how you got this message to appear; please email me at:</source>
        <translation>J&apos;apprécierais toutefois (beaucoup) que vous me disiez comment ce message est apparu&#xa0;; écrivez-moi à&#xa0;:</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>&amp;Edit selected</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Delete selected</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Create &amp;new</source>
        <translation>&amp;Créer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Actual time</source>
        <translation>Heure vraie</translation>
    </message>
    <message>
        <source>There are no alarms currently set...</source>
        <translation>Aucune alarme n&apos;est réglée pour le moment...</translation>
    </message>
    <message>
        <source>Would you like to create a new alarm?</source>
        <translation>Voulez-vous créer une nouvelle alarme&#xa0;?</translation>
    </message>
</context>
<context>
    <name>dorvane::AlarmRequests</name>
    <message>
        <source>The volume must be from 10 to 100 percent, not %1.</source>
        <translation>Le volume doit être compris entre 10 et 100 pour cent, et non %1.</translation>
    </message>
    <message>
        <source>The fade-in must be from 0 to 120 seconds, not %1.</source>
        <translation>La montée progressive doit durer de 0 à 120 secondes, et non %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a sound file&apos;s full path nor the name of a sound of the desktop&apos;s sound theme.</source>
        <translation>«&#xa0;%1&#xa0;» n’est ni le chemin complet d’un fichier son ni le nom d’un son du thème sonore du bureau.</translation>
    </message>
    <message>
        <source>The alarm table is full (%1 alarms); delete an alarm before setting another.</source>
        <translation>La table des alarmes est pleine (%1 alarmes)&#xa0;; supprimez une alarme avant d&apos;en régler une autre.</translation>
    </message>
    <message>
        <source>An alarm message can be at most %1 characters long; this one has %2.</source>
        <translation>Un message d&apos;alarme compte au plus %1 caractères&#xa0;; celui-ci en a %2.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a repeat.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une répétition.</translation>
    </message>
    <message>
        <source>%1: the alarms could not be saved (%2).</source>
        <translation>%1&#xa0;: les alarmes n&apos;ont pas pu être enregistrées (%2).</translation>
    </message>
    <message>
        <source>There is no alarm %1: no alarms are set.</source>
        <translation>Il n&apos;y a pas d&apos;alarme %1&#xa0;: aucune alarme n&apos;est réglée.</translation>
    </message>
    <message>
        <source>There is no alarm %1; the alarms are numbered 1 to %2.</source>
        <translation>Il n&apos;y a pas d&apos;alarme %1&#xa0;; les alarmes sont numérotées de 1 à %2.</translation>
    </message>
    <message>
        <source>The alarm was not set</source>
        <translation>L&apos;alarme n&apos;a pas été réglée</translation>
    </message>
    <message>
        <source>Alarm %1 was not deleted</source>
        <translation>L&apos;alarme %1 n&apos;a pas été supprimée</translation>
    </message>
    <message>
        <source>Alarm %1 deleted.</source>
        <translation>Alarme %1 supprimée.</translation>
    </message>
    <message>
        <source>Alarm %1 was not deferred</source>
        <translation>L&apos;alarme %1 n&apos;a pas été reportée</translation>
    </message>
    <message>
        <source>Alarm %1 could not be deferred.</source>
        <translation>L&apos;alarme %1 n&apos;a pas pu être reportée.</translation>
    </message>
    <message>
        <source>No alarms are set.</source>
        <translation>Aucune alarme n&apos;est réglée.</translation>
    </message>
    <message>
        <source>important</source>
        <translation>importante</translation>
    </message>
    <message>
        <source>Alarm %1 was not skipped</source>
        <translation>L&apos;alarme %1 n&apos;a pas été sautée</translation>
    </message>
    <message>
        <source>Alarm %1 was not skipped: %2</source>
        <translation>L&apos;alarme %1 n&apos;a pas été sautée&#xa0;: %2</translation>
    </message>
    <message>
        <source>The timer was not set</source>
        <translation>Le minuteur n&apos;a pas été réglé</translation>
    </message>
</context>
<context>
    <name>dorvane::BatteryGraphWindow</name>
    <message>
        <source>Battery monitor</source>
        <translation>Moniteur de batterie</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <translation>A&amp;ctualiser</translation>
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
        <translation>--sound demande un fichier son ou le nom d’un son du thème sonore du bureau.</translation>
    </message>
    <message>
        <source>--volume needs a whole number of percent from 10 to 100.</source>
        <translation>--volume demande un nombre entier de 10 à 100 pour cent.</translation>
    </message>
    <message>
        <source>--fade needs a whole number of seconds from 0 to 120.</source>
        <translation>--fade demande un nombre entier de 0 à 120 secondes.</translation>
    </message>
    <message>
        <source>--sound needs a sound file or the name of a sound of the desktop&apos;s sound theme, not an empty text.</source>
        <translation>--sound demande un fichier son ou le nom d’un son du thème sonore du bureau, et non un texte vide.</translation>
    </message>
    <message>
        <source>--volume must be a whole number of percent from 10 to 100, not &quot;%1&quot;.</source>
        <translation>--volume doit être un nombre entier de 10 à 100 pour cent, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--fade must be a whole number of seconds from 0 to 120, not &quot;%1&quot;.</source>
        <translation>--fade doit être un nombre entier de 0 à 120 secondes, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>The time must be given as YYYY-MM-DD HH:MM (for example 2027-01-31 07:45), not &quot;%1&quot;.</source>
        <translation>L&apos;heure doit être donnée sous la forme YYYY-MM-DD HH:MM (par exemple 2027-01-31 07:45), et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an alarm number (1, 2, ... as --list shows them).</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un numéro d&apos;alarme (1, 2, ... comme les montre --list).</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a deferral; use one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un report&#xa0;; choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>--repeat needs one of: %1.</source>
        <translation>--repeat attend l&apos;une des valeurs&#xa0;: %1.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a repeat; use one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une répétition&#xa0;; choisissez parmi&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Unknown or misplaced option &quot;%1&quot;; see dorvane --help.</source>
        <translation>Option inconnue ou mal placée «&#xa0;%1&#xa0;»&#xa0;; voir dorvane --help.</translation>
    </message>
    <message>
        <source>There is no such date as %1.</source>
        <translation>La date %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Dorvane keeps alarms up to the year 2100.</source>
        <translation>Dorvane gère les alarmes jusqu&apos;en 2100.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;; see dorvane --help.</source>
        <translation>Commande inconnue «&#xa0;%1&#xa0;»&#xa0;; voir dorvane --help.</translation>
    </message>
    <message>
        <source>%1 needs 1 argument; see dorvane --help.</source>
        <translation>%1 attend 1 argument&#xa0;; voir dorvane --help.</translation>
    </message>
    <message numerus="yes">
        <source>%1 needs %n arguments; see dorvane --help.</source>
        <translation>
            <numerusform>%1 attend %n argument&#xa0;; voir dorvane --help.</numerusform>
            <numerusform>%1 attend %n arguments&#xa0;; voir dorvane --help.</numerusform>
        </translation>
    </message>
    <message>
        <source>--days keeps a daily alarm to some days of the week; it cannot go with the repeat &quot;%1&quot;.</source>
        <translation>--days limite une alarme quotidienne à certains jours de la semaine&#xa0;; il ne va pas avec la répétition «&#xa0;%1&#xa0;».</translation>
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
        <translation>Usage&#xa0;: dorvane [COMMANDE]
Sans commande, lance Dorvane dans la zone de notification.

Commandes (un Dorvane en cours les exécute&#xa0;; sans lui, les alarmes du
fichier de réglages sont modifiées directement)&#xa0;:
  --add &apos;YYYY-MM-DD HH:MM&apos; MESSAGE [--important] [--tweak]
        [--repeat hourly|daily|weekly|fortnightly|monthly|quarterly|yearly]
        [--days mon-fri|mon,wed,fri|weekdays|weekend|...]
        [--sound NOM|FICHIER] [--ring] [--volume 10-100] [--fade 0-120]
                      règle une alarme&#xa0;; --sound joue un son du thème du
                      bureau (un NOM) ou un FICHIER (une valeur avec un / ou
                      une extension), --ring le répète jusqu&apos;à la réponse,
                      --volume en pour cent, --fade sa montée en secondes&#xa0;;
                      --days limite une alarme quotidienne à ces jours&#xa0;;
                      une heure seule (HH:MM) est sa prochaine venue&#xa0;:
                      aujourd&apos;hui ou demain
  --list [--json]     liste les alarmes avec leurs numéros
  --show N            décrit l&apos;alarme N
  --delete N          supprime l&apos;alarme N
  --defer N QUOI      reporte l&apos;alarme N&#xa0;: m5 m15 m30 h1 h2 h6 d1 d2 d7 d14 d28
                      d84 d168 d365 mon tue wed thu fri sat sun
  --skip N            saute la prochaine fois de l&apos;alarme répétée N
  --in DURÉE [MESSAGE] [--important] [--sound NOM|FICHIER] [--ring]
        [--volume 10-100] [--fade 0-120]
                      règle un minuteur qui sonne dans DURÉE, à la seconde
                      près&#xa0;: 25m, 1h30m, 90s, 2h
  --accept, --snooze  répond au rappel affiché
  --open FENÊTRE      alarm-list, new-alarm, battery-monitor, conversions,
                      gamma-correction ou number-conversions
  --quit              arrête le Dorvane en cours
  --help, --version

Code de sortie&#xa0;: 0 fait (le résultat sur la sortie standard), 2 refusé (la
raison sur la sortie d&apos;erreur).
</translation>
    </message>
</context>
<context>
    <name>dorvane::ConversionsWindow</name>
    <message>
        <source>Conversions</source>
        <translation>Conversions</translation>
    </message>
    <message>
        <source>Convert...</source>
        <translation>Convertir...</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Copy result to clipboard</source>
        <translation>&amp;Copier le résultat dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>dorvane::DBusService</name>
    <message>
        <source>a boolean (b)</source>
        <translation>un booléen (b)</translation>
    </message>
    <message>
        <source>a string (s)</source>
        <translation>une chaîne (s)</translation>
    </message>
    <message>
        <source>a 32-bit integer (i)</source>
        <translation>un entier de 32 bits (i)</translation>
    </message>
    <message>
        <source>The option &quot;%1&quot; must be %2, not %3.</source>
        <translation>L’option «&#xa0;%1&#xa0;» doit être %2, et non %3.</translation>
    </message>
    <message>
        <source>no session bus: %1</source>
        <translation>pas de bus de session&#xa0;: %1</translation>
    </message>
    <message>
        <source>the object path is taken</source>
        <translation>le chemin d&apos;objet est déjà pris</translation>
    </message>
    <message>
        <source>the name %1 is taken</source>
        <translation>le nom %1 est déjà pris</translation>
    </message>
    <message>
        <source>Unknown option &quot;%1&quot;; the options are important, tweak, ring, repeat, sound, volume, fade and days.</source>
        <translation>Option «&#xa0;%1&#xa0;» inconnue&#xa0;; les options sont important, tweak, ring, repeat, sound, volume, fade et days.</translation>
    </message>
    <message>
        <source>A timer neither repeats nor takes the time-zone tweak; its options are important, ring, sound, volume and fade.</source>
        <translation>Un minuteur ne se répète pas et ne suit pas l&apos;ajustement de fuseau horaire&#xa0;; ses options sont important, ring, sound, volume et fade.</translation>
    </message>
</context>
<context>
    <name>dorvane::GammaWindow</name>
    <message>
        <source>Gamma correction</source>
        <translation>Correction gamma</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Please select a profile to set...</source>
        <translation>Choisissez un profil à appliquer...</translation>
    </message>
    <message>
        <source>Gamma profile</source>
        <translation>Profil gamma</translation>
    </message>
    <message>
        <source>Force this profile on display (re)initialise...</source>
        <translation>Imposer à chaque (ré)initialisation...</translation>
    </message>
    <message>
        <source>Set this profile</source>
        <translation>Appliquer ce profil</translation>
    </message>
    <message>
        <source>Capture current display profile</source>
        <translation>Capturer le profil actuel de l&apos;écran</translation>
    </message>
    <message>
        <source>Gamma: Red</source>
        <translation>Gamma&#xa0;: rouge</translation>
    </message>
    <message>
        <source>Gamma: Green</source>
        <translation>Gamma&#xa0;: vert</translation>
    </message>
    <message>
        <source>Gamma: Blue</source>
        <translation>Gamma&#xa0;: bleu</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Écran</translation>
    </message>
    <message>
        <source>All screens</source>
        <translation>Tous les écrans</translation>
    </message>
    <message>
        <source>(no gamma profiles)</source>
        <translation>(aucun profil gamma)</translation>
    </message>
    <message>
        <source>(please choose a gamma profile)</source>
        <translation>(choisissez un profil gamma)</translation>
    </message>
</context>
<context>
    <name>dorvane::NoticeWindow</name>
    <message>
        <source>Message from Dorvane...</source>
        <translation>Message de Dorvane...</translation>
    </message>
</context>
<context>
    <name>dorvane::NumbersWindow</name>
    <message>
        <source>Number conversions</source>
        <translation>Conversions de nombres</translation>
    </message>
    <message>
        <source>Number conversions...</source>
        <translation>Conversions de nombres...</translation>
    </message>
    <message>
        <source>Enter a number in any of the fields. The others will be updated automatically.</source>
        <translation>Saisissez un nombre dans l&apos;un des champs. Les autres sont mis à jour automatiquement.</translation>
    </message>
    <message>
        <source>Denary (base 10)</source>
        <translation>Décimal (base 10)</translation>
    </message>
    <message>
        <source>Hex (base 16)</source>
        <translation>Hexa (base 16)</translation>
    </message>
    <message>
        <source>Binary (base 2)</source>
        <translation>Binaire (base 2)</translation>
    </message>
    <message>
        <source>Octal (base 8)</source>
        <translation>Octal (base 8)</translation>
    </message>
    <message>
        <source>x86 segment addr.</source>
        <translation>Adr. segment x86</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminé</translation>
    </message>
</context>
<context>
    <name>dorvane::Program</name>
    <message>
        <source>Error while saving settings: </source>
        <translation>Erreur lors de l&apos;enregistrement des réglages&#xa0;: </translation>
    </message>
    <message>
        <source>Please report this to %1</source>
        <translation>Merci de le signaler à %1</translation>
    </message>
    <message>
        <source>Error while saving alarm data: </source>
        <translation>Erreur lors de l&apos;enregistrement des alarmes&#xa0;: </translation>
    </message>
    <message>
        <source>Are you sure you wish to quit Dorvane?</source>
        <translation>Voulez-vous vraiment quitter Dorvane&#xa0;?</translation>
    </message>
    <message>
        <source>There are no alarms currently set...</source>
        <translation>Aucune alarme n&apos;est réglée pour le moment...</translation>
    </message>
    <message>
        <source>Would you like to create a new alarm?</source>
        <translation>Voulez-vous créer une nouvelle alarme&#xa0;?</translation>
    </message>
    <message>
        <source>Scripts and other programs cannot reach Dorvane over D-Bus (%1); the command line then edits the alarms only while Dorvane is closed.</source>
        <translation>Les scripts et les autres programmes ne peuvent pas joindre Dorvane par D-Bus (%1)&#xa0;; la ligne de commande ne modifie alors les alarmes que lorsque Dorvane est fermé.</translation>
    </message>
    <message>
        <source>Incomplete shutdown of Dorvane, please use a task monitor to verify complete application termination.</source>
        <translation>Arrêt incomplet de Dorvane, veuillez vérifier avec un gestionnaire de tâches que l&apos;application est entièrement terminée.</translation>
    </message>
    <message>
        <source>Sorry...</source>
        <translation>Désolé...</translation>
    </message>
    <message>
        <source>Dorvane lives in the notification area of a desktop session; start it from one (no DISPLAY or WAYLAND_DISPLAY is set).
</source>
        <translation>Dorvane loge dans la zone de notification d&apos;une session de bureau&#xa0;; lancez-le depuis une telle session (ni DISPLAY ni WAYLAND_DISPLAY n&apos;est défini).
</translation>
    </message>
    <message>
        <source>Dorvane cannot start: a file of its installation is missing or damaged (%1).
</source>
        <translation>Dorvane ne peut pas démarrer&#xa0;: un fichier de son installation est absent ou endommagé (%1).
</translation>
    </message>
</context>
<context>
    <name>dorvane::ReminderWindow</name>
    <message>
        <source>S&amp;ilence</source>
        <translation>Si&amp;lence</translation>
    </message>
    <message>
        <source>Your reminder...</source>
        <translation>Votre rappel...</translation>
    </message>
    <message>
        <source>&quot;&amp;Snooze&quot;</source>
        <translation>«&#x202f;&amp;Plus tard&#x202f;»</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accepter</translation>
    </message>
</context>
<context>
    <name>dorvane::RemoteControl</name>
    <message>
        <source>Dorvane is showing a reminder; answer it first (--accept or --snooze).</source>
        <translation>Dorvane affiche un rappel&#xa0;; répondez-y d&apos;abord (--accept ou --snooze).</translation>
    </message>
    <message>
        <source>Dorvane is waiting for an answer in one of its message boxes; answer it first.</source>
        <translation>Dorvane attend une réponse dans l&apos;une de ses boîtes de message&#xa0;; répondez-y d&apos;abord.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an answer; use accept, snooze or delete.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une réponse&#xa0;; utilisez accept, snooze ou delete.</translation>
    </message>
    <message>
        <source>The reminder was answered, but the alarms could not be saved (%1).</source>
        <translation>Le rappel a reçu sa réponse, mais les alarmes n&apos;ont pas pu être enregistrées (%1).</translation>
    </message>
    <message>
        <source>Reminder answered: %1.</source>
        <translation>Rappel répondu&#xa0;: %1.</translation>
    </message>
    <message>
        <source>That window is not available yet.</source>
        <translation>Cette fenêtre n&apos;est pas encore disponible.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a window; use one of: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une fenêtre&#xa0;; choisissez parmi&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>dorvane::Splash</name>
    <message>
        <source>Written for you by the Dorvane team</source>
        <translation>Écrit pour vous par l&apos;équipe Dorvane</translation>
    </message>
</context>
<context>
    <name>dorvane::TimerDialog</name>
    <message>
        <source>Remind me in</source>
        <translation>Me rappeler dans</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minutes&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Seconds:</source>
        <translation>&amp;Secondes&#xa0;:</translation>
    </message>
    <message>
        <source>M&amp;essage:</source>
        <translation>M&amp;essage&#xa0;:</translation>
    </message>
</context>
</TS>

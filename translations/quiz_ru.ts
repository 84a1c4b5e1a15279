<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Check the quiz file and print what is wrong with it; open no window.</source>
        <translation>Проверить файл кроссворда и напечатать, что в нём не так; окно не открывать.</translation>
    </message>
    <message>
        <source>OUT.pdf</source>
        <translation>ФАЙЛ.pdf</translation>
    </message>
    <message>
        <source>Write the pupil&apos;s sheet as a PDF file; open no window.</source>
        <translation>Записать лист ученика в файл PDF; окно не открывать.</translation>
    </message>
    <message>
        <source>Write the teacher&apos;s key (the answers) as a PDF file; open no window.</source>
        <translation>Записать лист учителя (с ответами) в файл PDF; окно не открывать.</translation>
    </message>
    <message>
        <source>Write the quiz file as an ipuz file that other crossword tools read (--convert IN OUT.ipuz), with its pictures beside it; open no window.</source>
        <translation>Записать кроссворд в файл ipuz, который читают другие программы для кроссвордов (--convert ФАЙЛ ФАЙЛ.ipuz), и его картинки рядом; окно не открывать.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>The quiz file to open (.ipuz or a word list).</source>
        <translation>Файл кроссворда, который открыть (.ipuz или список слов).</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[файл]</translation>
    </message>
    <message>
        <source>Makes crossword quizzes: type the answers and clues, save an ipuz file or a word list.</source>
        <translation>Составляет кроссворды: впишите ответы и вопросы и сохраните файл ipuz или список слов.</translation>
    </message>
    <message>
        <source>give at most one quiz file to open</source>
        <translation>можно открыть только один файл кроссворда</translation>
    </message>
    <message>
        <source>no display to open the window on</source>
        <translation>нет экрана, на котором открыть окно</translation>
    </message>
    <message>
        <source>Opens a crossword quiz from an ipuz file or a word list.</source>
        <translation>Открывает кроссворд из файла ipuz или из списка слов.</translation>
    </message>
    <message>
        <source>--convert takes the quiz file and the ipuz file to write (see --help)</source>
        <translation>для --convert нужны файл кроссворда и файл ipuz, который записать (см. --help)</translation>
    </message>
    <message>
        <source>give one quiz file (see --help)</source>
        <translation>укажите один файл кроссворда (см. --help)</translation>
    </message>
    <message>
        <source>give the quiz file to print (see --help)</source>
        <translation>укажите файл кроссворда, который напечатать (см. --help)</translation>
    </message>
</context>
</TS>

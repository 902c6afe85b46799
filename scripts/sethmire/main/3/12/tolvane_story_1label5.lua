local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('黒い車は、オルラヴィンさんを乗せて夕暮れ\nの通りへ消えていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんが、雑誌の巻頭を飾るな\nんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(大勢の人の目に、あの人の顔が触れる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなことをして、歴史が変わってしまっ\nたりしないのかな)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('袋を提げたカルヴォルンさんについて、人波\nの中を歩き出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの背中、人混みでも頭ひ\nとつ出てて見つけやすいな)');","KWA();","NAM('$OWNER');","NAR('屋台から流れてくる、焼きそばとたこ焼きの\n匂い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、いちご飴……。');","KWA();","NAM('$OWNER');","NAR('赤い飴が並ぶ屋台に、つい目を奪われた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あとで、みんなの分も買っていこうかな)');","KWA();","EEN('label4');"] ]]
function story_3300700020001()
	setupResource(a)
	startScript(b)
end
story_3300700020001()

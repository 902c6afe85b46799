local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg","chara/qk_01a_sup.png","chara/qk_01_f10_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルン……さん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、聞いたこともない名前……)');","KWA();","NAM('カルヴォルン');","MES('気安く呼ぶな――と言いたいところだが、今\nは許してやる。');","KWA();","EEN('label5');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

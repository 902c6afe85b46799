local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('城も兵もない。あるのは我ら四人のみ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、本気で言ってるんだ……)');","KWA();","EEN('label5');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()

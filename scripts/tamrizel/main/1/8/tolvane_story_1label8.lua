local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ひっ！');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの拳が卓を打ち、湯のみが\n音を立てて跳ねた。');","KWA();","EEN('label9');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

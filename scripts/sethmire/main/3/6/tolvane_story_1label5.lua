local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02c_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっと、悪い悪い。嬉しくて、つい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背骨がきしむ音が聞こえた……。本当に、\n加減を知らない人なんだから)');","KWA();","EEN('label6');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()

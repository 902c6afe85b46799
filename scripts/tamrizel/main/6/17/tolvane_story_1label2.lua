local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いいね、乗った！\u3000力仕事なら任せとけ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ちょっと待ってください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、そこまで……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私に残していくなんて、そんな。');","KWA();","EEN('label3');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()

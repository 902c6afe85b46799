local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s019_t2.jpg","chara/qk_02c_sup.png","chara/qk_02_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪い、もうちょい離れるか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ！\u3000このままで、いいです。');","KWA();","EEN('label22');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()

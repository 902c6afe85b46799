local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg","chara/qk_02ba_lg_m.png","chara/qk_02_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おーい！\u3000そこの鉄の車、止まれ！\u3000乗せて\nくれ！');","KWA();","NAM('$OWNER');","NAR('土手の上の道で、セスマイアさんは走ってく\nる車に大きく手を振っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれはタクシーじゃありません！\u3000普通の車\nです！');","KWA();","EEN('label4');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()

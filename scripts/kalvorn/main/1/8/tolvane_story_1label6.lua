local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('タムリゼルは素直じゃないなあ。本当はおか\nわりしたいくせに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よかったら、まだありますよ。');","KWA();","NAM('セスマイア');","MES('じゃあ俺がもらおう。君の作る飯なら、毎朝\nでも食べたいよ。');","KWA();","EEN('label7');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

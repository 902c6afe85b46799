local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('言うが早いか、大きな手のひらが私の背中を\nばしんと叩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いったあ……！\u3000力が強すぎますよ！');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('窓から見ていました。見事な居合でしたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見ていたなら、止めてくださいよ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おかげで、庭が少し寂しくなりました。');","KWA();","EEN('label7');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()

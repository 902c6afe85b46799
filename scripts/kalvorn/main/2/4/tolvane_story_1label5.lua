local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('語るに落ちましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('落ちてません！');","KWA();","NAM('タムリゼル');","MES('声が裏返っていますよ。');","KWA();","EEN('label6');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()

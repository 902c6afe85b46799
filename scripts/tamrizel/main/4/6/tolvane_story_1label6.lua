local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、目の下にくまができてます\nよ。');","KWA();","NAM('タムリゼル');","MES('くま、ですか。……獣の？');","KWA();","EEN('label7');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()

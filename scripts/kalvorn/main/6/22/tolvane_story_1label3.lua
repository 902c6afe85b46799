local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04ac_up.png","chara/qk_04_f20a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿……お戻りでしたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、その格好……。');","KWA();","EEN('label4');"] ]]
function story_1100060022()
	setupResource(a)
	startScript(b)
end
story_1100060022()

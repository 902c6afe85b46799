local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('おはようございます。今朝は、私が朝ごはん\nを作りますね。');","KWA();","EEN('label4');"] ]]
function story_1100060016()
	setupResource(a)
	startScript(b)
end
story_1100060016()

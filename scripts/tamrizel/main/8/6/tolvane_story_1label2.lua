local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('夜風が冷えてまいりました。もう中へお入り\nなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、まだ……。');","KWA();","EEN('label3');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()

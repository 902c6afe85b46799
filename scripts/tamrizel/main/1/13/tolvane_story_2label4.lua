local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……今宵のところは、信じて差し上げます。');","KWA();","NAM('タムリゼル');","MES('あくまで、今宵のところは、ですが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。今はそれで十分です。');","KWA();","EEN('label5');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()

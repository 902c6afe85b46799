local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……家主殿。どうなさいました、このような\n夜更けに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい、ノックしたんですけど、返事\nがなかったので。');","KWA();","NAM('タムリゼル');","MES('書に気を取られておりました。失礼を。');","KWA();","EEN('label3');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()

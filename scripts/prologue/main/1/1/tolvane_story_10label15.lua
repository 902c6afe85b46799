local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01a_up.png","chara/qk_01_f7_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('どん、どん、と。廊下の奥から、何かを叩く\nような音が聞こえてきた。');","KWA();","NAM('カルヴォルン');","MES('……聞こえたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あっちは、台所……？)');","KWA();","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

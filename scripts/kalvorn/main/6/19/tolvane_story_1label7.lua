local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……聞かせてください。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの目は、今夜はいつになく\n静かだった。');","KWA();","NAM('カルヴォルン');","MES('湯殿の前で待っておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すぐに、入ってきます。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()

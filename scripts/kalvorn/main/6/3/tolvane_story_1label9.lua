local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('承知いたしました。');","KWA();","NAM('榊');","MES('$LASTNAMEさん。何を聞いても、まずは最後ま\nで聞いてあげてほしい。');","KWA();","NAM('榊');","MES('あの方は、一度決めたことを決して曲げない\n人だから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかりました。最後まで、聞きます。');","KWA();","EEN('label10');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01a_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('待て。……貴様、タムリゼルか。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが私の肩越しに、庭の男の\n人をにらみつけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼル……この人も、仲間なんだ)');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_05ea_up.png","chara/qk_05_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('似合わないかな。今夜はカルヴォルン殿の付\nき人だからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、とても素敵です。');","KWA();","EEN('label16');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s003_t2.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":["sound/qk_03_07H_15.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('ありがとう。……ずっと、愛しているよ。');","KWA();","STO('0');","FOU('0','0','0');","EEN('label32');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()

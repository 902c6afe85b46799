local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f7_up.png"],"sounds":["sound/qk_02_06_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('$FIRSTNAME。……ありがとな。');","KWA();","NAM('セスマイア');","MES('君に会えて、よかった。');","KWA();","NAM('セスマイア');","MES('俺、ちょっと頭を冷やしてくる！');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()

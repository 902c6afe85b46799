local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('冷えるだろう。そこの自販機で、温かいお茶\nを買ってきたよ。');","KWA();","EEN('label6');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()

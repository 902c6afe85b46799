local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この世の良さを教えてくださったこと、心よ\nり感謝しております。');","KWA();","NAM('$OWNER');","NAR('柄を握る手に、静かに力がこもっていく。');","KWA();","EEN('label8');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()

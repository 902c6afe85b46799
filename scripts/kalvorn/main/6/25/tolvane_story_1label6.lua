local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_01ad_up.png","chara/qk_01_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('鞄から扇を出して渡すと、カルヴォルンさん\nは、ぱっとそれを開いた。');","KWA();","EEN('label7');"] ]]
function story_1100060025()
	setupResource(a)
	startScript(b)
end
story_1100060025()

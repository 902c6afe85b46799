local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f1c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('湯を沸かしてあります。どうか温まって、お\n休みください。');","KWA();","NAM('タムリゼル');","MES('私はもうしばらく、月を見てから戻ります。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()

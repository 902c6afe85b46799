local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間では、タムリゼルさんが卓いっぱいに紙\nを広げて、何か書きつけていた。');","KWA();","NAM('タムリゼル');","MES('……家主殿。今日は、ずいぶんお早いのです\nね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま帰りました。それ、何を書いてるん\nですか。');","KWA();","EEN('label4');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()

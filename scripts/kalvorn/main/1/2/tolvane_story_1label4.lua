local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('詮議なら後にせよ、タムリゼル。$FIRSTNAMEは\n先に俺が呼んだのだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(呼ばれたのは確かだけど、この人のものに\nなった覚えは……)');","KWA();","EEN('label5');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()

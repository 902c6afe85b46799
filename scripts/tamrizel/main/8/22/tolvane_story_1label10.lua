local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('毎朝お作りすると、約束いたしましたから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何度食べても、飽きないです。');","KWA();","EEN('label11');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()

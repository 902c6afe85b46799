local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02ac_up.png","chara/qk_02_f1a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、元気でな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんも、お元気で……。');","KWA();","EEN('label7');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()

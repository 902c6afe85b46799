local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f4_up.png"],"sounds":["sound/qk_02_06_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('俺さ、君に会って、初めて帰りたい場所がで\nきたって言ったろ。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()

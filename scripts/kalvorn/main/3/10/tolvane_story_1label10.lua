local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('縛るとは人聞きの悪い。こやつは俺の側仕え\nだ。');","KWA();","EEN('label11');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()

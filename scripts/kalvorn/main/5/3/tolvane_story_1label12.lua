local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。宴を騒がせて、申し訳ありませんで\nした。');","KWA();","NAM('カルヴォルン');","MES('家主への詫びは、あとでよい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……。');","KWA();","EEN('label13');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()

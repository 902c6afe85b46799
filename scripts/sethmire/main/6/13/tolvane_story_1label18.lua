local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('雷が落ちる場所も、時刻も、あいつが全部調\nべ上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰る、って……。');","KWA();","EEN('label19');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()

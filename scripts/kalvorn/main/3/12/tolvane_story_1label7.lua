local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('ならば、負けて当然だ。借り物の刀で勝てる\n戦はない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……厳しいですね。');","KWA();","EEN('label8');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()

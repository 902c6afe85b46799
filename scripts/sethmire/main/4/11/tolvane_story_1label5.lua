local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('軍師殿から聞いた。勤め先で、難儀しておる\nそうだな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんが……。');","KWA();","NAM('カルヴォルン');","MES('俺は手を貸さん。己の戦は、己の手で勝て。');","KWA();","EEN('label6');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('カルヴォルン殿の商いの件、話は聞いてるか\nい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('会社の話……本当に進んでるんですか？');","KWA();","EEN('label8');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()

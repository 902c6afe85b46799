local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そうそう、いい調子だよ。$FIRSTNAMEは筋がい\nいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お手本が、わかりやすかったからです。');","KWA();","NAM('オルラヴィン');","MES('ふふ、お世辞でも嬉しいな。');","KWA();","NAM('オルラヴィン');","MES('さて、何を書こうか。');","KWA();","EEN('label9');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ……お言葉に甘えて。');","KWA();","NAM('オルラヴィン');","MES('よかった。');","KWA();","EEN('label4');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()

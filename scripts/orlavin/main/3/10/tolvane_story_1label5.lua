local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('皆、ちゃんと役目があるんだね。');","KWA();","NAM('オルラヴィン');","MES('それじゃあ、僕は？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんの役目は、まだですよね？');","KWA();","EEN('label6');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()

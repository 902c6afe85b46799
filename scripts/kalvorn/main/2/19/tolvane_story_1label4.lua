local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('知った声か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。仕事でお世話になっている、榊さんで\nす。');","KWA();","NAM('カルヴォルン');","MES('仕事……お前の勤め先の者か。');","KWA();","EEN('label5');"] ]]
function story_1100020019()
	setupResource(a)
	startScript(b)
end
story_1100020019()

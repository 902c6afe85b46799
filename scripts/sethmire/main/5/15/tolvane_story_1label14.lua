local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_lg_l.png","chara/qk_01_f1_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('まずは、これをお読みください。図書館の古\n文書を写したものです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが差し出したのは、古い手紙\nを写した、一枚の紙だった。');","KWA();","NAM('カルヴォルン');","MES('……この手は。');","KWA();","NAM('タムリゼル');","MES('はい。私の字です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年前の、タムリゼルさんの手紙？)');","KWA();","EEN('label15');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺の城、か。');","KWA();","NAM('カルヴォルン');","MES('俺の城は、とうに落ちた。四百年前にな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違います。');","KWA();","NAM('$OWNER');","NAR('思ったよりも大きな声が出て、自分でも驚い\nてしまった。');","KWA();","NAM('カルヴォルン');","MES('何が違う。');","KWA();","EEN('label3');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それは、お前の書き物だな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……見ないでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、来ちゃったんですか。来ないでっ\nて、あんなに言ったのに。');","KWA();","NAM('$OWNER');","NAR('声が震えるのを、どうしても止められなかっ\nた。');","KWA();","EEN('label6');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()

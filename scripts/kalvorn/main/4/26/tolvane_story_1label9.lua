local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('編集長とやら。書き物の話は、日を改めてつ\nけに来る。');","KWA();","NAM('カルヴォルン');","MES('帰るぞ、$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('がっしりと支えられて、私はようやく、ふら\nつく足を踏みしめた。');","KWA();","EEN('NULL');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()

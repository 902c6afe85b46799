local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('いずれ、お前には話す。');","KWA();","NAM('$OWNER');","NAR('湯気の向こう、扉に映る影はそれきり動かな\nかった。');","KWA();","EEN('label8');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()

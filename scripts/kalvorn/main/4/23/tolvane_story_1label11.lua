local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('お前は何も悪くない。お前が書くのを、俺は\nこの目で見ておった。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()

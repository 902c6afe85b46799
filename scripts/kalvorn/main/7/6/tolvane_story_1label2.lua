local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t3.jpg","chara/qk_01ad_sup.png","chara/qk_01_f8a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('夜明けまでには、まだ間がある。皆は階段で\n屋上へ上がれ。');","KWA();","EEN('label3');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()

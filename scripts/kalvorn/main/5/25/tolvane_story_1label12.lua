local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あの日、会社で泣いておったお前を見て、思\nうた。');","KWA();","NAM('カルヴォルン');","MES('天下を取るより先に、守らねばならぬものが\nある、と。');","KWA();","NAM('カルヴォルン');","MES('名を上げるのも、宴を開くのも、皆そのため\nだ。');","KWA();","EEN('label13');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct68.jpg","chara/qk_01ad_lg_m.png","chara/qk_01_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('道だ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは私を立たせると、背にか\nばうようにして、扉の前へ歩み寄った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('屋上じゃなくて、ここに……？');","KWA();","EEN('label7');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()

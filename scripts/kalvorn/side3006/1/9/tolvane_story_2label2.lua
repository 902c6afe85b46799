local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g25_s012_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('菓子の店が三十と二つ。惣菜の店が十五。出\n口は四つだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……本当に数えてたんだ)');","KWA();","EEN('label3');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_02ca_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おっ、作戦会議か？');","KWA();","NAM('セスマイア');","MES('敵の大将の弱みなら、聞いといて損はねえか\nらな。');","KWA();","EEN('label12');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()

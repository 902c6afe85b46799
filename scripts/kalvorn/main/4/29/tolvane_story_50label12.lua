local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg","chara/qk_01ga_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、私は強い腕の中に、すっぽりと抱\nきすくめられていた。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()

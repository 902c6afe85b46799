local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_04aa_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('探しに出てはなりません。行き違えば、それ\nこそ間に合わなくなります。');","KWA();","NAM('タムリゼル');","MES('雷は、我らを待ってはくれぬのです。');","KWA();","EEN('label7');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('どういたしまして。君を受け止められるなら\n何度だって転んでほしいな。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

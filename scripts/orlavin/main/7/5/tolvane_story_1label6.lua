local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ea_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('謝らなくていいよ。君が無事に帰ってきてく\nれた、それだけで十分だ。');","KWA();","EEN('label7');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s049_t1.jpg","chara/qk_d_cutin_03ca_f4.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('オルラヴィン');","MES('行こう。君と一緒なら、どんな扉だってくぐ\nれる。');","KWA();","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()

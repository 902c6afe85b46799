local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f4a_lg_r.png","chara/qk_02ac_lg_l.png","chara/qk_02_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('なあ、カルヴォルン。');","KWA();","NAM('セスマイア');","MES('こいつ、庭で草ばっか食ってたくせに、よく\n走るじゃねえか。');","KWA();","NAM('セスマイア');","MES('……いや、悪い。喋るなって言われたばっか\nだったな。');","KWA();","EEN('label4');"] ]]
function story_1100080002()
	setupResource(a)
	startScript(b)
end
story_1100080002()

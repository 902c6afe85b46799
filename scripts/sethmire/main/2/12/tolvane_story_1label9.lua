local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('かたじけない。……おや、湯のみが一つ多い\nようですが。');","KWA();","NAM('オルラヴィン');","MES('セスマイアの分だよ。……あれ、どこへ行っ\nたんだろう。');","KWA();","EEN('label10');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f20_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('読み物なら、喜んで。字の読み方は、家主さ\nんに教わろうかな。');","KWA();","NAM('タムリゼル');","MES('……あなたは、初めからそれが目当てでしょ\nう。');","KWA();","NAM('オルラヴィン');","MES('さあ、どうかな。');","KWA();","EEN('label14');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()

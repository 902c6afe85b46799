local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f1_lg_l.png","chara/qk_d_boy_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('男の子');","MES('おにいちゃん、しゃぼんだま、しらないの？');","KWA();","NAM('セスマイア');","MES('しゃぼんだま？\u3000それ、どうやって出してる\nんだ？');","KWA();","NAM('男の子');","MES('あのね、これにつけて、そーっとふくの。');","KWA();","EEN('label7');"] ]]
function story_1100020007()
	setupResource(a)
	startScript(b)
end
story_1100020007()

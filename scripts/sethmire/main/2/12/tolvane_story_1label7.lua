local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('叩けば直るのが道理であろう。城の太鼓も、\n鉄砲もそうだった。');","KWA();","NAM('タムリゼル');","MES('太鼓と一緒にしないでください。この世の道\n具は、もっと繊細なのです。');","KWA();","NAM('カルヴォルン');","MES('……面倒な世の中だ。');","KWA();","EEN('label8');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()

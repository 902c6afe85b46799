local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……そっか。君は、強い人だね。');","KWA();","NAM('オルラヴィン');","MES('わかった。セスマイアを入れてあげたら、お\nとなしく自分の部屋で寝るよ。');","KWA();","NAM('オルラヴィン');","MES('でも、眠れなかったら呼んで。いつでも駆け\nつけるから。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()

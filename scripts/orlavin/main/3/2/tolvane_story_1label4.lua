local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('帰れないなら、せめてこの時代で生きる場所\nを作ろうと決めたのです。');","KWA();","NAM('榊');","MES('働いて、学んで……今では出版社で、雑誌を\nひとつ任されるまでになりました。');","KWA();","EEN('label5');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()

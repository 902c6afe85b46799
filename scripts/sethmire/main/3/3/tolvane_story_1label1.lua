local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('騒ぐな、セスマイア。帰れぬなら、それもよ\nかろう。');","KWA();","NAM('カルヴォルン');","MES('榊の十年を疑うつもりはない。道が閉ざされ\nたのなら、受け入れるまでだ。');","KWA();","NAM('カルヴォルン');","MES('だが、勘違いするな。俺の望みまで閉ざされ\nたわけではない。');","KWA();","EEN('label2');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()

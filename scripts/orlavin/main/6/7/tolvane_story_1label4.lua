local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('元の世の覚え書きによれば、道が開くのは次\nの嵐の夜。');","KWA();","NAM('タムリゼル');","MES('場所は、我らが落ちてきたあの家です。');","KWA();","NAM('タムリゼル');","MES('ただ、元の世で帰ったと記されているのは、\nあなた一人です。');","KWA();","EEN('label5');"] ]]
function story_1100060007()
	setupResource(a)
	startScript(b)
end
story_1100060007()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('挨拶を受けて返さぬは、無礼であろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('へ、返事って……私も筆で書くんですか？');","KWA();","NAM('カルヴォルン');","MES('当然だ。俺の筆には、筆で応えよ。');","KWA();","EEN('label18');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()

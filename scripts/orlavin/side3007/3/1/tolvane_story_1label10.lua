local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん？\u3000どうかしましたか？');","KWA();","NAM('オルラヴィン');","MES('……いや。このまま、みんなが見つからなけ\nればいいのにって、ふと思っただけ。');","KWA();","EEN('label11');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()

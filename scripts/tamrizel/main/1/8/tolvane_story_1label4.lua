local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰る方法に、何か心当たりはあるんですか？');","KWA();","NAM('タムリゼル');","MES('ひとつだけ。我らは雷に打たれて来ました。\nならば、帰る道も雷にあるはずです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('雷……ですか？');","KWA();","EEN('label5');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()

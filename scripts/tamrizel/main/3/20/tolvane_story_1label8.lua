local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('昨夜は、ボタンを掛け違える人やら、上着を\n裏返しに着る人やらで大変だったよ。');","KWA();","NAM('榊');","MES('いちばん手こずったのは、ベルトかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。目に浮かぶようです。');","KWA();","NAM('榊');","MES('でも、これで外を歩いても、そう目立たない\nはずだ。');","KWA();","NAM('榊');","MES('あとは、言葉づかいに気をつければね。');","KWA();","EEN('label9');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f6c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ええ。昨日の続きから当たります。まだ目を\n通しておらぬ棚が、三つ残っております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('三つも……。お昼ごはん、忘れないでくださ\nいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一階の喫茶室なら、座って食べられます。');","KWA();","EEN('label3');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()

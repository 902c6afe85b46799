local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('心得ました。あなたも、今日はあまり遅くな\nらぬように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。原稿を出したら、すぐ帰ってきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私がお昼の心配なんて、いつもと逆みたい)');","KWA();","EEN('label4');"] ]]
function story_1100040008()
	setupResource(a)
	startScript(b)
end
story_1100040008()

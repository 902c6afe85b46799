local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい！\u3000大丈夫ですか！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、急に後ろから抱きつくなんて……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういうことは、しちゃだめなんです！');","KWA();","NAM('$OWNER');","NAR('床に尻もちをついたまま、オルラヴィンさん\nはきょとんと私を見上げていた。');","KWA();","EEN('label8');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()

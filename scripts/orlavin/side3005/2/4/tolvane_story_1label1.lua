local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('その箱を、両手で差し出す。');","KWA();","NAM('オルラヴィン');","MES('僕にも、あるのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もちろんです。オルラヴィンさんには、いち\nばんお世話になりましたから。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。とても嬉しいよ。');","KWA();","EEN('label2');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()

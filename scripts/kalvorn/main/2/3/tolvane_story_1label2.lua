local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('一日中か。じゃあ、俺たちはその間どうして\nりゃいいんだ？');","KWA();","NAM('オルラヴィン');","MES('書物を読んで過ごしたいところだけど、この\n時代の字はまだ難しくてね。');","KWA();","NAM('セスマイア');","MES('お前は昨日から、ずっと雑誌とにらめっこし\nてるもんな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('皆さんには、お留守番をお願いしたいんです\nけど……。');","KWA();","EEN('label3');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()

local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02e_lg_m.png","chara/qk_02_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じゃあな。また明日。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、こんな時間)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(楽しい時間は、あっという間)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日の朝も、セスマイアさんと一緒なんだ)');","KWA();","NAM('$OWNER');","NAR('立ち上がったセスマイアさんが、ドアの横の\n明かりのスイッチに手を伸ばす。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おやすみなさい、セスマイアさん。');","KWA();","EEN('label10');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()

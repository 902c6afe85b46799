local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f1c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('月明かりの下、馬がゆっくりと歩き出す。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰かに見られたら、また大騒ぎになっちゃい\nます。');","KWA();","NAM('$OWNER');","NAR('手綱を引くタムリゼルさんの背中は、どこか\n楽しそうだった。');","KWA();","NAM('タムリゼル');","MES('夜更けです。見ているのは、月くらいのもの\nでしょう。');","KWA();","EEN('NULL');"] ]]
function story_1100040025()
	setupResource(a)
	startScript(b)
end
story_1100040025()

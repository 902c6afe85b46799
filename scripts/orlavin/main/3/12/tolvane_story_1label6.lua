local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう。君にそう言われると、本当に大\n丈夫な気がしてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。私のほうは、今日も古い城の資料とに\nらめっこです。');","KWA();","NAM('オルラヴィン');","MES('歴史の雑誌、だったよね。城のことなら、僕\nにも少しは手伝えるかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、わからないところは、オルラヴィン\nさんに聞きますね。');","KWA();","NAM('$OWNER');","NAR('他愛もない話をしながら、ゆっくりと朝ごは\nんを食べた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰かと差し向かいで過ごす朝なんて、なん\nだか新鮮)');","KWA();","EEN('label7');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()

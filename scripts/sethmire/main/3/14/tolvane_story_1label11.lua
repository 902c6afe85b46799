local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('話したくねえなら、無理には聞かねえ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……大丈夫です。本当に、たいしたことじゃ\nありませんから。');","KWA();","NAM('$OWNER');","NAR('私は、いつものように笑ってみせた。');","KWA();","NAM('$OWNER');","NAR('ちゃんと笑えているはずだった。');","KWA();","NAM('セスマイア');","MES('……そうか。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは黙って私を引き寄せると、\n大きな手を私の頭に置いた。');","KWA();","EEN('label12');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()

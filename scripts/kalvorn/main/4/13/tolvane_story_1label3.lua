local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('遅い。着替えひとつに、どれだけかかってお\nる。');","KWA();","NAM('カルヴォルン');","MES('城の女どもでも、もう少し早かったぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待っていてくれたんですか？\u3000下にいるはず\nじゃ……。');","KWA();","NAM('カルヴォルン');","MES('階段の下も廊下も、同じ屋敷の内だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。そういうことにしておきます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それで、何を言いかけたんですか？');","KWA();","EEN('label4');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
